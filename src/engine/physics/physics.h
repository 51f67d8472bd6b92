#pragma once

#include "engine/physics/box_collider.h"

#include <span>

// The pointers hold until the frame is over, even if the collider is destroyed meanwhile.
struct CastHit {
    BoxCollider* Collider = nullptr;
    Object* Target = nullptr;
    // On the box's outline.
    Vec2 Point;
    // The circle's centre at the moment of touching.
    Vec2 Centroid;
    Vec2 Normal;
    // Of the cast's distance.
    float Fraction = 0;
    float Distance = 0;
};

// Questions about the enabled colliders as they are placed at this moment. Nothing is simulated or allocated.
namespace Physics {

// Sweeps a circle from `origin` and fills `hits` with the nearest colliders in its way, nearest first. Returns how many
// it filled. One that the circle overlaps from the start has fraction 0 and the normal that leads out of it.
int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<CastHit> hits,
               LayerMask layers = AllLayers);

} // namespace Physics
