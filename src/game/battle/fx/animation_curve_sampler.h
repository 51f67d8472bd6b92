#pragma once

#include "base/ptr.h"
#include "engine/animation/curve.h"

#include <functional>
#include <vector>

namespace Zarn {
class Xoshiro128;
}

// The running integral of a function, as a table.
class IntegrateFunc {
public:
    // Throws std::invalid_argument for fewer steps than one.
    IntegrateFunc(const std::function<float(float)>& func, float from, float to, int steps);

    float Total() const { return m_values.back(); }
    // From the lower end up to `x`.
    float Evaluate(float x) const;

private:
    std::vector<float> m_values;
    float m_from;
    float m_to;
};

// Draws values whose density follows a curve.
class AnimationCurveSampler {
public:
    AnimationCurveSampler(Curve curve, int integrationSteps);

    // Sample needs one, and does not own it.
    void SetRandom(Zarn::Xoshiro128& random) { m_random = &random; }

    float MinT() const { return m_densityCurve.StartTime(); }
    float MaxT() const { return m_densityCurve.EndTime(); }

    float Sample() const;
    float TransformUnit(float unitValue) const { return Invert(unitValue); }
    // The time below which lies the share `s` of the area under the curve.
    float Invert(float s) const;

private:
    Curve m_densityCurve;
    IntegrateFunc m_integratedDensity;
    Ptr<Zarn::Xoshiro128> m_random;
};
