/*
 * Declares the state of campaigns and the messages that start, reroll, end and update their
 * levels. A Campaign gives the full state, and the other messages refer to it by CampaignID.
 * Results and statistics reuse the types of multiplayer battles.
 */
#pragma once

#include "protocol/battles.h"
#include "protocol/bundles.h"
#include "zarn/protocol/message.h"

namespace Protocol {

// CampaignID identifies this one campaign and is 64 bits wide; TypeID is a separate 32-bit number,
// so the two must not be mixed up.
struct Campaign {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t LastCompleted = 0;
    float Progress = 0;
    int64_t CampaignID = 0;
    std::optional<int64_t> EventID;
    std::optional<float> Difficulty;
    std::optional<int32_t> ArenaID;
    std::optional<int32_t> TierIndex;
    std::optional<int32_t> InnerLevelIndex;
};

struct Campaigns {
    static const Zarn::MessageSchema Schema;
    std::vector<Campaign> States;
};

struct EndCampaignLevel {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
    int32_t Level = 0;
    float Progress = 0;
    // Starts as Win, the enumerator with value 0, so any other outcome has to be set.
    BattleResult Result{};
    std::optional<int32_t> InnerLevelIndex;
    Shared<BattleStatistics> Statistics;
};

struct CampaignBattleResults {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
    int32_t Level = 0;
    float Progress = 0;
    std::vector<BundleContent> Rewards;
    BattleResult Result{};
};

// Repeats the fields of Campaign except TypeID and EventID, so a receiver needs the Campaign
// itself to know those.
struct UpdateCampaign {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
    int32_t LastCompleted = 0;
    float Progress = 0;
    std::optional<float> Difficulty;
    std::optional<int32_t> ArenaID;
    std::optional<int32_t> TierIndex;
    std::optional<int32_t> InnerLevelIndex;
};

struct RemoveCampaign {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
};

struct StartCampaignLevel {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
    // The message has no Level field, unlike EndCampaignLevel; this index is all it can say about
    // the level.
    std::optional<int32_t> InnerLevelIndex;
};

struct RerollCampaignLevel {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
};

struct DebugSetCampaignProgress {
    static const Zarn::MessageSchema Schema;
    int64_t CampaignID = 0;
    int32_t LastCompleted = 0;
    float Progress = 0;
};

} // namespace Protocol
