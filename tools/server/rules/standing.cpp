/*
 * Derives a player's progress from rating, campaigns and items, and builds what is shown of it.
 * NextStep tells whether the trainer campaign is finished, ArenaOf uses that to choose between the
 * trainer's arena and the one for the rating, and UnlockArenas compares the result with the
 * furthest index stored in the player.
 */
#include "server/rules/standing.h"

#include "server/rules/belongings.h"

namespace Server::Standing {

Ptr<const ArenaRow> ArenaFor(const GameTables& tables, float rating) {
    // The first match from the end is the highest one only while the table lists requirements in
    // rising order. With requirements 0, 100 and 200, a rating of 150 gives the row of 100.
    for (const Ptr<const ArenaRow> arena : tables.Arenas | std::views::reverse) {
        if (arena->TrophyRequirement && static_cast<float>(*arena->TrophyRequirement) <= rating) {
            return arena;
        }
    }
    return Zarn::RowWithID(tables.Arenas, ArenaRow::TrainerID);
}

Ptr<const ArenaRow> ArenaOf(const GameTables& tables, const Player& player) {
    const auto trainer =
        std::ranges::find(player.Campaigns, tables.WellKnown[CampaignRow::Trainer]->ID, &Protocol::Campaign::TypeID);
    // A player who has no trainer campaign yet counts as unfinished, and the test against end()
    // must come before the dereference.
    const bool ranked = player.Rating > 0 || (trainer != player.Campaigns.end() && !NextStep(tables, *trainer));
    return ranked ? ArenaFor(tables, player.Rating) : Zarn::RowWithID(tables.Arenas, ArenaRow::TrainerID);
}

void UnlockArenas(Session& session, std::vector<Protocol::BundleContent>& rewards) {
    Player& player = session.GetPlayer();
    const int reached = ArenaOf(session.Tables(), player)->Index;
    for (const Ptr<const ArenaRow> arena : session.Tables().Arenas) {
        // Raising the furthest index here makes each arena pay once, even if the rating falls and
        // climbs back. From 2 with 4 reached, arenas 3 and 4 pay; the rows must come in rising
        // index, or the lower ones would be skipped.
        if (arena->Index > player.FurthestArenaIndex && arena->Index <= reached) {
            player.FurthestArenaIndex = arena->Index;
            Belongings(session).Give({arena->UnlockBundle, 1, 1}, &rewards);
        }
    }
}

Ptr<const CampaignLevelRow> NextStep(const GameTables& tables, const Protocol::Campaign& campaign) {
    const Ptr<const CampaignRow> row = tables.Campaigns.Find(campaign.TypeID);
    if (!row || row->Tiers.empty()) {
        return nullptr;
    }
    // A missing tier means the first, and an index past the end stays on the last tier.
    const int tier = std::clamp(campaign.TierIndex.value_or(0), 0, static_cast<int>(row->Tiers.size()) - 1);
    const auto& steps = row->Tiers[tier]->CampaignLevels;
    const bool wraps = row->LevelMode == CampaignRow::LevelModeType::Wrap && !steps.empty();
    // LastCompleted doubles as the index of the next step. With 5 steps and 7 completed, a
    // wrapping campaign gives index 2, while another kind is complete from 5 on. The check for
    // empty steps in wraps keeps the remainder from dividing by zero.
    return wraps || campaign.LastCompleted < std::ssize(steps) ? steps[campaign.LastCompleted % steps.size()] : nullptr;
}

// The product wraps at 32 bits, so it always fits eight digits: user 1 becomes 9E3779B1 and user 2
// becomes 3C6EF362.
std::string TagOf(int userID) {
    // An odd factor scatters the identifiers without making two alike.
    return fmt::format("{:08X}", static_cast<uint32_t>(userID) * 2654435761u);
}

Protocol::PlayerProfile ProfileOf(const GameTables& tables, Player& player) {
    const Belongings belongings(tables, player);
    Protocol::PlayerProfile profile{
        .UserID = player.UserID,
        .UserName = player.UserName,
        .CountryCode = player.CountryCode.value_or("FI"),
        .Rating = player.Rating,
        .XP = static_cast<float>(belongings.Count(*tables.WellKnown[CurrencyItemRow::Xp])),
        .IsBot = player.IsBot,
        .PlayerTag = TagOf(player.UserID),
    };
    for (const Belongings::Stack& card : belongings.Equipped()) {
        profile.Items.push_back({.TypeID = card.TypeID, .Level = card.Level.value_or(1)});
    }
    // Each counter in the table gets an entry, whatever its count.
    for (const Ptr<const StatisticsItemRow> counter : tables.StatisticsItems) {
        profile.Statistics.push_back({.TypeID = counter->ID, .Count = belongings.Count(*counter)});
    }
    return profile;
}

Shared<Zarn::Protocol::AccountCredentials> CredentialsOf(const Player& player) {
    using Credentials = Zarn::Protocol::AccountCredentials;
    // An empty credential object means linked and null means not linked; the identifiers
    // themselves are not copied.
    return MakeShared<Credentials>(Credentials{
        .GooglePlayGames = player.PlayGamesID ? MakeShared<Credentials::GooglePlayGamesCredential>() : nullptr,
        .Apple = player.AppleID ? MakeShared<Credentials::AppleCredential>() : nullptr,
    });
}

} // namespace Server::Standing
