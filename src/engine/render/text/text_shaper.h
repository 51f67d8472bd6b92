#pragma once

#include "engine/render/text/markup.h"

#include <span>
#include <vector>

// A glyph with its font chosen and its spacing worked out. Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    // The first character of the cluster that it belongs to.
    StyledCharacter Character;
    uint8_t FontIndex;
    uint16_t Id;
    float Advance;
    float OffsetX;
    float OffsetY;
    // Lines break and carets stand only in front of such a glyph.
    bool StartsCluster;
    bool RightToLeft;

    bool IsLineFeed() const { return Character.Code == '\n'; }
    // A blank that a line may break at.
    bool IsSpace() const {
        const char32_t code = Character.Code;
        return (code <= ' ' && code != '\n') || code == U'\u200b' || code == U'\u3000';
    }
};

namespace TextShaper {

// Gives each character the first font that has it (emoji prefer the coloured one). The result is in reading order.
std::vector<ShapedGlyph> Shape(std::span<const StyledCharacter> characters);

} // namespace TextShaper
