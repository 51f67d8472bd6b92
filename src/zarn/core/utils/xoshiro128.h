#pragma once

#include <concepts>
#include <cstdint>

namespace Zarn {

// The xoshiro128+ generator. Levels and rewards are rebuilt from seeds, so every draw is the same on every device.
class Xoshiro128 {
public:
    // A signed seed is sign-extended.
    explicit Xoshiro128(std::integral auto seed) {
        const std::uint64_t mixed = SplitMix(static_cast<std::uint64_t>(seed));
        m_s0 = static_cast<std::uint32_t>(mixed >> 32);
        m_s1 = static_cast<std::uint32_t>(mixed);
    }

    // The calling thread's generator, seeded from the clock.
    static Xoshiro128& Default();

    std::uint32_t Value() { return Next(); }
    // In [0, 1]: rounding to float takes the 128 largest values to exactly 1.
    float Single() { return static_cast<float>(Next() * 0x1p-32); }

    // Each takes exactly one draw, even from an empty range.
    int Range(int minInclusive, int maxExclusive);
    std::uint32_t Range(std::uint32_t minInclusive, std::uint32_t maxExclusive);
    float Range(float minInclusive, float maxInclusive);

private:
    static std::uint64_t SplitMix(std::uint64_t value);
    std::uint32_t Next();

    std::uint32_t m_s0;
    std::uint32_t m_s1;
    // Independent of the seed. Changing them would change every seeded level.
    std::uint32_t m_s2 = 0x678D6CC7;
    std::uint32_t m_s3 = 0x9D4D92F4;
};

} // namespace Zarn
