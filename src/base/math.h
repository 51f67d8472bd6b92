#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // (0, 0) is the lower left corner and (1, 1) the upper right one.
    Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Overlaps(const Rect& other) const {
        return other.Max.x > Min.x && other.Min.x < Max.x && other.Max.y > Min.y && other.Min.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f;

// Truncates toward zero. What does not fit gives the nearest end of the range, and NaN gives 0.
template <std::integral Int = int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

inline int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

// Halves go to the even neighbour.
inline int RoundToEven(double value) {
    return Saturate(std::nearbyint(value));
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the ends, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// One step of a critically damped spring. `velocity` carries its state from step to step.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    const float remaining = (offset + drift) * decay;
    if (remaining * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + remaining;
}

// The zero vector when there is no direction to speak of.
template <class Vec>
Vec Normalized(Vec vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec(0);
}

// Counter-clockwise in the plane of the screen.
inline Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

// Degrees counter-clockwise from +x.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace Math
