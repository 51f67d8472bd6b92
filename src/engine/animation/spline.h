#pragma once

#include "base/math.h"

#include <vector>

// A smooth path through points, taking the same time from each to the next.
struct Spline {
    std::vector<Vec3> Points;
    bool Closed = false;

    // From 0 to 1. Beyond that a closed path goes round again, and an open one stays at its end.
    Vec3 PositionAt(float t) const;
};
