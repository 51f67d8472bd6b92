#pragma once

#include "engine/physics/box_collider.h"

// What the battle's colliders are.
namespace BattleLayer {

inline constexpr LayerMask Blocks = 1 << 0;
inline constexpr LayerMask Walls = 1 << 1;
inline constexpr LayerMask Bottom = 1 << 2;
inline constexpr LayerMask Failsafe = 1 << 3;
inline constexpr LayerMask Pointer = 1 << 4;
// All that a projectile can strike.
inline constexpr LayerMask Solid = Blocks | Walls | Bottom;

} // namespace BattleLayer

// The sorting orders of the battle, from back to front.
namespace BattleOrder {

inline constexpr int Ground = -100;
inline constexpr int Decals = -50;
inline constexpr int Scenery = -20;
inline constexpr int Blocks = 0;
inline constexpr int Aim = 10;
inline constexpr int Projectiles = 20;
inline constexpr int Hero = 30;
inline constexpr int Effects = 40;
inline constexpr int Clouds = 50;
inline constexpr int Numbers = 60;
inline constexpr int Dimming = 900;

} // namespace BattleOrder
