/*
 * Checks that a lower quality picks smaller atlas sizes for the same request.
 */
#include "engine/render/atlas.h"
#include "engine/render/quality.h"

#include <gtest/gtest.h>

namespace {

TEST(QualityTest, TheAtlasDrawsSmallerAtALowerQuality) {
    std::vector<int> buckets;
    for (const int level : {Quality::Low, Quality::Medium, Quality::High}) {
        Quality::SetLevel(level);
        buckets.push_back(Atlas::Bucket(100));
    }
    // A level out of range ends up as the highest, which also leaves the global setting there.
    Quality::SetLevel(7);
    EXPECT_EQ(Quality::GetLevel(), Quality::High);
    EXPECT_GE(buckets[0], 100);
    EXPECT_LT(buckets[0], buckets[1]);
    EXPECT_LT(buckets[1], buckets[2]);
}

} // namespace
