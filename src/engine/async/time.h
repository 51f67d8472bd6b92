#pragma once

#include <cstdint>

// The frame loop's time, in seconds. Game time follows the time scale; unscaled time does not.
namespace Time {

inline constexpr float FixedDelta = 0.02f;
// A longer frame counts as this long in game time, so that a stall does not teleport anything.
inline constexpr float MaxDelta = 1.0f / 3;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
int64_t FrameCount();

// A new scale holds from the next frame.
float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(float seconds);
// Whether another fixed step is due in this frame; if so, it is counted as taken.
bool TakeFixedStep();
void Reset();

} // namespace Time
