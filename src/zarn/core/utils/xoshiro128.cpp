/*
 * Produces random numbers from four words of state. SplitMix mixes the seed that fills the first
 * two, Next advances all four, and each range scales a single draw to its width. An added, dropped
 * or reordered draw therefore changes what later calls get from the same seed.
 */
#include "zarn/core/utils/xoshiro128.h"

#include "base/date_time.h"

#include <bit>

namespace Zarn {

Xoshiro128& Xoshiro128::Default() {
    thread_local Xoshiro128 generator(static_cast<std::uint32_t>(Clock::UtcNow().Ticks));
    return generator;
}

int Xoshiro128::Range(int minInclusive, int maxExclusive) {
    const auto min = static_cast<std::uint32_t>(minInclusive);
    const auto width = static_cast<std::int32_t>(static_cast<std::uint32_t>(maxExclusive) - min);
    // The high half of draw times width stays below a positive width: a draw of 0x80000000 and a
    // width of 10 give 5. An empty range gives its minimum.
    const std::uint64_t scaled = Next() * static_cast<std::uint64_t>(width);
    return static_cast<int>(min + static_cast<std::uint32_t>(scaled >> 32));
}

std::uint32_t Xoshiro128::Range(std::uint32_t minInclusive, std::uint32_t maxExclusive) {
    const std::uint64_t width = maxExclusive - minInclusive;
    return minInclusive + static_cast<std::uint32_t>(Next() * width >> 32);
}

float Xoshiro128::Range(float minInclusive, float maxInclusive) {
    return (maxInclusive - minInclusive) * Single() + minInclusive;
}

std::uint64_t Xoshiro128::SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

std::uint32_t Xoshiro128::Next() {
    // Taken before the state advances. The steps below build on each other's results, so their
    // order matters as well.
    const std::uint32_t result = m_s0 + m_s3;
    const std::uint32_t shifted = m_s1 << 9;
    m_s2 ^= m_s0;
    m_s3 ^= m_s1;
    m_s1 ^= m_s2;
    m_s0 ^= m_s3;
    m_s2 ^= shifted;
    m_s3 = std::rotl(m_s3, 11);
    return result;
}

} // namespace Zarn
