/*
 * Finds the segment that t falls in and runs a Catmull-Rom curve through the four points around
 * it.
 */
#include "engine/animation/spline.h"

#include <glm/gtx/spline.hpp>

Vec3 Spline::PositionAt(float t) const {
    const int count = static_cast<int>(Points.size());
    if (count == 0) {
        return Vec3(0);
    }
    const float place = Closed ? glm::fract(t) * count : Math::Clamp01(t) * (count - 1);
    const int segment = Math::FloorToInt(place);
    const auto point = [&](int offset) {
        const int index = segment + offset;
        // Adding count keeps the remainder from going negative: of 4 points, index -1 becomes 3.
        return Points[Closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    return glm::catmullRom(point(-1), point(0), point(1), point(2), place - segment);
}
