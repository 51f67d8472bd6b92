/*
 * Tabulates the running area under a density curve once, at construction, and draws from that
 * density by inversion: a random share of the total area becomes the time at which the running
 * area reaches it. Sample needs SetRandom first, while TransformUnit and Invert work without it.
 */
#include "game/battle/fx/animation_curve_sampler.h"

#include "zarn/core/utils/xoshiro128.h"

#include <stdexcept>

IntegrateFunc::IntegrateFunc(const std::function<float(float)>& func, float from, float to, int steps)
    : m_values{0}, m_from(from), m_to(to) {
    if (steps < 1) {
        throw std::invalid_argument("An integral needs at least one step");
    }
    const float width = (to - from) / steps;
    // Trapezoid rule: entry k is the area up to from + k * width, so the table ends up with steps
    // + 1 entries.
    for (int k = 1; k <= steps; ++k) {
        m_values.push_back(m_values.back() + width * (func(from + (k - 1) * width) + func(from + k * width)) / 2);
    }
}

float IntegrateFunc::Evaluate(float x) const {
    const int steps = static_cast<int>(m_values.size()) - 1;
    const float place = Math::InverseLerp(m_from, m_to, x) * steps;
    const int index = Math::FloorToInt(place);
    // At the upper end the index equals steps, and index + 1 would be past the table.
    return index == steps ? Total() : Math::Lerp(m_values[index], m_values[index + 1], place - index);
}

AnimationCurveSampler::AnimationCurveSampler(Curve curve, int integrationSteps)
    : m_densityCurve(std::move(curve)),
      m_integratedDensity([this](float t) { return m_densityCurve.Evaluate(t); }, MinT(), MaxT(), integrationSteps) {}

float AnimationCurveSampler::Sample() const {
    return Invert(m_random->Single());
}

float AnimationCurveSampler::Invert(float s) const {
    constexpr float Precision = 1e-5f;
    const float wanted = s * m_integratedDensity.Total();
    float low = MinT();
    float high = MaxT();
    // Halving the range works as long as the running area never falls, which needs a curve that is
    // nowhere negative.
    while (true) {
        const float middle = (low + high) / 2;
        const float area = m_integratedDensity.Evaluate(middle);
        // Far from zero, neighbouring floats are further apart than the precision.
        if (high - low <= Precision || middle == low || middle == high || area == wanted) {
            return middle;
        }
        (area > wanted ? high : low) = middle;
    }
}
