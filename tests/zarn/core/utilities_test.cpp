/*
 * Pins down the small helpers: the random generator and the picks built on it, partitions, the
 * circular buffer, ranking and date snapping. The random tests fix both the values and the number
 * of draws, since one extra draw would shift every later result from the same seed. CountDraws
 * measures this by comparing two generators that start alike.
 */
#include "zarn/core/utils/circular_buffer.h"
#include "zarn/core/utils/date_extensions.h"
#include "zarn/core/utils/linq_extensions.h"
#include "zarn/core/utils/math_utils.h"
#include "zarn/core/utils/random_picks.h"

#include <gmock/gmock.h>

namespace {

using namespace Zarn;
using testing::ElementsAre;

// How many values `work` takes from the generator.
int CountDraws(const std::function<void(Xoshiro128&)>& work) {
    Xoshiro128 used(7);
    Xoshiro128 fresh(7);
    work(used);
    int draws = 0;
    // Takes one value after the work, then advances the untouched generator until it gives the
    // same one. After four draws `next` is the fifth value, so four misses are counted.
    for (const uint32_t next = used.Value(); fresh.Value() != next;) {
        ++draws;
    }
    return draws;
}

TEST(Xoshiro128, GivesTheKnownSequences) {
    const auto firstThree = [](Xoshiro128 random) {
        return std::array{random.Value(), random.Value(), random.Value()};
    };
    EXPECT_THAT(firstThree(Xoshiro128(0)), ElementsAre(2137930541u, 2271991444u, 3471654115u));
    EXPECT_THAT(firstThree(Xoshiro128(12345)), ElementsAre(3210679628u, 4205290160u, 3654236121u));
    // The seed is 64 bits wide: -1 converts to UINT64_MAX, not to UINT32_MAX.
    EXPECT_EQ(firstThree(Xoshiro128(-1)), firstThree(Xoshiro128(UINT64_MAX)));
    EXPECT_NE(firstThree(Xoshiro128(-1)), firstThree(Xoshiro128(UINT32_MAX)));

    // These agree with scaling the first value, 2137930541, by 2^32 to about 0.49778: of a width
    // of 100 that is 49, giving -50 + 49 = -1, and 1 + 2 * 0.49778 is about 1.99555. The upper
    // bound of an integer range is excluded.
    EXPECT_EQ(Xoshiro128(0).Range(-50, 50), -1);
    EXPECT_EQ(Xoshiro128(0).Range(0u, UINT32_MAX), 2137930540u);
    EXPECT_FLOAT_EQ(Xoshiro128(0).Range(1.0f, 3.0f), 1.9955515f);

    std::vector values{0, 1, 2, 3, 4, 5, 6};
    Xoshiro128 random(12345);
    Extensions::Shuffle(values, random);
    EXPECT_THAT(values, ElementsAre(5, 6, 1, 3, 4, 0, 2));
}

TEST(RandomPicks, TakeAFixedNumberOfDraws) {
    const std::vector five{1, 2, 3, 4, 5};
    const auto weight = [](int value) { return value; };
    // An empty range returns its bound but still uses up a draw.
    EXPECT_EQ(CountDraws([](Xoshiro128& random) { EXPECT_EQ(random.Range(5, 5), 5); }), 1);
    // Costs size - 1 draws whatever number is asked for, even 0.
    EXPECT_EQ(CountDraws([&](Xoshiro128& random) { Extensions::TakeRandom(five, 0, random); }), 4);
    EXPECT_EQ(CountDraws([&](Xoshiro128& random) { Extensions::GetWeightedRandom(five, random, weight); }), 1);
    // A lone element is returned without a draw, and its weight of 0 does not throw.
    EXPECT_EQ(CountDraws([&](Xoshiro128& random) { Extensions::GetWeightedRandom(std::array{0}, random, weight); }), 0);
    EXPECT_EQ(CountDraws([](Xoshiro128& random) { Extensions::GetRandomExcept(std::array{1, 2}, 1, random); }), 1);
    // Only 1 + 1 is possible, yet a draw is taken; a single part, below, takes none.
    EXPECT_EQ(CountDraws([](Xoshiro128& random) { MathUtils::PartitionRandom(2, 2, random); }), 1);
    EXPECT_EQ(CountDraws([](Xoshiro128& random) { MathUtils::PartitionRandom(5, 1, random); }), 0);
}

TEST(RandomPicks, ReachAllThatMayBePickedAndNothingElse) {
    const std::vector list{0, 1, 2, 3};
    Xoshiro128 random(1);
    std::set<int> others;
    std::set<int> odd;
    for (int i = 0; i < 100; ++i) {
        others.insert(Extensions::GetRandomExcept(list, 1, random));
        // The weights are 0, 1, 0, 1, so the even values must never come up.
        odd.insert(Extensions::GetWeightedRandom(list, random, [](int value) { return value % 2; }));
    }
    EXPECT_THAT(others, ElementsAre(0, 2, 3));
    EXPECT_THAT(odd, ElementsAre(1, 3));
    // Asking for more than there is gives each element once rather than failing.
    EXPECT_THAT(Extensions::TakeRandom(list, 9, random), testing::UnorderedElementsAreArray(list));

    EXPECT_EQ(Extensions::TryGetRandom(std::vector<int>()), std::nullopt);
    EXPECT_THROW(Extensions::GetRandom(std::vector<int>(), random), std::invalid_argument);
    EXPECT_THROW(Extensions::GetRandomExcept(std::array{1}, 1), std::invalid_argument);
    // With several elements and a total weight of zero there is nothing to pick, so it throws,
    // unlike the lone element above.
    EXPECT_THROW(Extensions::GetWeightedRandom(list, random, [](int) { return 0; }), std::out_of_range);
}

TEST(MathUtils, PartitionsAddUpAndAlwaysEnd) {
    // 10 / 4 is 2 with 2 left over, and the first two parts take one each.
    EXPECT_THAT(MathUtils::PartitionUniform(10, 4), ElementsAre(3, 3, 2, 2));
    EXPECT_THAT(MathUtils::PartitionUniform(3, 0), ElementsAre());

    Xoshiro128 random(1);
    for (int count = 1; count < 8; ++count) {
        for (int parts = 1; parts <= count; ++parts) {
            const std::vector<int> sizes = MathUtils::PartitionRandom(count, parts, random);
            // Covers each pair with parts up to count, where every part can get at least 1. Three
            // parts of 2 would need an empty one, so that throws below.
            EXPECT_THAT(sizes, testing::AllOf(testing::SizeIs(parts), testing::Each(testing::Gt(0))));
            EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), count);
        }
    }
    EXPECT_THROW(MathUtils::PartitionRandom(2, 3, random), std::runtime_error);
}

TEST(CircularBuffer, OverwritesTheFarEndWhenFull) {
    CircularBuffer<int> buffer(3, {1, 2});
    buffer.PushBack(3);
    buffer.PushBack(4);
    // The third push filled the buffer, so pushing 4 at the back dropped the 1 at the front.
    EXPECT_THAT(buffer.ToArray(), ElementsAre(2, 3, 4));
    buffer.PushFront(0);
    // Pushing at the front drops from the back instead, here the 4.
    EXPECT_THAT(std::vector(buffer.begin(), buffer.end()), ElementsAre(0, 2, 3));
    buffer.PopFront();
    buffer.PopBack();
    EXPECT_EQ(std::pair(buffer.Front(), buffer.Back()), std::pair(2, 2));
    // The index is checked against the number of elements, now 1, not against the capacity of 3.
    EXPECT_THROW(buffer[1], std::out_of_range);
    buffer.Clear();
    EXPECT_THROW(buffer.PopBack(), std::logic_error);
    EXPECT_THROW(CircularBuffer<int>(1, {1, 2}), std::invalid_argument);
}

TEST(LinqExtensions, RankAndDeduplicateInOrder) {
    const std::vector scores{9, 9, 7, 9};
    // Equal neighbours share a rank and the next value skips ahead, so 7 is third. The last 9 is
    // not next to the others and gets rank 4, so equal values must be adjacent to share a rank.
    EXPECT_THAT(LinqExtensions::SelectRank(scores, std::identity(), [](int, int rank) { return rank; }),
                ElementsAre(1, 1, 3, 4));
    // The keys are 0, 1, 0, 1; the first element of each key stays.
    EXPECT_THAT(LinqExtensions::DistinctBy(std::vector{4, 7, 2, 5}, [](int n) { return n % 2; }), ElementsAre(4, 7));
    EXPECT_TRUE(LinqExtensions::AnyIntersect(scores, std::set{1, 7}));
    EXPECT_FALSE(LinqExtensions::AnyIntersect(scores, std::set{1}));
}

TEST(DateExtensions, SnapToTheGrid) {
    using namespace DateExtensions;
    const auto at = [](int minute) { return *DateTime::From(2026, 3, 11, 10, minute); };
    const TimeSpan quarter = TimeSpan::FromMinutes(15);
    EXPECT_EQ(Floor(at(17), quarter), at(15));
    EXPECT_EQ(Ceil(at(15), quarter), at(15));
    EXPECT_EQ(Ceil(at(16), quarter), at(30));
    // Always moves on to the next step, even from a time on the grid, where Ceil stays put.
    EXPECT_EQ(NextFloor(at(15), quarter), at(30));
    EXPECT_EQ(Round(at(5) - TimeSpan{1}, TimeSpan::FromMinutes(10)), at(10));
    // A zero interval leaves the time unchanged.
    EXPECT_EQ(Floor(at(17), TimeSpan()), at(17));
    EXPECT_EQ(StartOfWeek(at(0), 1), DateTime::From(2026, 3, 9));
    // 11 March 2026 is a Wednesday. Day 4 is Thursday, and the one on the 12th is still ahead, so
    // the week began on the 5th.
    EXPECT_EQ(StartOfWeek(at(0), 4), DateTime::From(2026, 3, 5));
    // (15 - 10) / (30 - 10) = 0.25. Times past the end are clamped to 1, and equal ends give 0
    // instead of dividing by zero.
    EXPECT_EQ(InverseLerp(at(10), at(30), at(15)), 0.25f);
    EXPECT_EQ(InverseLerp(at(10), at(30), at(45)), 1);
    EXPECT_EQ(InverseLerp(at(10), at(10), at(45)), 0);
}

} // namespace
