/*
 * Converts colours from and to text. Parse reads hex digits after a "#" and looks up other text
 * among exact lower-case names. ToHex writes no "#", so its result needs one before Parse accepts
 * it.
 */
#include "base/color.h"

#include "base/math.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace {

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff},   {"cyan", 0x00ffff}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // "F80" has width 1 and count 3, "FF8000" width 2 and count 3. Five or seven digits leave a
    // remainder and are refused.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    const size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) {
        return std::nullopt;
    }
    // Alpha stays 1 when only three channels are given.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Dividing by 15 makes "F" equal "FF", and "8" equal "88".
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    for (const auto& [name, rgb] : NamedColors) {
        if (name == text) {
            return Hex(rgb);
        }
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return Math::RoundToEven(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}
