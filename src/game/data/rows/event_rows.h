#pragma once

#include "base/color.h"
#include "base/date_time.h"
#include "engine/scene/template.h"
#include "game/data/rows/tuples.h"

#include <optional>
#include <string>

class EventLabel;
class LeaderboardPlayerEntryLabelBase;

// A timed event and everything that comes and goes with it.
struct EventRow {
    int ID = 0;
    std::string IDText;
    bool AutoSeen = false;
    Zarn::RowRefs<QuestRow> Quests;
    Zarn::RowRefs<OfferPlacementRow> Offers;
    Zarn::RowRefs<CampaignRow> Campaigns;
    Ptr<const LeaderboardRow> Leaderboard;
    Zarn::RowRefs<MinigameRow> Minigames;
    Zarn::RowRefs<ItemRow> Items;
    std::optional<TimeSpan> Duration;
    std::optional<TimeSpan> StartAlignment;
    bool ExtendExisting = false;
    std::string Title;
    Ptr<const EventUIRow> EventUI;
    std::string NotificationPath;
    Ptr<const PlayerLevelRow> PlayerLevelRequirement;
    bool NotifyIngame = false;
};

// How an event is shown in the list and the calendar.
struct EventUIRow {
    std::string IDText;
    std::optional<int> Index;
    std::string InfoDescription;
    std::string AnnounceText;
    std::string EndText;
    Ptr<const Sprite> Icon;
    Template<EventLabel> ListPrefab;
    std::optional<Color> CalendarColor;
};

// A minigame, its prizes and what playing costs.
struct MinigameRow {
    enum class MinigameType { WheelOfFortune };

    int ID = 0;
    std::string IDText;
    MinigameType Type = MinigameType::WheelOfFortune;
    Zarn::ArrayCell<int> MainPrizeIndices;
    Ptr<const BundleRow> Prizes;
    Zarn::RowRefs<PriceSequenceRow> PlayPrice;
    std::optional<ItemAmount> MultiPlayPrice;
    std::optional<int> MultiPlayCount;
    int MaxPlayCount = 0;
};

// The price of a play from the Index-th on; none means free.
struct PriceSequenceRow {
    std::string IDText;
    int Index = 0;
    std::optional<ItemAmount> Price;
};

// The ranking of an event.
struct LeaderboardRow {
    enum class LeaderboardType { Campaign, Item };

    std::string IDText;
    LeaderboardType Type = LeaderboardType::Campaign;
    Zarn::RowRefs<LeaderboardRankRewardRow> Rewards;
    std::string ValueName;
    std::string ValueDesc;
    Template<LeaderboardPlayerEntryLabelBase> EntryLabel;
};

// The reward of one rank, or of the ranks up to RankEnd.
struct LeaderboardRankRewardRow {
    std::string IDText;
    int Rank = 0;
    std::optional<int> RankEnd;
    Zarn::ArrayCell<BundleReward> Reward;
};
