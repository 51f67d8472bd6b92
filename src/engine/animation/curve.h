#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/animation/ease.h"

#include <vector>

template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    // How the value gets here from the key before.
    Ease Approach = Ease::Linear;
};

// A value over time, given by keys in order of time: {{0, 0}, {0.3f, 1, Ease::OutBack}}. It stays level before the
// first key and after the last, and without keys it is 0, or white.
template <class T>
class Keyframes {
public:
    Keyframes() = default;
    Keyframes(std::initializer_list<Keyframe<T>> keys) : m_keys(keys) {}
    explicit Keyframes(std::vector<Keyframe<T>> keys) : m_keys(std::move(keys)) {}

    static Keyframes Constant(T value) { return {Keyframe<T>{0, value}}; }
    // Over the times 0 to 1.
    static Keyframes Between(T from, T to, Ease ease = Ease::Linear) { return {{0, from}, {1, to, ease}}; }

    bool IsEmpty() const { return m_keys.empty(); }
    float StartTime() const { return IsEmpty() ? 0 : m_keys.front().Time; }
    float EndTime() const { return IsEmpty() ? 0 : m_keys.back().Time; }

    T Evaluate(float time) const {
        if (IsEmpty()) {
            return T{};
        }
        if (time < m_keys.front().Time) {
            return m_keys.front().Value;
        }
        for (size_t i = 1; i < m_keys.size(); ++i) {
            const Keyframe<T>& from = m_keys[i - 1];
            const Keyframe<T>& to = m_keys[i];
            if (time < to.Time) {
                const float progress = Eased(to.Approach, (time - from.Time) / (to.Time - from.Time));
                return Math::LerpUnclamped(from.Value, to.Value, progress);
            }
        }
        return m_keys.back().Value;
    }

private:
    std::vector<Keyframe<T>> m_keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;
