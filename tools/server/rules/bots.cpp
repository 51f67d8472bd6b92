#include "server/rules/bots.h"

#include "game/battle/generator/level_generator.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/config_rows.h"
#include "server/rules/belongings.h"
#include "server/rules/standing.h"
#include "zarn/core/utils/random_picks.h"

namespace Server::Bots {
namespace {

using Protocol::BattleState;
using Protocol::ItemLevelPair;

constexpr int RatingSpread = 25;
constexpr int InitiallyVisibleRows = 5;
constexpr std::array Countries{"BR", "CA", "DE", "ES", "FI", "FR", "GB", "JP", "KR", "NO", "SE", "US"};

Zarn::Xoshiro128& Dice() {
    return Zarn::Xoshiro128::Default();
}

std::string PickWord(const GameTables& tables, int section) {
    Zarn::Table<NameRow> words = tables.Names;
    std::erase_if(words, [section](Ptr<const NameRow> word) { return word->Section != section; });
    return Zarn::Extensions::GetRandom(words, Dice())->Name;
}

int AverageLevel(const std::vector<ItemLevelPair>& cards) {
    int total = 0;
    for (const ItemLevelPair& card : cards) {
        total += card.Level;
    }
    return cards.empty() ? 1 : total / static_cast<int>(cards.size());
}

// Fills a deck from the cards that the arena has unlocked.
template <class Card>
std::vector<ItemLevelPair> PickDeck(Zarn::Table<Card> cards, const InventoryContextRow& deck, const ArenaRow& arena,
                                    int level) {
    std::erase_if(cards, [&](Ptr<const Card> card) {
        return card->Disabled.value_or(false) || (card->UnlockArena && card->UnlockArena->Index > arena.Index);
    });
    std::vector<ItemLevelPair> picked;
    for (const Ptr<const Card> card : Zarn::Extensions::TakeRandom(cards, deck.MaxSize.value_or(1))) {
        const int lowest = card->InitialLevel.value_or(1);
        const int highest = card->Levels.empty() ? lowest : card->Levels.back()->Level;
        picked.push_back({.TypeID = card->ID, .Level = std::max(lowest, std::min(level, highest))});
    }
    return picked;
}

// One of the few bots nearest to the rating.
const Player* NearestBot(const World& world, float rating) {
    constexpr size_t Choices = 5;
    std::vector<const Player*> bots;
    world.Players.ForEach([&](Player& player) {
        if (player.IsBot) {
            bots.push_back(&player);
        }
    });
    const size_t count = std::min(Choices, bots.size());
    std::ranges::partial_sort(bots, bots.begin() + static_cast<std::ptrdiff_t>(count), {},
                              [&](const Player* bot) { return std::abs(bot->Rating - rating); });
    return count == 0 ? nullptr : bots[Dice().Range(0, static_cast<int>(count))];
}

Protocol::PlayerProfile MakeProfile(const World& world, const Protocol::PlayerProfile& rival) {
    const GameTables& tables = world.Sheets.Tables();
    // Negative, so that it is no player's.
    int userID = -Dice().Range(1, 1'000'000);
    std::optional<std::string> name = RandomName(tables);
    std::string country = Zarn::Extensions::GetRandom(Countries, Dice());
    float rating = std::max(0.0f, rival.Rating + static_cast<float>(Dice().Range(-RatingSpread, RatingSpread + 1)));
    if (const Player* bot = NearestBot(world, rival.Rating)) {
        userID = bot->UserID;
        name = bot->UserName;
        country = bot->CountryCode.value_or(country);
        rating = bot->Rating;
    }
    Protocol::PlayerProfile profile{
        .UserID = userID,
        .UserName = name,
        .CountryCode = country,
        .Rating = rating,
        .XP = rival.XP,
        .IsBot = true,
        .PlayerTag = Standing::TagOf(userID),
    };
    for (const Ptr<const StatisticsItemRow> counter : tables.StatisticsItems) {
        profile.Statistics.push_back({.TypeID = counter->ID, .Count = Dice().Range(0, 20)});
    }
    return profile;
}

Protocol::DefenderLayout MakeLayout(const GameTables& tables, const std::vector<ItemLevelPair>& cards,
                                    const ArenaRow& arena) {
    std::vector<LevelGenerator::Block> blocks;
    for (const ItemLevelPair& card : cards) {
        LevelGenerator::AddCard(blocks, tables.Items[card.TypeID].As<LevelBlockItemRow>()->LevelBlock, card.Level);
    }
    return LevelGenerator::GenerateLayout(std::move(blocks), *arena.Theme, Dice());
}

BattleState::BlockState OpeningBlock(const LevelBlockRow& row, const Protocol::Defender& defender,
                                     float healthMultiplier) {
    BattleState::BlockState block{.ID = defender.ID, .Level = defender.Level, .X = defender.X, .Y = defender.Y};
    const auto stats = std::ranges::find(row.Stats, std::optional(defender.Level), &LevelBlockStatRow::Level);
    if (stats == row.Stats.end()) {
        return block;
    }
    if ((*stats)->HP) {
        block.Health = *(*stats)->HP * healthMultiplier;
    }
    for (const EffectValue& buff : (*stats)->Buffs) {
        block.Buffs.push_back({.Effect = buff.Effect->ID, .Value = buff.Value, .Duration = buff.Effect->Duration});
    }
    return block;
}

} // namespace

std::string RandomName(const GameTables& tables) {
    const std::string firstWord = PickWord(tables, 0);
    return firstWord + " " + PickWord(tables, 1);
}

Protocol::OpponentFound MakeOpponent(World& world, Player& player) {
    const GameTables& tables = world.Sheets.Tables();
    const Protocol::PlayerProfile rival = Standing::ProfileOf(tables, player);
    const auto profile = MakeShared<Protocol::PlayerProfile>(MakeProfile(world, rival));
    const ArenaRow& arena = *Standing::ArenaFor(tables, profile->Rating);
    const auto addDeck = [&](const auto& cards, const Ptr<const InventoryContextRow>& context) {
        const auto deck = PickDeck(cards, *tables.WellKnown[context], arena, AverageLevel(rival.Items));
        profile->Items.insert(profile->Items.end(), deck.begin(), deck.end());
        return deck;
    };
    addDeck(tables.HeroItems, InventoryContextRow::LoadoutHero);
    addDeck(tables.GearItems, InventoryContextRow::LoadoutGear);
    addDeck(tables.ProjectileItems, InventoryContextRow::LoadoutProjectile);
    const std::vector<ItemLevelPair> defence = addDeck(tables.LevelBlockItems, InventoryContextRow::LoadoutLevelBlock);
    return {
        .Profile = profile,
        .Items = defence,
        .Defenders = MakeShared<Protocol::DefenderLayout>(MakeLayout(tables, defence, arena)),
    };
}

std::vector<ItemLevelPair> DecksFor(const GameTables& tables, float rating, uint32_t seed) {
    const ArenaRow& arena = *Standing::ArenaFor(tables, rating);
    // The picks draw from the thread's generator, which is lent a seeded one meanwhile.
    const Zarn::Xoshiro128 kept = std::exchange(Dice(), Zarn::Xoshiro128(seed));
    std::vector<ItemLevelPair> items;
    const auto addDeck = [&](const auto& cards, const Ptr<const InventoryContextRow>& context) {
        const auto deck = PickDeck(cards, *tables.WellKnown[context], arena, 1);
        items.insert(items.end(), deck.begin(), deck.end());
    };
    addDeck(tables.HeroItems, InventoryContextRow::LoadoutHero);
    addDeck(tables.GearItems, InventoryContextRow::LoadoutGear);
    addDeck(tables.ProjectileItems, InventoryContextRow::LoadoutProjectile);
    addDeck(tables.LevelBlockItems, InventoryContextRow::LoadoutLevelBlock);
    Dice() = kept;
    return items;
}

BattleState::GameState OpeningState(const GameTables& tables, const Protocol::DefenderLayout& layout,
                                    float healthMultiplier) {
    BattleState::GameState state{.CurrentTurn = 1};
    int lastRow = 0;
    for (const Protocol::Defender& defender : layout.Defenders) {
        state.Blocks.push_back(OpeningBlock(*tables.LevelBlocks[defender.ID], defender, healthMultiplier));
        lastRow = std::max(lastRow, defender.Y);
    }
    state.StageCount = lastRow - InitiallyVisibleRows + 2;
    return state;
}

} // namespace Server::Bots
