#pragma once

#include "base/math.h"

#include <optional>

class BoxCollider;

// Where a collider is right now, and the geometry of meeting it. Everything passed in and out is in world space.
class WorldBox {
public:
    struct Contact {
        float Distance;
        Vec2 Point;
        Vec2 Normal;
    };

    explicit WorldBox(const BoxCollider& collider);

    bool Contains(Vec2 point) const;
    // Where a circle that travels along the unit vector `direction` first touches the box.
    std::optional<Contact> Sweep(Vec2 origin, float radius, Vec2 direction, float maxDistance) const;

private:
    // The box's own frame has its centre at the origin and its sides along the axes, and is not scaled.
    Vec2 ToFrame(Vec2 vector) const;
    Vec2 FromFrame(Vec2 vector) const;
    Vec2 Nearest(Vec2 framePoint) const { return glm::clamp(framePoint, -m_half, m_half); }
    std::optional<float> DistanceToTouch(Vec2 start, float radius, Vec2 heading) const;
    Contact ContactAt(Vec2 center, float distance) const;

    Vec2 m_center;
    Vec2 m_right;
    Vec2 m_half;
};
