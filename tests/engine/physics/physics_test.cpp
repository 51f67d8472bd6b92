/*
 * Checks circle casts against box colliders, first with cases worked out by hand and then with
 * thousands of random ones. The random casts are compared with CreepUpTo, a slow reference that
 * steps towards the box by the distances it gets from NearestOn. Hits land in m_hits, and the
 * number that Cast returns tells how many entries to read.
 */
#include "engine/physics/physics.h"

#include "engine/async/random.h"
#include "support/engine_test.h"

namespace {

constexpr float Radius = 0.15f;

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(Vec2 center, Vec2 size, LayerMask layer = 1) {
        Object& object = Object::Create("Box");
        object.SetPosition(center);
        return object.Add<BoxCollider>(size, layer);
    }

    int Cast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = AllLayers) {
        return Physics::CircleCast(origin, Radius, direction, distance, m_hits, layers);
    }

    std::array<CastHit, 3> m_hits;
};

// The nearest point of the box, by way of the object's own transform.
Vec2 NearestOn(const BoxCollider& box, Vec2 point) {
    // Clamping happens along the box's own axes, so rotation, mirroring and uneven scale need no
    // extra care. A point inside the box is its own nearest point.
    const Vec2 local(box.Owner().ToLocal(Vec3(point, 0)));
    const Rect rect = Rect::Around(box.m_offset, box.m_size);
    return Vec2(box.Owner().ToWorld(Vec3(glm::clamp(local, rect.Min, rect.Max), 0)));
}

// Creeps forward by the gap that is left, which can never overshoot.
std::optional<float> CreepUpTo(const BoxCollider& box, Vec2 origin, Vec2 direction, float distance, float radius) {
    // Needs a direction of length 1. With a face 2 ahead and a radius of 0.15 the first step is
    // 1.85, after which the gap is about 0 and 1.85 is returned. An overlapping start returns 0.
    for (float travelled = 0; travelled <= distance;) {
        const Vec2 center = origin + direction * travelled;
        const float gap = glm::distance(center, NearestOn(box, center)) - radius;
        if (gap < 1e-5f) {
            return travelled;
        }
        travelled += gap;
    }
    return std::nullopt;
}

TEST_F(PhysicsTest, ACircleStopsOneRadiusShortOfAWall) {
    const BoxCollider& wall = Box({10.5f, 0}, {1, 20});
    // The direction's length of 3 does not stretch the cast. The wall's face is at 10.5 - 0.5 =
    // 10, which less the radius makes 9.85, so a cast of 9.8 misses.
    ASSERT_EQ(Cast({0, 0}, {3, 0}, 20), 1);
    EXPECT_EQ(m_hits[0].Target, &wall.Owner());
    EXPECT_FLOAT_EQ(m_hits[0].Distance, 9.85f);
    EXPECT_FLOAT_EQ(m_hits[0].Fraction, 9.85f / 20);
    EXPECT_FLOAT_EQ(m_hits[0].Centroid.x, 9.85f);
    EXPECT_EQ(m_hits[0].Point, Vec2(10, 0));
    EXPECT_EQ(m_hits[0].Normal, Vec2(-1, 0));
    EXPECT_EQ(Cast({0, 0}, {1, 0}, 9.8f), 0);
}

TEST_F(PhysicsTest, AnOverlappingStartGivesTheWayOutWhicheverWayItIsCast) {
    Box({0, 0}, {4, 2});
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 1.1f}, {0, 1}}, {{-1.9f, 0.5f}, {-1, 0}}, {{1, -1}, {0, -1}}, {{2.06f, 1.08f}, {0.6f, 0.8f}}};
    // The box covers -2 to 2 by -1 to 1. The second centre is inside, 0.1 from the left side and
    // 0.5 from the top, so left is the way out. The last is off the corner by (0.06, 0.08), which
    // gives the normal (0.6, 0.8).
    for (const auto& [origin, normal] : cases) {
        for (const Vec2& direction : {normal, -normal}) {
            ASSERT_EQ(Cast(origin, direction, 1), 1);
            EXPECT_EQ(m_hits[0].Fraction, 0);
            EXPECT_EQ(m_hits[0].Centroid, origin);
            EXPECT_LT(glm::distance(m_hits[0].Normal, normal), 1e-4f);
        }
    }
}

TEST_F(PhysicsTest, TheNearestEnabledCollidersOfTheLayersAreFoundWhereTheyAreNow) {
    BoxCollider& far = Box({9, 0}, {1, 1}, 2);
    BoxCollider& near = Box({3, 0}, {1, 1});
    BoxCollider& third = Box({7, 0}, {1, 1});
    BoxCollider& second = Box({5, 0}, {1, 1});
    const auto found = [&](LayerMask layers) {
        std::vector<BoxCollider*> colliders;
        for (const CastHit& hit : std::span(m_hits).first(Cast({0, 0}, {1, 0}, 20, layers))) {
            colliders.push_back(hit.Collider);
        }
        return colliders;
    };
    // The far box at 9 is in reach too but finds no room, as m_hits holds three.
    EXPECT_THAT(found(AllLayers), testing::ElementsAre(&near, &second, &third));
    EXPECT_THAT(found(2), testing::ElementsAre(&far));

    Object& rig = Object::Create("Rig");
    far.Owner().SetParent(&rig);
    rig.SetPosition(Vec2(-8, 0));
    near.SetEnabled(false);
    second.Owner().DestroyNow();
    // The rig's move took far from 9 to 1, which puts it in front of third.
    EXPECT_THAT(found(AllLayers), testing::ElementsAre(&far, &third));
    EXPECT_TRUE(far.Contains({1.5f, 0.5f}));
    EXPECT_FALSE(far.Contains({1.6f, 0}));
}

TEST_F(PhysicsTest, RandomCastsAgreeWithABruteForceReference) {
    BoxCollider& box = Box({0, 0}, {1, 0.6f});
    box.m_offset = {0.2f, -0.1f};
    int corners = 0;
    int misses = 0;
    for (int i = 0; i < 3000; ++i) {
        box.Owner().SetLocalRotation(Math::RotationZ(i % 2 * Random::Range(0.0f, 360.0f)));
        box.Owner().SetLocalScale(Vec3(i % 3 == 0 ? -1.5f : 1, Random::Range(0.5f, 2.0f), 1));
        const Vec2 origin = Random::InsideUnitCircle() * 3.0f;
        const Vec2 direction = Math::Normalized(Random::InsideUnitCircle() * 1.5f - origin);
        const float distance = Random::Range(0.5f, 5.0f);

        // A graze may round either way, so the answer has to lie between those for a larger and a smaller circle.
        const auto early = CreepUpTo(box, origin, direction, distance, Radius + 1e-4f);
        const auto late = CreepUpTo(box, origin, direction, distance, Radius - 1e-4f);
        if (Cast(origin, direction, distance) == 0) {
            ASSERT_FALSE(late) << i;
            ++misses;
            continue;
        }
        const CastHit& hit = m_hits[0];
        ASSERT_TRUE(early) << i;
        ASSERT_GE(hit.Distance, *early) << i;
        ASSERT_LE(hit.Distance, late.value_or(distance)) << i;
        // At distance 0 the centre may be inside the box, where it is its own nearest point and
        // yields no normal.
        if (hit.Distance > 0) {
            const Vec2 point = NearestOn(box, hit.Centroid);
            ASSERT_LT(glm::distance(hit.Point, point), 1e-4f) << i;
            ASSERT_LT(glm::distance(hit.Normal, (hit.Centroid - point) / Radius), 1e-3f) << i;
            // Along the box's axes a face normal has one part near 0. A corner gives two, such as
            // 0.6 and 0.8 with a product of 0.48.
            const Vec3 normal = glm::inverse(box.Owner().Rotation()) * Vec3(hit.Normal, 0);
            corners += std::abs(normal.x * normal.y) > 0.01f;
        }
    }
    EXPECT_GT(corners, 200);
    EXPECT_GT(misses, 200);
}

} // namespace
