#include "engine/physics/physics.h"

#include "engine/physics/world_box.h"
#include "engine/scene/object.h"

namespace Physics {
namespace {

// Rules out nearly every collider, cheaply, by the upright box around it. Most do not get past x.
bool MayReach(const BoxCollider& collider, Vec2 center, Vec2 reach) {
    const Mat4& placement = collider.Owner().LocalToWorld();
    const auto overlaps = [&](float right, float up, float position, float gap) {
        const float middle = position + right * collider.m_offset.x + up * collider.m_offset.y;
        const float size = std::abs(right * collider.m_size.x) + std::abs(up * collider.m_size.y);
        return std::abs(middle) <= size * 0.5f + gap;
    };
    return overlaps(placement[0].x, placement[1].x, placement[3].x - center.x, reach.x) &&
           overlaps(placement[0].y, placement[1].y, placement[3].y - center.y, reach.y);
}

// Keeps the first `count` hits in order, and drops the farthest when the buffer is full.
void Insert(std::span<CastHit> hits, size_t& count, const CastHit& hit) {
    const auto place = std::ranges::upper_bound(hits.first(count), hit.Distance, {}, &CastHit::Distance);
    if (place != hits.end()) {
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = hit;
    }
}

} // namespace

int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<CastHit> hits, LayerMask layers) {
    // Rounding must not let the rough test rule out what the exact one would hit.
    constexpr float Slack = 1e-3f;
    direction = Math::Normalized(direction);
    const Vec2 halfPath = direction * (distance * 0.5f);
    const Vec2 center = origin + halfPath;
    const Vec2 reach = glm::abs(halfPath) + (radius + Slack);
    // An unlimited path has no box around it.
    const bool isLimited = std::isfinite(distance);

    size_t count = 0;
    for (BoxCollider* collider : BoxCollider::Enabled()) {
        if ((collider->m_layer & layers) == 0 || (isLimited && !MayReach(*collider, center, reach))) {
            continue;
        }
        if (const auto contact = WorldBox(*collider).Sweep(origin, radius, direction, distance)) {
            Insert(hits, count,
                   {.Collider = collider,
                    .Target = &collider->Owner(),
                    .Point = contact->Point,
                    .Centroid = origin + direction * contact->Distance,
                    .Normal = contact->Normal,
                    .Fraction = distance > 0 ? contact->Distance / distance : 0,
                    .Distance = contact->Distance});
        }
    }
    return static_cast<int>(count);
}

} // namespace Physics
