#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_system.h"
#include "protocol/campaigns.h"
#include "zarn/data/table.h"

struct Event;

// The player's progress in one campaign, which only the server moves. What needs the row throws when that is unknown.
struct Campaign {
    // All that the level generator needs. The same state gives the same values on every device.
    struct RandomParameters {
        Ptr<const LevelRow> LevelData;
        Ptr<const ThemeRow> ThemeData;
        int64_t Seed = 0;
    };

    // These throw for an arena that the game data lacks, and then change nothing.
    explicit Campaign(const Protocol::Campaign& message);
    void Update(const Protocol::UpdateCampaign& message);

    Ptr<const CampaignTierRow> CurrentTier() const;
    const Zarn::RowRefs<CampaignLevelRow>& CurrentCampaignLevels() const;
    // Empty once the campaign is completed.
    Ptr<const CampaignLevelRow> CurrentCampaignLevel() const;
    Ptr<const LevelRow> GetLevel(int innerLevelIndex) const;
    RandomParameters GetRandomParameters(int innerLevelIndex) const;
    std::optional<float> CurrentDifficulty() const;
    // Never true of a campaign that wraps around.
    bool IsCompleted() const;

    bool Seen() const { return LastCompleted > 0 || Progress != 0; }
    // Absent when the row is unknown or the event is gone.
    std::optional<std::string> NotificationPath() const;

    int64_t CampaignID;
    int TypeID;
    std::optional<int64_t> EventID;
    int LastCompleted; // The number of levels completed, and so the position of the one now offered.
    float Progress;    // Within the level now offered.
    std::optional<float> Difficulty;
    Ptr<const ArenaRow> Arena;
    std::optional<int> TierIndex;
    std::optional<int> InnerLevelIndex; // A reroll moves it on.
    Ptr<const CampaignRow> Data;        // Empty when the game data lacks the type.
    Shared<::Event> Event;              // Empty also when the event was not known as the campaign arrived.
};

// The player's campaigns: the standing ones and those of events.
class Campaigns : public RecordSystem<Campaigns, Campaign> {
public:
    using CampaignDelegate = RecordDelegate;

    // Follows OnUpdate when the inner level has moved on.
    static inline CampaignDelegate OnReroll;

    using RecordSystem::Get;
    // Without an event, finds only a campaign that has none.
    Shared<Campaign> Get(Ptr<const CampaignRow> data, std::optional<int64_t> eventID = std::nullopt) const;
    bool IsCompleted(Ptr<const CampaignRow> data) const;

private:
    void AddListeners() override;

    void OnCampaignsHandler(const Protocol::Campaigns& message);
    void OnCampaignHandler(const Protocol::Campaign& message);
    void OnUpdateCampaignHandler(const Protocol::UpdateCampaign& message);
    void OnRemoveCampaignHandler(const Protocol::RemoveCampaign& message);
};
