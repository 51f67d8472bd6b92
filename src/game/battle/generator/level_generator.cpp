/*
 * Turns a level's data or a list of blocks into a pool of entries, each with a random Order, and
 * hands the pool to BuildRows. A level with its own Layout skips the pool, and only its levels are
 * raised. In a seeded layout one generator passes through the picks, the Orders and then the rows,
 * so a draw that is added, dropped or moved changes whatever is drawn after it.
 */
#include "game/battle/generator/level_generator.h"

#include "game/battle/generator/row_builder.h"
#include "game/data/game_data.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "zarn/core/utils/math_utils.h"
#include "zarn/core/utils/random_picks.h"

namespace LevelGenerator {
namespace {

using Zarn::Xoshiro128;

// Halfway between the ends, the exponent of 2 turns 0.5 into 0.25, and the density is 0.3 + 0.2 *
// 0.25 = 0.35.
constexpr Parameters DefenceParameters{.BottomDensity = 0.3f, .TopDensity = 0.5f, .DensityExponent = 2};

[[noreturn]] void ThrowLacking(const LevelRow& level, std::string_view what) {
    throw std::runtime_error(fmt::format("The level {} cannot be generated without {}", level.IDText, what));
}

// Only an absent value throws; a zero counts as given.
template <class T>
T Required(const std::optional<T>& value, const LevelRow& level, std::string_view column) {
    if (!value) {
        ThrowLacking(level, column);
    }
    return *value;
}

// The lower bound is applied last, so the result is at least 1 even for a MaxLevel below that.
// Callers add in 64 bits, so a high level plus its raise cannot overflow before it is cut.
int ClampLevel(const LevelBlockRow& block, int64_t level) {
    return static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(level, block.MaxLevel())));
}

// The difficulty is the average number of levels that the parts get.
std::vector<int> ShareOut(float difficulty, int parts) {
    // A difficulty of 1.5 over 4 parts makes a total of 6 levels to share out.
    return Zarn::MathUtils::PartitionUniform(Math::Saturate(difficulty * static_cast<float>(parts)), parts);
}

// Rounds down: a multiplier of 1.5 makes 4 copies out of 3, and one of 0.3 makes none.
int Copies(const LevelRow& level, int count) {
    return Math::FloorToInt(Required(level.CountMultiplier, level, "CountMultiplier") * static_cast<float>(count));
}

// Each copy draws its own Order, so the copies of one block scatter between bottom and top. A
// count of zero or less adds nothing and draws nothing.
void AddEntries(std::vector<Entry>& pool, Block block, int count, Xoshiro128& random, float bottom = 0, float top = 1) {
    for (int i = 0; i < count; ++i) {
        pool.push_back({.Block = block.Row, .Level = block.Level, .Order = random.Range(bottom, top)});
    }
}

void AddBundle(std::vector<Entry>& pool, const LevelRow& level, const LevelBlockBundleRow& bundle, int blockLevel,
               Xoshiro128& random) {
    AddEntries(pool, {bundle.Monster, blockLevel}, Copies(level, bundle.BlockCount), random, bundle.Bottom, bundle.Top);
}

void AddThemeBlocks(const ThemeRow& theme, std::vector<Entry>& pool, Xoshiro128& random) {
    for (const auto& [block, level, count] : theme.EnvironmentBlocks) {
        AddEntries(pool, {block, level}, count, random);
    }
}

// The rarest first.
std::vector<Ptr<const LevelBlockRow>> PickCards(Ptr<const ArenaRow> arena, int count, Xoshiro128& random) {
    std::vector<Ptr<const LevelBlockItemRow>> cards = GameData::LevelBlockItems;
    // A card without an UnlockArena stays for any arena, and without an arena no card is dropped.
    std::erase_if(cards,
                  [&](auto card) { return arena && card->UnlockArena && card->UnlockArena->Index > arena->Index; });
    cards = Zarn::Extensions::TakeRandom(cards, count, random);
    // The ID settles ties in rarity. The order matters beyond display, because ScaledPool hands
    // out raises and draws Orders in this sequence.
    std::ranges::stable_sort(cards, {}, [](auto card) { return std::pair(-card->Rarity->Order, card->ID); });

    std::vector<Ptr<const LevelBlockRow>> blocks;
    std::ranges::transform(cards, std::back_inserter(blocks), [](auto card) { return card->LevelBlock; });
    return blocks;
}

// Picks up to count bundles or cards and gives each pick one share of the difficulty, which all
// its copies have in common.
std::vector<Entry> ScaledPool(const LevelRow& level, Ptr<const ArenaRow> arena, int64_t seed, float difficulty,
                              Xoshiro128& random) {
    // A BlockCount wins over the number of bundles. Without either the count is 0, which throws.
    const int count = level.BlockCount.value_or(std::ssize(level.Blocks));
    if (count < 1) {
        ThrowLacking(level, "a BlockCount or bundles");
    }
    std::vector<int> levels = ShareOut(difficulty, count);
    // The shuffle has a generator of its own, so it takes no draws from random. The picks below
    // are therefore the first draws of random, which GetLevelBlocks depends on to find the same
    // cards.
    Xoshiro128 levelRandom(seed);
    Zarn::Extensions::Shuffle(levels, levelRandom);

    std::vector<Entry> pool;
    auto raise = levels.begin();
    if (level.Blocks) {
        for (const auto bundle : Zarn::Extensions::TakeRandom(level.Blocks.Elements(), count, random)) {
            AddBundle(pool, level, *bundle, ClampLevel(*bundle->Monster, int64_t{bundle->BlockLevel} + *raise++),
                      random);
        }
    } else {
        for (const auto block : PickCards(arena, count, random)) {
            // Cards start from level 0, so the raise is the whole level, and a raise of 0 still
            // gives level 1. The clamped level also decides the number of copies.
            const int blockLevel = ClampLevel(*block, *raise++);
            AddEntries(pool, {block, blockLevel}, Copies(level, block->StatsAt(blockLevel)->Count), random);
        }
    }
    return pool;
}

// Without a difficulty every bundle is used, at exactly the level in its row.
std::vector<Entry> PlainPool(const LevelRow& level, Xoshiro128& random) {
    if (!level.Blocks) {
        ThrowLacking(level, "bundles or a difficulty");
    }
    std::vector<Entry> pool;
    for (const auto bundle : level.Blocks) {
        AddBundle(pool, level, *bundle, bundle->BlockLevel, random);
    }
    return pool;
}

// Works on its own copy, so the rows of the table keep their levels.
std::vector<LayoutBlock> Raised(std::vector<LayoutBlock> layout, float difficulty) {
    const std::vector<int> levels = ShareOut(difficulty, static_cast<int>(layout.size()));
    // Shares go out by row and then by column, so the order in which the data lists the blocks
    // doesn't decide who gets which, unless two share a cell.
    std::ranges::stable_sort(layout, {}, [](const LayoutBlock& block) { return std::pair(block.Y, block.X); });
    for (size_t i = 0; i < layout.size(); ++i) {
        layout[i].Level = ClampLevel(*GameData::LevelBlocks[layout[i].ID], int64_t{layout[i].Level} + levels[i]);
    }
    return layout;
}

} // namespace

Protocol::DefenderLayout GenerateLayout(const LevelRow& levelData, const ThemeRow& theme, Ptr<const ArenaRow> arena,
                                        int64_t seed, std::optional<float> difficulty) {
    // The offset only shifts a difficulty that was passed in; it doesn't create one.
    if (difficulty) {
        *difficulty += levelData.DifficultyOffset.value_or(0);
    }
    if (levelData.Layout) {
        const std::vector<LayoutBlock>& layout = levelData.Layout.Elements();
        return GenerateLayout(difficulty ? Raised(layout, *difficulty) : layout);
    }
    Xoshiro128 random(seed);
    std::vector<Entry> pool =
        difficulty ? ScaledPool(levelData, arena, seed, *difficulty, random) : PlainPool(levelData, random);
    // Theme blocks join before the rows are built and draw from the full range of 0 to 1, so they
    // mix with the level's own blocks.
    AddThemeBlocks(theme, pool, random);
    return BuildRows(std::move(pool), random,
                     {Required(levelData.BottomDensity, levelData, "BottomDensity"),
                      Required(levelData.TopDensity, levelData, "TopDensity"),
                      Required(levelData.DensityExponent, levelData, "DensityExponent")});
}

Protocol::DefenderLayout GenerateLayout(std::vector<Block> blocks, const ThemeRow& theme, Xoshiro128& random) {
    std::vector<Entry> pool;
    // Copies were already written out by AddCard, so each element is one entry.
    for (const Block& block : blocks) {
        AddEntries(pool, block, 1, random);
    }
    AddThemeBlocks(theme, pool, random);
    return BuildRows(std::move(pool), random, DefenceParameters);
}

// Items that are not block cards are passed over. The draws come from the default generator, not
// from a seed given by the caller.
Protocol::DefenderLayout GenerateLayout(const std::vector<Protocol::ItemLevelPair>& items, const ThemeRow& theme) {
    std::vector<Block> blocks;
    for (const Protocol::ItemLevelPair& item : items) {
        if (const auto card = GameData::Items.Find(item.TypeID).As<LevelBlockItemRow>()) {
            AddCard(blocks, card->LevelBlock, item.Level);
        }
    }
    return GenerateLayout(std::move(blocks), theme, Xoshiro128::Default());
}

Protocol::DefenderLayout GenerateLayout(const std::vector<LayoutBlock>& layout) {
    Protocol::DefenderLayout result;
    for (const auto& [id, level, x, y] : layout) {
        result.Defenders.push_back({id, level, x, y});
    }
    return result;
}

// A Count of 3 at level 2 appends three blocks of level 2. A negative Count adds none, and an
// absent level is stored as 0.
void AddCard(std::vector<Block>& blocks, Ptr<const LevelBlockRow> block, std::optional<int> level) {
    if (const Ptr<const LevelBlockStatRow> stats = block ? block->StatsAt(level) : nullptr) {
        blocks.insert(blocks.end(), std::max(stats->Count, 0), {block, level.value_or(0)});
    }
}

std::vector<Ptr<const LevelBlockRow>> GetLevelBlocks(const LevelRow& levelData, Ptr<const ArenaRow> arena,
                                                     int64_t seed) {
    if (!levelData.Blocks) {
        // Repeats the first draws of ScaledPool with a fresh generator on the same seed. Anything
        // drawn before PickCards in either place would make the two disagree.
        Xoshiro128 random(seed);
        return PickCards(arena, Required(levelData.BlockCount, levelData, "BlockCount"), random);
    }
    // Two bundles with the same Monster give it twice.
    std::vector<Ptr<const LevelBlockRow>> blocks;
    std::ranges::transform(levelData.Blocks, std::back_inserter(blocks), [](auto bundle) { return bundle->Monster; });
    return blocks;
}

} // namespace LevelGenerator
