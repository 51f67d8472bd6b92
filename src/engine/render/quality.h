#pragma once

#include <algorithm>

// How much the engine spends on what costs most to draw. The game sets it from the player's settings.
namespace Quality {

enum Level { Low = 0, Medium = 1, High = 2 };

inline int level = High;

inline void SetLevel(int value) {
    level = std::clamp(value, int{Low}, int{High});
}
inline int GetLevel() {
    return level;
}

// The share of the particles that an emitter asks for that it makes.
inline float ParticleShare() {
    constexpr float Shares[] = {0.25f, 0.5f, 1};
    return Shares[level];
}

// How many times further apart a trail lays down its points.
inline float TrailSpacing() {
    constexpr float Spacings[] = {3, 1.5f, 1};
    return Spacings[level];
}

// How much larger than shown the atlas draws its art, up to a size, so that it stays sharp while scaled up.
inline float Oversampling() {
    constexpr float Factors[] = {1, 1.25f, 1.55f};
    return Factors[level];
}

} // namespace Quality
