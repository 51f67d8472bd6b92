/*
 * Rolls bundle rows into trees of items and checks how those trees are totalled, filtered by arena
 * and chosen from. The tests build rows through the fixture, hand a bundle to Bundles::Evaluate
 * and often flatten the tree with Simplify into pairs of item ID and count. Those pairs are
 * compared in order, so a change in the order of the results fails too.
 */
#include "game/data/bundles.h"

#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "zarn/core/utils/xoshiro128.h"

#include <gmock/gmock.h>

using namespace testing;
using Protocol::BundleContent;

namespace {

// The rows point at one another, so they live in deques: adding at the end leaves the elements
// already handed out where they are. A vector would leave dangling pointers as it grows.
class BundlesTest : public Test {
protected:
    const ItemRow* Item(int id, const ArenaRow* unlockArena = nullptr) {
        ItemRow& item = m_items.emplace_back();
        item.ID = id;
        item.UnlockArena = unlockArena;
        return &item;
    }

    // The table gets pointers to the copies in m_contents, so a test can still change a row, or
    // the returned bundle, after this call.
    BundleRow* Bundle(const std::vector<BundleContentRow>& contents) {
        Zarn::Table<BundleContentRow> rows;
        for (const BundleContentRow& content : contents) {
            rows.push_back(&m_contents.emplace_back(content));
        }
        return &m_bundles.emplace_back(BundleRow{.Contents = rows});
    }

    static BundleContent Leaf(int id, int count = 1) {
        return {.BundleItem = MakeShared<Protocol::BundleItem>(Protocol::BundleItem{.TypeID = id, .Count = count})};
    }

    std::deque<ItemRow> m_items;
    std::deque<BundleContentRow> m_contents;
    std::deque<BundleRow> m_bundles;
};

} // namespace

TEST_F(BundlesTest, CountsAreComputedInSinglePrecisionAndTruncated) {
    // 0.7f lies just below 0.7: ten times that rounds to 7 as a float, but would be cut to 6 in
    // double precision. Item 2 uses its Count and not its CountMin, and 4.5 becomes 4. Item 3
    // overflows and stops at INT_MAX.
    const auto* bundle = Bundle({
        {.Item = Item(1), .Count = 10, .Slot = 0, .Multiplier = 0.7f},
        {.Item = Item(2), .Count = 3, .CountMin = 50, .Slot = 1, .Multiplier = 1.5f},
        {.Item = Item(3), .Slot = 2, .Multiplier = 1e30f},
    });
    EXPECT_THAT(Bundles::Simplify(Bundles::Evaluate(bundle)), ElementsAre(Pair(1, 7), Pair(2, 4), Pair(3, INT_MAX)));
}

TEST_F(BundlesTest, DrawsPickThenCountThenMultiplierThenWhatIsNested) {
    const auto* inner = Bundle({{.Item = Item(1), .CountMin = 100, .CountMax = 999}});
    const auto* outer = Bundle({
        {.Item = Item(2), .Weight = 0, .Slot = 5},
        {.Item = Item(3), .CountMin = 100, .CountMax = 999},
        {.Bundle = inner, .CountMin = 2, .CountMax = 4, .Slot = 5, .Index = 8, .MultiplierMin = 1, .MultiplierMax = 9},
    });
    Zarn::Xoshiro128 random(12345);
    const BundleContent tree = Bundles::Evaluate(outer, 1, 1, &random);

    // A second generator with the same seed replays the draws, so the order of the statements
    // below is part of the test. The first Value is the pick within slot 5; the entries without a
    // slot take none.
    Zarn::Xoshiro128 expected(12345);
    expected.Value();
    ASSERT_THAT(tree.BundleContents, SizeIs(2));
    const BundleContent& nested = tree.BundleContents[0];
    EXPECT_EQ(nested.Slot, 5);
    EXPECT_EQ(nested.Index, 8);
    // The upper bound is CountMax plus one, for counts of 2 to 4.
    ASSERT_EQ(std::ssize(nested.BundleContents), expected.Range(2, 5));
    const float multiplier = expected.Range(1.0f, 9.0f);
    for (const BundleContent& node : nested.BundleContents) {
        EXPECT_EQ(node.BundleItem->Count, static_cast<int>(multiplier * expected.Range(100, 1000)));
    }
    EXPECT_EQ(tree.BundleContents[1].BundleItem->Count, expected.Range(100, 1000));
    // Equal next values show that Evaluate drew neither more nor less than the replay.
    EXPECT_EQ(random.Value(), expected.Value());
}

TEST_F(BundlesTest, TheArenaFilterLeavesOutItemsOfLaterArenas) {
    const ArenaRow second{.Index = 2};
    const ArenaRow third{.Index = 3};
    BundleRow* bundle = Bundle({{.Item = Item(3, &third), .Slot = 0}, {.Item = Item(2, &second), .Slot = 1}});
    const auto roll = [&](const ArenaRow* arena) {
        return Bundles::Simplify(Bundles::Evaluate(bundle, 1, 1, nullptr, arena));
    };

    EXPECT_THAT(roll(&second), SizeIs(2));
    bundle->ArenaFilter = true;
    EXPECT_THAT(roll(&second), ElementsAre(Pair(2, 1)));
    EXPECT_THAT(roll(nullptr), SizeIs(2));
}

TEST_F(BundlesTest, RewardListsMultiplyAndTotalInOrder) {
    const auto* gems = Bundle({{.Item = Item(2), .Count = 5}});
    // The two entries of gems give 5 * 2 * 3 * 0.5 = 15 and 5 * 3 * 2 * 0.5 = 15. Cutting 2.5 to 2
    // for each copy would total 27, not 30.
    const Zarn::ArrayCell<BundleReward> reward{
        {gems, 2, 1}, {nullptr, 1, 1}, {Bundle({{}}), 1, 1}, {Bundle({{.Item = Item(1)}}), 1, 4}, {gems, 1, 2}};
    EXPECT_THAT(Bundles::Evaluate(reward, 3, 0.5f), ElementsAre(Pair(2, 30), Pair(1, 6)));
}

TEST_F(BundlesTest, ABundleThatContainsItselfFails) {
    const auto* bundle = Bundle({{}});
    // The row can refer to its bundle only once both exist. The table points at this very row, so
    // the change closes the loop.
    m_contents.back().Bundle = bundle;
    EXPECT_THROW(Bundles::Evaluate(bundle), std::runtime_error);
}

TEST_F(BundlesTest, AnItemHidesWhatLiesBelowIt) {
    BundleContent both = Leaf(1, 2);
    both.BundleContents = {Leaf(9)};
    const BundleContent tree{.BundleContents = {both, {}, Leaf(1, 3)}};
    EXPECT_THAT(Bundles::Simplify(tree), ElementsAre(Pair(1, 5)));
    // Nodes with contents of their own are listed, by their address in the tree; the blank node
    // and the plain leaf are not.
    EXPECT_THAT(Bundles::GetBundleEnumerator(tree), ElementsAre(&tree, &tree.BundleContents[0]));
}

TEST_F(BundlesTest, ChecksAndAppliesSelections) {
    using Selections = std::vector<Protocol::OpenLootBoxStepSelection>;
    // The first step sets no SelectCount: it needs no selection and yields all its options.
    const std::vector<Protocol::BundleSelectionStep> steps{{.Options = {Leaf(1), Leaf(2)}},
                                                           {.Options = {Leaf(3), Leaf(4), Leaf(5)}, .SelectCount = 2}};
    const std::pair<Selections, std::string> cases[] = {
        {Selections(1), "Selection step count 2 does not match to selected count 1"},
        {Selections(2), "Selections are null for step 1"},
        {{{}, {{0}}}, "Wrong amount of selections for step 1. Expected: 2 Actual: 1"},
        {{{}, {{1, 1}}}, "Selections for step 1 contains duplicate values"},
        {{{}, {{0, 3}}}, "Selection 3 for step 1 is out of bounds"},
        {{{}, {{-1, 0}}}, "Selection -1 for step 1 is out of bounds"},
        {{{}, {{2, 0}}}, ""},
    };
    // Shared by all cases. The valid one comes last, so it also shows that an earlier error is
    // cleared.
    std::string error;
    for (const auto& [selections, expected] : cases) {
        EXPECT_EQ(Bundles::ValidateSelections(steps, selections, error), expected.empty());
        EXPECT_EQ(error, expected);
    }
    // Chosen options follow the order of the selection: index 2 gives item 5 before index 0 gives
    // item 3.
    EXPECT_THAT(Bundles::Simplify(Bundles::EvaluateSelections(steps, Selections{{}, {{2, 0}}})),
                ElementsAre(Key(1), Key(2), Key(5), Key(3)));
}
