/*
 * Keeps each player's campaigns and settles their levels. Starting a level pays its entry cost and
 * leaves StartedLevel as the receipt; ending it uses up that receipt or pays then. A win hands out
 * rewards, moves the campaign on and rescales it for the next level. Campaigns outside events are
 * filled in when a player is created and again at each join, before the list is sent.
 */
#include "server/modules/modules.h"

#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "server/rules/belongings.h"
#include "server/rules/guild_world.h"
#include "server/rules/live_events.h"
#include "server/rules/standing.h"

namespace Server {
namespace {

using Protocol::BattleResult;
using Protocol::Campaign;

// The pointer goes into the player's vector, so it is valid only until campaigns are added or
// removed.
Campaign* FindCampaign(Session& session, int64_t campaignID) {
    std::vector<Campaign>& campaigns = session.GetPlayer().Campaigns;
    const auto found = std::ranges::find(campaigns, campaignID, &Campaign::CampaignID);
    return found == campaigns.end() ? nullptr : &*found;
}

Ptr<const LevelRow> FindLevel(Session& session, const Campaign* campaign, std::optional<int> innerLevelIndex) {
    const auto step = campaign ? Standing::NextStep(session.Tables(), *campaign) : nullptr;
    const int index = innerLevelIndex.value_or(0);
    // A null campaign, a step that does not exist and an index out of range all give null. Without
    // an inner index the step's first level is meant.
    return step && index >= 0 && index < std::ssize(step->Levels) ? step->Levels[index] : nullptr;
}

// Sets what the campaign's row leaves to the server, for the level that comes next.
void Scale(const GameTables& tables, const Player& player, Campaign& campaign) {
    const CampaignRow& row = *tables.Campaigns[campaign.TypeID];
    if (row.DifficultyMode == CampaignRow::DifficultyType::Dynamic) {
        // The first tier's value is the base, whatever tier the campaign is in. With a base of 1,
        // an increment of 0.5 and 4 levels completed, the difficulty is 3.
        const float first = row.Tiers.empty() ? 1 : row.Tiers.front()->Difficulty.value_or(1);
        campaign.Difficulty = first + row.DifficultyIncrement.value_or(0) * static_cast<float>(campaign.LastCompleted);
    }
    // PerLevel picks the arena anew from the player's rating after each win, while PerCampaign
    // keeps the one chosen first, hence the test for an empty ArenaID.
    if (row.ArenaScaling == CampaignRow::ArenaScalingType::PerLevel ||
        (row.ArenaScaling == CampaignRow::ArenaScalingType::PerCampaign && !campaign.ArenaID)) {
        campaign.ArenaID = Standing::ArenaFor(tables, player.Rating)->ID;
    }
}

// Everyone has the campaigns that belong to no event.
void AddMissingCampaigns(World& world, Player& player) {
    const GameTables& tables = world.Sheets.Tables();
    for (const Ptr<const CampaignRow> row : tables.Campaigns) {
        const auto hasIt = [row](Ptr<const EventRow> event) { return std::ranges::count(event->Campaigns, row) > 0; };
        // The second test makes this repeatable: a join adds only the rows that the player lacks.
        if (std::ranges::none_of(tables.Events, hasIt) &&
            std::ranges::count(player.Campaigns, row->ID, &Campaign::TypeID) == 0) {
            Scale(tables, player, player.Campaigns.emplace_back(Campaign{.TypeID = row->ID, .CampaignID = row->ID}));
        }
    }
}

void SendCampaigns(Session& session) {
    AddMissingCampaigns(session.GetWorld(), session.GetPlayer());
    session.Send(Protocol::Campaigns{.States = session.GetPlayer().Campaigns});
}

void SendUpdate(Session& session, const Campaign& campaign) {
    session.Notify(Protocol::UpdateCampaign{
        .CampaignID = campaign.CampaignID,
        .LastCompleted = campaign.LastCompleted,
        .Progress = campaign.Progress,
        .Difficulty = campaign.Difficulty,
        .ArenaID = campaign.ArenaID,
        .TierIndex = campaign.TierIndex,
        .InnerLevelIndex = campaign.InnerLevelIndex,
    });
}

void OnStartCampaignLevel(Session& session, const Protocol::StartCampaignLevel& start) {
    const auto level = FindLevel(session, FindCampaign(session, start.CampaignID), start.InnerLevelIndex);
    const bool paid = level && Belongings(session).TrySpendConverting(Price(level->EntryCost));
    // A refused or unknown start clears any earlier receipt as well.
    session.GetPlayer().StartedLevel = paid ? MakeShared<Protocol::StartCampaignLevel>(start) : nullptr;
    GuildWorld::SetPlaying(session.GetWorld(), session.GetPlayer().UserID, true);
}

// A level whose start was lost with the connection is paid for now.
bool IsPaidFor(Session& session, const Protocol::EndCampaignLevel& end, const LevelRow& level) {
    // Taken whether or not it matches, so one payment covers at most one result. Only when it does
    // not match does the second half spend.
    const auto started = std::exchange(session.GetPlayer().StartedLevel, nullptr);
    return (started && started->CampaignID == end.CampaignID && started->InnerLevelIndex == end.InnerLevelIndex) ||
           Belongings(session).TrySpendConverting(Price(level.EntryCost));
}

std::vector<Protocol::BundleContent> Win(Session& session, Campaign& campaign, const LevelRow& level) {
    const GameTables& tables = session.Tables();
    const Player& player = session.GetPlayer();
    // Read before Scale runs below, which may set another arena for the next level.
    const int arenaID = campaign.ArenaID.value_or(Standing::ArenaOf(tables, player)->ID);
    Belongings belongings(session);
    std::vector<Protocol::BundleContent> rewards;
    for (const BundleReward& reward : level.Reward) {
        belongings.Give(reward, &rewards);
    }
    for (const ArenaBundleReward& reward : level.ArenaReward) {
        // An arena without a row of its own in the bundle gets nothing from this reward.
        const auto found = std::ranges::find(reward.Bundle, arenaID, [](const auto& row) { return row->Arena->ID; });
        if (found != reward.Bundle.end()) {
            belongings.Give({(*found)->Bundle, reward.Count, reward.Multiplier}, &rewards);
        }
    }
    ++campaign.LastCompleted;
    campaign.Progress = 0;
    campaign.InnerLevelIndex.reset();
    // A campaign of tiers goes on to the next one once its levels are won.
    const CampaignRow& row = *tables.Campaigns[campaign.TypeID];
    const int tier = campaign.TierIndex.value_or(0);
    // Tiers are counted from 0: with 10 levels in tier 0, the tenth win moves to tier 1 and sets
    // LastCompleted back to 0. In the last tier nothing is reset and the count goes on.
    if (row.TierMode == CampaignRow::TierModeType::CampaignUpgrade && tier + 1 < std::ssize(row.Tiers) &&
        campaign.LastCompleted >= std::ssize(row.Tiers[tier]->CampaignLevels)) {
        campaign.TierIndex = tier + 1;
        campaign.LastCompleted = 0;
    }
    // Must follow the changes to LastCompleted, from which a dynamic difficulty is computed.
    Scale(tables, player, campaign);
    Standing::UnlockArenas(session, rewards);
    return rewards;
}

// The client waits for a result, so a battle that does not count is answered too: as lost.
void OnEndCampaignLevel(Session& session, const Protocol::EndCampaignLevel& end) {
    GuildWorld::SetPlaying(session.GetWorld(), session.GetPlayer().UserID, false);
    Protocol::CampaignBattleResults results{.CampaignID = end.CampaignID,
                                            .Level = end.Level,
                                            .Progress = Math::Clamp01(end.Progress),
                                            .Result = BattleResult::Lose};
    Campaign* campaign = FindCampaign(session, end.CampaignID);
    const auto level = FindLevel(session, campaign, end.InnerLevelIndex);
    // Levels are counted from 1: with LastCompleted at 4, only level 5 counts. The number is
    // checked before IsPaidFor, so a result for the wrong level costs nothing and leaves the
    // receipt. A level that was found implies a campaign, so the pointer is not null here.
    if (level && end.Level == campaign->LastCompleted + 1 && IsPaidFor(session, end, *level)) {
        results.Result = end.Result;
        // A failed attempt can raise the best progress but not lower it; Win sets it back to 0.
        campaign->Progress = std::max(campaign->Progress, results.Progress);
        if (end.Result == BattleResult::Win) {
            results.Rewards = Win(session, *campaign, *level);
        }
        // The events' rules that follow may end the campaign's event, and the campaign with it.
        SendUpdate(session, *campaign);
        if (end.Result == BattleResult::Win) {
            LiveEvents::OnCampaignLevelWon(session, campaign->EventID);
        }
    }
    session.Send(results);
}

// The update goes out after a refusal too, since the client's button waits for it.
void OnRerollCampaignLevel(Session& session, const Protocol::RerollCampaignLevel& reroll) {
    Campaign* campaign = FindCampaign(session, reroll.CampaignID);
    if (!campaign) {
        return;
    }
    const std::optional<ItemAmount> cost = session.Tables().Campaigns[campaign->TypeID]->RerollCost;
    // Without a RerollCost nothing is rerolled. An unset index counts as 0, so the first reroll
    // goes to 1.
    if (cost && Belongings(session).TrySpendConverting(Price(cost))) {
        campaign->InnerLevelIndex = campaign->InnerLevelIndex.value_or(0) + 1;
        campaign->Progress = 0;
    }
    SendUpdate(session, *campaign);
}

} // namespace

void RegisterCampaigns(Handlers& handlers) {
    handlers.OnNewPlayer.Subscribe(&AddMissingCampaigns);
    handlers.OnJoin.Subscribe(&SendCampaigns);
    handlers.On(&OnStartCampaignLevel);
    handlers.On(&OnEndCampaignLevel);
    handlers.On(&OnRerollCampaignLevel);
}

} // namespace Server
