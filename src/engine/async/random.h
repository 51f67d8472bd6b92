#pragma once

#include "base/math.h"

#include <cstdint>

// The main thread's ordinary random numbers, for chance rolls and decoration.
namespace Random {

void Seed(uint32_t seed);

// From 0 up to, but not including, 1.
float Value();
float Range(float min, float max);
// `end` is left out; an empty range gives `first`.
int Range(int first, int end);
Vec2 InsideUnitCircle();

} // namespace Random
