#pragma once

#include "score.h"

#include <array>
#include <vector>

constexpr int SampleRate = 44100;

// The left and right sample of one instant.
using Frame = std::array<float, 2>;

// The same score always gives the same samples, all within -1..1. A loop joins its own start without a seam; any other
// sound starts and ends in silence.
std::vector<Frame> Synthesise(const Score& score);
