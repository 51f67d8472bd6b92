/*
 * Turns linear progress into eased progress. Out and InOut curves are mostly built from the
 * matching In curve, which Backwards turns around and BothEnds joins to its own mirror image; both
 * call Eased again, one level deep.
 */
#include "engine/animation/ease.h"

#include "base/math.h"

namespace {

// A fall and three ever smaller hops, all arcs of one parabola.
float Bounce(float t) {
    const float x = t * 2.75f;
    // Equals 1 at both ends of a hop and 1 - height at its peak: for 1.5 and 1/4, x = 1 and x = 2
    // give 1, and x = 1.5 gives 0.75.
    const auto hop = [x](float peak, float height) { return 1 - height + (x - peak) * (x - peak); };
    if (x < 1) {
        return hop(0, 1);
    }
    if (x < 2) {
        return hop(1.5f, 1.0f / 4);
    }
    return x < 2.5f ? hop(2.25f, 1.0f / 16) : hop(2.625f, 1.0f / 64);
}

float Backwards(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

float BothEnds(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    // Makes the ends exact despite rounding, and is the only way that Step reaches 1.
    if (t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Math::Pi / 2);
    case Ease::OutSine: return Backwards(Ease::InSine, t);
    case Ease::InOutSine: return BothEnds(Ease::InSine, t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return Backwards(Ease::InQuad, t);
    case Ease::InOutQuad: return BothEnds(Ease::InQuad, t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return Backwards(Ease::InCubic, t);
    case Ease::InOutCubic: return BothEnds(Ease::InCubic, t);
    case Ease::OutCirc: return std::sqrt(t * (2 - t));
    case Ease::InBack: return t * t * (t + Overshoot * (t - 1));
    case Ease::OutBack: return Backwards(Ease::InBack, t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * Math::Pi);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
    }
    return t;
}
