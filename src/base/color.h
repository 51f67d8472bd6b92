/*
 * Holds a colour as four floats whose arithmetic works channel by channel, alpha included, without
 * clamping, so results may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Channels from 0 to 1, alpha not premultiplied. White unless said otherwise.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // 0xffa500 gives 1, 165 / 255 = 0.647 and 0. Bits above the lowest 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Takes "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the names of the basic colours.
    static std::optional<Color> Parse(std::string_view text);
    // "RRGGBBAA"
    std::string ToHex() const;

    // Replaces the alpha instead of scaling it.
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    // Alpha is subtracted too: White() - Black() has alpha 0.
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Fades as well as darkens: opaque white times 0.5 has alpha 0.5.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};
