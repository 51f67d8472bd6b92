/*
 * Draws every number from one shared generator, so a seed fixes what follows only for the same
 * order of calls.
 */
#include "engine/async/random.h"

#include <random>

namespace Random {
namespace {

std::mt19937 generator{std::random_device()()};

} // namespace

void Seed(uint32_t seed) {
    generator.seed(seed);
}

float Value() {
    // The upper 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds
    // up to 1.
    return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

float Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

int Range(int first, int end) {
    // The distribution includes both of its bounds, hence `end - 1`.
    return end > first ? std::uniform_int_distribution(first, end - 1)(generator) : first;
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5, which is a
    // quarter of the circle.
    const float radius = std::sqrt(Value());
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

} // namespace Random
