/*
 * Keeps the game, unscaled and fixed clocks in one state. BeginFrame moves the first two on, and
 * each step granted by TakeFixedStep brings the fixed clock closer to game time.
 */
#include "engine/async/time.h"

#include <algorithm>

namespace Time {
namespace {

struct {
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    double FixedNow = 0;
    int64_t FrameCount = 0;
} state;

} // namespace

float Delta() {
    return state.Delta;
}

float UnscaledDelta() {
    return state.UnscaledDelta;
}

double Now() {
    return state.Now;
}

double UnscaledNow() {
    return state.UnscaledNow;
}

int64_t FrameCount() {
    return state.FrameCount;
}

float Scale() {
    return state.Scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which halts game time while unscaled time goes on.
    state.Scale = std::max(scale, 0.0f);
}

void BeginFrame(float seconds) {
    state.UnscaledDelta = seconds;
    // The limit applies before the scale: a frame of 0.5 seconds at scale 2 gives about 0.67, not
    // 1.
    state.Delta = std::min(seconds, MaxDelta) * state.Scale;
    state.UnscaledNow += state.UnscaledDelta;
    state.Now += state.Delta;
    ++state.FrameCount;
}

bool TakeFixedStep() {
    // What is left over carries to later frames: 0.05 seconds of game time allow two steps and
    // leave 0.01.
    if (state.FixedNow + FixedDelta > state.Now) {
        return false;
    }
    state.FixedNow += FixedDelta;
    return true;
}

void Reset() {
    state = {};
}

} // namespace Time
