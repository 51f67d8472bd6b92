/*
 * Checks that level generation gives the same layout for the same seed and that the layouts
 * respect the data they are built from. The fixture makes block kinds, bundles and a level row in
 * memory, and Generate hands them to LevelGenerator. Describe turns a layout into text, and Fnv1a
 * folds the text of many layouts into one number to compare. Tests that use fixed layouts or cards
 * first add rows to m_tables and then publish them as the game's global data. Later tests cover
 * sorting, previews, overlap and the errors for faulty rows.
 */
#include "game/battle/generator/level_generator.h"
#include "game/battle/generator/row_builder.h"
#include "game/battle/grid.h"
#include "game/data/game_data.h"
#include "game/data/game_tables.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "support/engine_test.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/data/localization.h"

#include <deque>
#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps the order of the layout, so a mere change of order fails a comparison too. "3:1:4:0" is
// block 3 at level 1 in column 4, row 0.
std::string Describe(const Protocol::DefenderLayout& layout) {
    std::vector<std::string> blocks;
    for (const Protocol::Defender& block : layout.Defenders) {
        blocks.push_back(fmt::format("{}:{}:{}:{}", block.ID, block.Level, block.X, block.Y));
    }
    return fmt::format("{}", fmt::join(blocks, ";"));
}

// The 32-bit FNV-1a hash. The product is meant to wrap, which is well defined for unsigned
// numbers, and reading the text as unsigned char keeps bytes above 127 from being sign-extended.
uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261;
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619;
    }
    return hash;
}

// Four kinds of block with nine levels each. The expected layouts come from a separate calculation, and every player's
// seeded levels depend on them: a change that alters one is a fault.
class GeneratorTest : public EngineTest {
protected:
    // Level n has n + 1 copies, so level 3 stands for 4 blocks; several tests count on this. The
    // levels are filled before the kinds take them, so that each kind has all nine.
    GeneratorTest() {
        for (int level = 1; level <= 9; ++level) {
            m_levels.push_back(&m_stats.emplace_back(LevelBlockStatRow{.Level = level, .Count = level + 1}));
        }
        m_small = {.ID = 1, .Stats = m_levels, .Width = 1, .Height = 1};
        m_large = {.ID = 2, .Stats = m_levels, .Width = 2, .Height = 2};
        m_boss = {.ID = 3, .Stats = m_levels, .Alone = true, .SpaceAfter = 1, .Width = 3, .Height = 2};
        m_wall = {.ID = 4, .Stats = m_levels, .SpaceAfter = 1, .Width = 2, .Height = 1};
        // Six small, two large and one boss make the nine entries of the layouts expected below.
        // There the boss stands in row 0, and the next blocks start in row 3: two rows for its
        // height and one for its SpaceAfter.
        m_level.Blocks = {Bundle(m_small, 6, 0, 0.8f), Bundle(m_large, 2, 0, 0.8f), Bundle(m_boss, 1, 0.9f, 1)};
    }

    Ptr<const LevelBlockBundleRow> Bundle(const LevelBlockRow& block, int count, float bottom, float top) {
        return &m_bundles.emplace_back(
            LevelBlockBundleRow{.Monster = &block, .BlockLevel = 1, .BlockCount = count, .Bottom = bottom, .Top = top});
    }

    // Without a difficulty the levels stay as the data gives them. Everything but the arguments
    // comes from the fixture's rows, so a test changes the outcome by editing m_level or m_theme
    // first.
    Protocol::DefenderLayout Generate(int64_t seed, std::optional<float> difficulty,
                                      Ptr<const ArenaRow> arena = nullptr) const {
        return LevelGenerator::GenerateLayout(m_level, m_theme, arena, seed, difficulty);
    }

    // Callers add their own rows to m_tables before this. The localization holds a single enabled
    // language and no texts.
    void PublishTables() {
        m_tables.Localization = Zarn::Localization::Create(
            {{{"ID", "en"}, {"LOCALE_CODES", "en"}, {"LOCALE_NAMES", "English"}, {"LOCALE_ENABLED", "AutoEnabled"}}});
        GameData::Publish(m_tables);
    }

    // Rows are held in deques because the tables and bundles point at them, and a deque does not
    // move its elements when it grows at the end.
    std::deque<LevelBlockStatRow> m_stats;
    std::deque<LevelBlockBundleRow> m_bundles;
    Zarn::Table<LevelBlockStatRow> m_levels;
    LevelBlockRow m_small, m_large, m_boss, m_wall;
    ThemeRow m_theme;
    LevelRow m_level{.BottomDensity = 0.3f, .TopDensity = 0.5f, .DensityExponent = 2, .CountMultiplier = 1};
    GameTables m_tables;
};

TEST_F(GeneratorTest, SeedFixesTheLayout) {
    EXPECT_EQ(Describe(Generate(12345, std::nullopt)),
              "3:1:4:0;1:1:1:3;1:1:2:3;2:1:3:3;1:1:5:3;2:1:0:4;1:1:6:4;1:1:2:5;1:1:5:5");
    // The bundles' level 1 plus 2.5 is 3.5, and the blocks come out at levels 3 and 4.
    EXPECT_EQ(Describe(Generate(12345, 2.5f)),
              "3:3:1:0;2:3:0:3;2:3:4:3;1:4:6:3;1:4:3:4;1:4:2:5;1:4:3:5;1:4:4:5;1:4:4:6");
}

TEST_F(GeneratorTest, LargePoolsWithTiesAndThemeBlocksAreTheSameForEverySeed) {
    // Bundles whose Bottom equals their Top put many blocks at the same 0.5, so the result depends
    // on how the sort treats ties.
    m_level.Blocks = {Bundle(m_small, 25, 0, 0.8f), Bundle(m_large, 6, 0, 0.8f), Bundle(m_boss, 1, 0.9f, 1),
                      Bundle(m_wall, 8, 0.5f, 0.5f), Bundle(m_small, 12, 0.5f, 0.5f)};
    m_level.CountMultiplier = 1.5f;
    m_theme.EnvironmentBlocks = {{&m_small, 2, 3}};
    // Joins 200 layouts, from seed -100 to 99, so negative seeds are covered as well. The lambda
    // reads m_level at each call, which lets the last digest see the BlockCount set just before
    // it.
    const auto digest = [&](std::optional<float> difficulty) {
        std::string all;
        for (int seed = -100; seed < 100; ++seed) {
            all += Describe(Generate(seed, difficulty));
        }
        return Fnv1a(all);
    };

    EXPECT_EQ(digest(std::nullopt), 1841604700u);
    EXPECT_EQ(digest(2.7f), 3832421247u);
    m_level.BlockCount = 3;
    EXPECT_EQ(digest(1.4f), 3029637737u);
}

// Layouts depend on the order in which equal entries end up, and std::sort leaves that order
// unspecified. SortPool therefore has to keep exactly this one: swapping in a stable sort, which
// would leave 17 equal entries as 0 to 16, changes existing levels.
TEST_F(GeneratorTest, SortLeavesEqualEntriesWhereItAlwaysHas) {
    const auto sorted = [](const std::vector<float>& orders) {
        std::vector<LevelGenerator::Entry> pool;
        for (const float order : orders) {
            // Level carries the entry's original index, so the result lists which entry ended up
            // at each place.
            pool.push_back({.Level = static_cast<int>(pool.size()), .Order = order});
        }
        LevelGenerator::SortPool(pool);
        std::vector<int> places;
        std::ranges::transform(pool, std::back_inserter(places), &LevelGenerator::Entry::Level);
        return places;
    };

    EXPECT_EQ(sorted(std::vector<float>(17)), (std::vector{0, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 16}));
    // Every pivot of this one is bad, which takes it to the heap sort.
    EXPECT_EQ(
        sorted({0, 25, 5, 24, 7,  26, 9,  25, 11, 24, 13, 26, 15, 25, 17, 24, 19, 26, 21, 25, 23, 24, 25, 3,
                2, 4,  6, 8,  10, 12, 14, 16, 18, 20, 22, 26, 24, 25, 26, 24, 25, 26, 24, 25, 26, 24, 25, 1}),
        (std::vector{0,  47, 24, 23, 25, 2, 26, 4, 27, 6,  28, 8,  29, 10, 30, 12, 31, 14, 32, 16, 33, 18, 34, 20,
                     45, 39, 15, 36, 42, 9, 21, 3, 37, 19, 46, 43, 22, 13, 7,  40, 1,  38, 35, 11, 5,  44, 41, 17}));
}

TEST_F(GeneratorTest, DifficultyRaisesAFixedLayoutRowByRowWithinItsLevels) {
    m_tables.LevelBlocks.Add(&m_small);
    PublishTables();
    m_level.Layout = {{1, 1, 5, 1}, {1, 1, 2, 1}, {1, 8, 6, 0}};
    // The offset is added to the difficulty. With 1.25 the raise is 1.75: 8 is capped at 9, and
    // the two blocks of level 1 become 3 and 2. With -3.5 it is -3: 8 falls to 5 and 1 is held at
    // 1. Without a difficulty neither levels nor order change.
    m_level.DifficultyOffset = 0.5f;

    EXPECT_EQ(Describe(Generate(1, std::nullopt)), "1:1:5:1;1:1:2:1;1:8:6:0");
    EXPECT_EQ(Describe(Generate(1, 1.25f)), "1:9:6:0;1:3:2:1;1:2:5:1");
    EXPECT_EQ(Describe(Generate(1, -3.5f)), "1:5:6:0;1:1:2:1;1:1:5:1");
}

TEST_F(GeneratorTest, PreviewNamesTheUnlockedCardsThatTheBattleHolds) {
    const ArenaRow first{.Index = 1}, second{.Index = 2};
    const RarityRow common{.Order = 1}, rare{.Order = 2};
    std::deque<LevelBlockItemRow> cards;
    for (const LevelBlockRow* block : {&m_small, &m_large, &m_boss, &m_wall}) {
        LevelBlockItemRow& card = cards.emplace_back();
        card.ID = block->ID;
        card.LevelBlock = block;
        // The boss's card opens in the second arena while the test generates for the first, so it
        // must appear in neither preview nor battle.
        card.UnlockArena = block == &m_boss ? &second : &first;
        card.Rarity = block == &m_wall ? &rare : &common;
        m_tables.LevelBlockItems.push_back(&card);
    }
    PublishTables();
    m_level.Blocks = {};
    m_level.BlockCount = 2;

    std::set<std::vector<int>> previews;
    for (int seed = 0; seed < 30; ++seed) {
        std::vector<int> preview;
        std::map<int, int> expected, found;
        for (const Ptr<const LevelBlockRow> block : LevelGenerator::GetLevelBlocks(m_level, &first, seed)) {
            preview.push_back(block->ID);
            // At difficulty 3 each previewed kind must field the copies of its level 3, which is
            // 4. Comparing whole maps also catches a kind that the preview left out.
            expected[block->ID] = block->StatsAt(3)->Count;
        }
        for (const Protocol::Defender& block : Generate(seed, 3.0f, &first).Defenders) {
            ++found[block.ID];
        }
        EXPECT_EQ(found, expected) << seed;
        previews.insert(preview);
    }
    // Two of three unlocked kinds give three pairs, and 30 seeds must reach each. The rare wall
    // leads its pairs; the common ones follow by ID.
    EXPECT_THAT(previews, ElementsAre(ElementsAre(1, 2), ElementsAre(4, 1), ElementsAre(4, 2)));
}

TEST_F(GeneratorTest, DefenceHoldsEveryCopyWithoutOverlap) {
    std::vector<LevelGenerator::Block> blocks;
    LevelGenerator::AddCard(blocks, &m_small, 9);
    LevelGenerator::AddCard(blocks, &m_large, 4);
    // Level 10 lies beyond the nine that exist, so the wall adds nothing. The total is 10 small, 5
    // large and 2 from the theme.
    LevelGenerator::AddCard(blocks, &m_wall, 10);
    m_theme.EnvironmentBlocks = {{&m_small, 1, 2}};

    for (int seed = 0; seed < 100; ++seed) {
        Zarn::Xoshiro128 random(seed);
        const Protocol::DefenderLayout layout = LevelGenerator::GenerateLayout(blocks, m_theme, random);
        ASSERT_EQ(layout.Defenders.size(), 10 + 5 + 2);
        std::set<GridCell> held;
        for (const Protocol::Defender& block : layout.Defenders) {
            const int size = block.ID == m_large.ID ? 2 : 1;
            // A cell that two blocks claim fails at its second insert.
            GridRect{block.X, block.Y, size, size}.ForEachCell([&](GridCell cell) {
                EXPECT_TRUE(cell.X < LevelGenerator::LevelWidth && held.insert(cell).second) << seed;
            });
        }
    }
}

TEST_F(GeneratorTest, FaultyDataThrowsAndSaysWhatIsWrong) {
    const auto expectFault = [&](std::optional<float> difficulty, const char* text) {
        EXPECT_THAT([&] { Generate(1, difficulty); }, ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    };

    // Faults pile up: each stays in place when the next is added. The test thus also fixes the
    // order of the checks, since a newer fault has to be reported ahead of the older ones.
    m_large.Width = 7;
    expectFault(std::nullopt, "fits in no generated row");
    m_level.TopDensity.reset();
    expectFault(std::nullopt, "TopDensity");
    m_level.CountMultiplier.reset();
    expectFault(1, "CountMultiplier");
    m_level.BlockCount = 0;
    expectFault(1, "BlockCount");
    m_level.Blocks = {};
    expectFault(std::nullopt, "bundles");
}

} // namespace
