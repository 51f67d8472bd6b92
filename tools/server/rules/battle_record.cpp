#include "server/rules/battle_record.h"

#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "protocol/account.h"
#include "server/rules/bots.h"
#include "server/rules/standing.h"
#include "zarn/core/utils/xoshiro128.h"

namespace Server::BattleRecord {
namespace {

using Protocol::BattleLogPlayerEntry;
using Protocol::BattleResult;

// The cards of a deck: what an attacker shoots, or what a defender lays out.
template <class Row>
std::vector<Protocol::ItemLevelPair> CardsOf(const GameTables& tables,
                                             const std::vector<Protocol::ItemLevelPair>& items) {
    std::vector<Protocol::ItemLevelPair> cards;
    for (const Protocol::ItemLevelPair& item : items) {
        if (tables.Items.Find(item.TypeID).As<Row>()) {
            cards.push_back(item);
        }
    }
    return cards;
}

BattleLogPlayerEntry Side(Protocol::PlayerProfile profile, float delta) {
    std::vector<Protocol::ItemLevelPair> items = std::move(profile.Items);
    return {.Profile = MakeShared<Protocol::PlayerProfile>(std::move(profile)),
            .RatingDelta = delta,
            .Items = std::move(items)};
}

} // namespace

void Add(Session& session, Protocol::BattleLogEntry entry) {
    Player& player = session.GetPlayer();
    entry.ID = ++player.LastBattleLogID;
    entry.Timestamp = Clock::UtcNow();
    player.BattleLog.push_back(entry);
    if (player.BattleLog.size() > Kept) {
        player.BattleLog.erase(player.BattleLog.begin(), player.BattleLog.end() - Kept);
    }
    session.Notify(Protocol::BattleLog{.Entries = {std::move(entry)}});
}

void AddAttack(Session& session, const Protocol::OpponentFound& match, BattleResult result, float progress, float delta,
               float botDelta) {
    const GameTables& tables = session.Tables();
    Player& player = session.GetPlayer();
    Protocol::PlayerProfile self = Standing::ProfileOf(tables, player);
    self.Items = CardsOf<ProjectileItemRow>(tables, self.Items);
    Protocol::PlayerProfile bot = *match.Profile;
    bot.Items = match.Items;
    Add(session, {.Result = result,
                  .Progress = progress,
                  .Players = {Side(std::move(self), delta), Side(std::move(bot), botDelta)}});
    player.NextDefenceAt = Clock::UtcNow() + RetaliationDelay;
}

void RunDefences(Session& session) {
    Player& player = session.GetPlayer();
    if (!player.NextDefenceAt || Clock::UtcNow() < *player.NextDefenceAt || player.Match) {
        return;
    }
    player.NextDefenceAt.reset();
    const GameTables& tables = session.Tables();
    Protocol::OpponentFound attacker = Bots::MakeOpponent(session.GetWorld(), player);
    Protocol::PlayerProfile bot = *attacker.Profile;
    bot.Items = CardsOf<ProjectileItemRow>(tables, bot.Items);

    // The bot's chance follows the ratings, as the player's own does.
    const float chance = 1 / (1 + std::pow(10.0f, (player.Rating - bot.Rating) / 400));
    const bool botWon = Zarn::Xoshiro128::Default().Single() < chance;
    constexpr float Stake = 30;
    const float playerDelta = botWon ? std::max(player.Rating - std::round(Stake * chance), 0.0f) - player.Rating
                                     : std::round(Stake * chance);
    player.Rating += playerDelta;
    session.Notify(Protocol::RatingChange{.Rating = player.Rating});

    Protocol::PlayerProfile self = Standing::ProfileOf(tables, player);
    self.Items = CardsOf<LevelBlockItemRow>(tables, self.Items);
    const float progress = botWon ? 1 : 0.2f + 0.7f * Zarn::Xoshiro128::Default().Single();
    Add(session, {.Result = botWon ? BattleResult::Win : BattleResult::Lose,
                  .Progress = progress,
                  .Players = {Side(std::move(bot), -playerDelta), Side(std::move(self), playerDelta)}});
}

Protocol::BattleLog LatestPage(const Player& player, std::optional<int> count) {
    const size_t size = std::min(player.BattleLog.size(), static_cast<size_t>(std::max(count.value_or(Kept), 0)));
    Protocol::BattleLog page;
    page.Entries.assign(player.BattleLog.rbegin(), player.BattleLog.rbegin() + static_cast<ptrdiff_t>(size));
    return page;
}

} // namespace Server::BattleRecord
