/*
 * Meets a point or a moving circle with a rotated, offset box. The constructor reduces the
 * collider's placement to a centre, a unit right axis and half sizes, and queries turn their input
 * into that frame, where the box is an interval on each axis. Sweep answers a circle that already
 * touches with distance 0; otherwise DistanceToTouch finds how far it travels. ContactAt works out
 * point and normal in the frame and turns them back to world space.
 */
#include "engine/physics/world_box.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"

WorldBox::WorldBox(const BoxCollider& collider) {
    const Mat4& placement = collider.Owner().LocalToWorld();
    const Vec2 right(placement[0]);
    const Vec2 up(placement[1]);
    const Vec2 scale(glm::length(right), glm::length(up));
    m_center = Vec2(placement[3]) + right * collider.m_offset.x + up * collider.m_offset.y;
    // A width scaled to zero leaves no axis to normalise, and dividing by it would spread NaN
    // through the frame.
    m_right = scale.x > 0 ? right / scale.x : Vec2(1, 0);
    m_half = glm::abs(collider.m_size) * scale * 0.5f;
}

bool WorldBox::Contains(Vec2 point) const {
    const Vec2 local = ToFrame(point - m_center);
    return Nearest(local) == local;
}

std::optional<WorldBox::Contact> WorldBox::Sweep(Vec2 origin, float radius, Vec2 direction, float maxDistance) const {
    const Vec2 start = ToFrame(origin - m_center);
    if (glm::distance(start, Nearest(start)) <= radius) {
        return ContactAt(start, 0);
    }
    const Vec2 heading = ToFrame(direction);
    const std::optional<float> distance = DistanceToTouch(start, radius, heading);
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    return ContactAt(start + heading * *distance, *distance);
}

Vec2 WorldBox::ToFrame(Vec2 vector) const {
    return {vector.x * m_right.x + vector.y * m_right.y, vector.y * m_right.x - vector.x * m_right.y};
}

Vec2 WorldBox::FromFrame(Vec2 vector) const {
    return {vector.x * m_right.x - vector.y * m_right.y, vector.x * m_right.y + vector.y * m_right.x};
}

// The circle's centre is a ray against the box grown by the radius, whose corners are quarter circles.
std::optional<float> WorldBox::DistanceToTouch(Vec2 start, float radius, Vec2 heading) const {
    // Starting at 0 rules out a box that lies behind. With half size 1, radius 0.5, start -3 and
    // heading 1, the axis is entered at 1.5 and left at 4.5.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = m_half[axis] + radius;
        if (heading[axis] != 0) {
            const float side = std::copysign(reach, heading[axis]);
            enter = std::max(enter, (-side - start[axis]) / heading[axis]);
            leave = std::min(leave, (side - start[axis]) / heading[axis]);
        } else if (std::abs(start[axis]) > reach) {
            return std::nullopt;
        }
    }
    if (enter > leave) {
        return std::nullopt;
    }

    const Vec2 entry = start + heading * enter;
    if (radius == 0 || std::abs(entry.x) <= m_half.x || std::abs(entry.y) <= m_half.y) {
        return enter;
    }
    // The entry lies in the square off a corner, so the circle around the corner decides. With
    // radius 5, toCorner (5, -3) and heading (1, 0), ahead is 5 and aside 3: the touch comes 5 - 4
    // = 1 after `enter`.
    const Vec2 toCorner = Nearest(entry) - entry;
    const float ahead = glm::dot(toCorner, heading);
    const float aside = toCorner.x * heading.y - toCorner.y * heading.x;
    if (ahead <= 0 || std::abs(aside) > radius) {
        return std::nullopt;
    }
    return std::max(enter + ahead - std::sqrt(radius * radius - aside * aside), 0.0f);
}

WorldBox::Contact WorldBox::ContactAt(Vec2 center, float distance) const {
    Vec2 point = Nearest(center);
    Vec2 normal = Math::Normalized(center - point);
    if (normal == Vec2(0)) {
        // The centre is inside, so the way out is through the nearest side.
        const Vec2 depth = m_half - glm::abs(center);
        // Half sizes (2, 1) and a centre at (1.5, 0.2) give depths 0.5 and 0.8, so the normal is
        // (1, 0) and the point (2, 0.2).
        const int axis = depth.x < depth.y ? 0 : 1;
        normal[axis] = std::copysign(1.0f, center[axis]);
        point[axis] = normal[axis] * m_half[axis];
    }
    return {distance, m_center + FromFrame(point), FromFrame(normal)};
}
