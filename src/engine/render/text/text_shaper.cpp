/*
 * Turns styled characters into glyphs: each character first gets a font, then a direction, and
 * every stretch that agrees in both is handed to its font in one call. The codes go to the font
 * with control characters turned into blanks, while the glyphs keep the characters as given, so
 * that a line feed can still be told from a space.
 */
#include "engine/render/text/text_shaper.h"

#include "engine/render/text/font.h"

#include <unicode/uchar.h>

#include <string>

namespace {

constexpr char32_t Joiner = 0x200d;
constexpr char32_t EmojiSelector = 0xfe0f;

// Neighbouring characters that agree in this are shaped together.
struct RunKey {
    uint8_t FontIndex = 0;
    bool RightToLeft = false;

    bool operator==(const RunKey&) const = default;
};

bool Has(char32_t code, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), property);
}

// True for a character that must stay with the one before it. It then takes over that one's font,
// which keeps an emoji joined from several parts in one font.
bool ExtendsCluster(char32_t previous, char32_t code) {
    return code == Joiner || Has(code, UCHAR_GRAPHEME_EXTEND) || Has(code, UCHAR_EMOJI_MODIFIER) ||
           (previous == Joiner && Has(code, UCHAR_EXTENDED_PICTOGRAPHIC));
}

uint8_t ChooseFont(char32_t code, char32_t next) {
    const bool isEmoji =
        Has(code, UCHAR_EMOJI_PRESENTATION) || next == EmojiSelector || Has(next, UCHAR_EMOJI_MODIFIER);
    // For an emoji the first pass looks at coloured fonts only and the second at all of them. For
    // other characters both passes are alike, so the second finds nothing new.
    const auto fonts = Font::All();
    for (const bool coloredOnly : {isEmoji, false}) {
        for (size_t i = 0; i < fonts.size(); ++i) {
            if ((!coloredOnly || fonts[i]->IsColored()) && fonts[i]->Covers(code)) {
                return static_cast<uint8_t>(i);
            }
        }
    }
    // No font has the character, so the first one stands in for it.
    return 0;
}

// Blanks and punctuation between two right-to-left letters run right to left too; numbers never do.
void ResolveDirections(std::span<const StyledCharacter> characters, std::span<RunKey> keys) {
    // Where the characters after the last right-to-left letter begin; empty once a left-to-right
    // letter, a number or a line feed has come since.
    std::optional<size_t> neutralsFrom;
    for (size_t i = 0; i < characters.size(); ++i) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(characters[i].Code));
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
            (direction == U_DIR_NON_SPACING_MARK && neutralsFrom == i)) {
            // With letters at 0, 1 and 3 and a blank at 2, the blank is marked when 3 is reached,
            // as `neutralsFrom` is 2 by then. Blanks after the last such letter stay left to
            // right.
            for (size_t j = neutralsFrom.value_or(i); j <= i; ++j) {
                keys[j].RightToLeft = true;
            }
            neutralsFrom = i + 1;
        } else if (direction == U_LEFT_TO_RIGHT || direction == U_EUROPEAN_NUMBER || direction == U_ARABIC_NUMBER ||
                   direction == U_BLOCK_SEPARATOR) {
            neutralsFrom.reset();
        }
    }
}

void ShapeRun(std::span<const StyledCharacter> characters, std::u32string_view codes, RunKey key,
              std::vector<ShapedGlyph>& glyphs) {
    const Font& font = *Font::All()[key.FontIndex];
    std::optional<uint32_t> lastCluster;
    for (const RunGlyph& glyph : font.Shape(codes, key.RightToLeft)) {
        // Clusters count from the start of the run, so `characters` and `codes` must cover the
        // same stretch.
        const StyledCharacter& character = characters[glyph.Cluster];
        float advance = glyph.Advance;
        if (character.Code < ' ' && character.Code != '\t') {
            advance = 0;
        } else if (character.Emphasis.Bold && advance > 0) {
            advance += Font::BoldGrowth;
        }
        glyphs.push_back({character, key.FontIndex, glyph.Id, advance, glyph.OffsetX, glyph.OffsetY,
                          glyph.Cluster != lastCluster, key.RightToLeft});
        lastCluster = glyph.Cluster;
    }
}

} // namespace

std::vector<ShapedGlyph> TextShaper::Shape(std::span<const StyledCharacter> characters) {
    if (characters.empty() || Font::All().empty()) {
        return {};
    }
    std::u32string codes;
    for (const StyledCharacter& character : characters) {
        codes.push_back(character.Code < ' ' ? U' ' : character.Code);
    }
    std::vector<RunKey> keys(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool extends = i > 0 && ExtendsCluster(codes[i - 1], codes[i]);
        // At the last character `codes[i + 1]` reads the string's terminating zero, which the
        // standard allows.
        keys[i].FontIndex = extends ? keys[i - 1].FontIndex : ChooseFont(codes[i], codes[i + 1]);
    }
    ResolveDirections(characters, keys);

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(codes.size());
    for (size_t first = 0, end = 1; first < codes.size(); ++end) {
        // The test for the end comes first, as `keys[end]` does not exist there. A line feed
        // closes its run, so no run reaches across two lines.
        if (end == codes.size() || keys[end] != keys[first] || characters[end - 1].Code == '\n') {
            ShapeRun(characters.subspan(first, end - first), std::u32string_view(codes).substr(first, end - first),
                     keys[first], glyphs);
            first = end;
        }
    }
    return glyphs;
}
