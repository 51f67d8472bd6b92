#pragma once

#include "base/color.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What markup can say about a character.
struct TextEmphasis {
    std::optional<Color> Tint;
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TextEmphasis&) const = default;
};

// A character to be shown, and the byte offset that it came from.
struct StyledCharacter {
    char32_t Code;
    uint32_t Index;
    TextEmphasis Emphasis;
};

namespace Markup {

// Decodes UTF-8, with U+FFFD for what is malformed. With `readTags` it also follows <b>, <i>, <br> and <color=…>, whose
// value is #rgb, #rgba, #rrggbb, #rrggbbaa or a common name; anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> Parse(std::string_view text, bool readTags);

} // namespace Markup
