#pragma once

#include "engine/physics/box_collider.h"
#include "zarn/core/singleton_behaviour.h"

// Marks the collider along the bottom edge, where projectiles come back to the hero.
class GameAreaBottom : public Component {};

// The bounds beyond which a projectile counts as lost.
class PlayArea : public SingletonBehaviour<PlayArea> {
public:
    Ref<BoxCollider> m_failsafe;

    bool IsInside(Vec2 position) const { return m_failsafe->Contains(position); }
};
