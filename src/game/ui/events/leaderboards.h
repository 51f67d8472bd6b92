#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/ui/common/scrolling/scroll_recycler.h"
#include "protocol/leaderboards.h"
#include "zarn/ui/view.h"

class CountryFlag;
class GuildBanner;
class Image;
class Slider;
class Text;
struct Event;

namespace Zarn {
class TextLocalizer;
}

// Rank, name, flag and guild of one player in a ranking.
class LeaderboardPlayerInfoLabel : public Component {
public:
    Ref<Text> m_rank;
    Ref<Text> m_textUsername;
    Ref<Text> m_textGuildName;
    Ref<CountryFlag> m_flag;
    Ref<Object> m_contentGuild;

    virtual void Prepare(const Protocol::LeaderboardEntry& entry);
};

// One player of a ranking. Tapping it opens the player's profile.
class LeaderboardPlayerEntryLabelBase : public Component {
public:
    Ref<Object> m_bgDefault;
    Ref<Object> m_bgPlayer;
    Ref<LeaderboardPlayerInfoLabel> m_playerLabel;

    virtual void Prepare(const Protocol::LeaderboardEntry& entry);
    void OnClick();

private:
    int m_userID = 0;
};

// The value as a whole number.
class LeaderboardPlayerEntryLabelSimple : public LeaderboardPlayerEntryLabelBase {
public:
    Ref<Zarn::TextLocalizer> m_textValue;

    void Prepare(const Protocol::LeaderboardEntry& entry) override;
};

// The level reached, and the progress inside it as the fraction of the value.
class LeaderboardPlayerEntryCampaignLevel : public LeaderboardPlayerEntryLabelBase {
public:
    Ref<Zarn::TextLocalizer> m_textValue;
    Ref<Slider> m_slider;

    void Prepare(const Protocol::LeaderboardEntry& entry) override;
};

// The value is experience: the player level that it reaches and how far into it.
class LeaderboardPlayerEntryLabelXP : public LeaderboardPlayerEntryLabelBase {
public:
    Ref<Text> m_textLevel;
    Ref<Text> m_textXP;
    Ref<Slider> m_slider;

    void Prepare(const Protocol::LeaderboardEntry& entry) override;
};

// Rank and name of one guild in a ranking.
class LeaderboardGuildInfoLabel : public Component {
public:
    Ref<Text> m_rank;
    Ref<Text> m_textName;
    Ref<GuildBanner> m_guildBanner;

    void Prepare(const Protocol::GuildLeaderboardEntry& entry);
};

// One guild of a ranking. Tapping it opens the guild's info.
class LeaderboardGuildEntryLabelBase : public Component {
public:
    Ref<Object> m_bgDefault;
    Ref<Object> m_bgSelf;
    Ref<LeaderboardGuildInfoLabel> m_guildLabel;

    virtual void Prepare(const Protocol::GuildLeaderboardEntry& entry);
    void OnClick();

private:
    int64_t m_guildID = 0;
};

class LeaderboardGuildEntryLabelSimple : public LeaderboardGuildEntryLabelBase {
public:
    Ref<Zarn::TextLocalizer> m_textValue;

    void Prepare(const Protocol::GuildLeaderboardEntry& entry) override;
};

// The value is gift shards: the gift level that they reach and the shards toward the next.
class LeaderboardGuildEntryLabelGiftLevel : public LeaderboardGuildEntryLabelBase {
public:
    Ref<Zarn::TextLocalizer> m_textLevel;
    Ref<Zarn::TextLocalizer> m_textShards;
    Ref<Slider> m_slider;
    Ref<Image> m_icon;

    void Prepare(const Protocol::GuildLeaderboardEntry& entry) override;
};

// A ranking of players of one type and scope, asked for whenever the list is enabled; every ranking that arrives
// while it is enabled is shown.
class LeaderboardPlayerList : public Component, public IScrollItemSource {
public:
    Protocol::Leaderboard::LeaderboardType m_type{};
    Protocol::Leaderboard::LeaderboardScope m_scope{};
    Template<LeaderboardPlayerEntryLabelBase> m_entryPrefab;
    Ref<ScrollRecycler> m_scrollRecycler;

    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override;
    // Whatever its type and scope, an answer replaces the ranking held.
    void OnLeaderboardHandler(const Protocol::Leaderboard& leaderboard);

    const std::optional<Protocol::Leaderboard>& Held() const { return m_leaderboard; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Request();

    std::optional<Protocol::Leaderboard> m_leaderboard;
};

class LeaderboardGuildList : public Component, public IScrollItemSource {
public:
    Protocol::GuildLeaderboard::LeaderboardType m_type{};
    Template<LeaderboardGuildEntryLabelBase> m_entryPrefab;
    Ref<ScrollRecycler> m_scrollRecycler;

    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override;
    void OnGuildLeaderboardHandler(const Protocol::GuildLeaderboard& leaderboard);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Request();

    std::optional<Protocol::GuildLeaderboard> m_leaderboard;
};

class LeaderboardsView : public Zarn::View {};
class GuildLeaderboardsView : public Zarn::View {};

class ButtonLeaderboards : public Component {
public:
    enum class Type { Default, Guild };

    Type m_type = Type::Default;

    void OnClick();
};

// The reward of one rank or range of ranks.
class RankRewardLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textRank;
    Ref<Object> m_rewardParent;

    void Prepare(const LeaderboardRankRewardRow& data);
};

// What each rank of an event's ranking wins.
class RankRewardsView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textBody;
    Ref<Object> m_labelParent;
    Template<RankRewardLabel> m_rankRewardLabelPrefab;

    void Prepare(const Shared<Event>& e);
};
