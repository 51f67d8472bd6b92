#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

// A glyph of a shaped run. Lengths are in ems.
struct RunGlyph {
    uint16_t Id;
    // The index of the first code point that it stands for.
    uint32_t Cluster;
    float Advance;
    float OffsetX;
    float OffsetY;
};

// How to rasterise a glyph. Lengths are in pixels.
struct GlyphOptions {
    float size = 0;
    float shiftX = 0;
    // Above zero: the glyph grown by this much on every side.
    float outline = 0;
    bool bold = false;
    bool italic = false;
};

// A glyph's pixels, and the way from the pen to their top left corner, y up.
struct GlyphImage {
    Bitmap Image;
    int Left = 0;
    int Top = 0;
};

// One typeface of the fallback chain. For the main thread only.
class Font {
public:
    // Those of the chain that are installed, the preferred one first.
    static std::span<const Font* const> All();
    // Whether any font of the chain can show this character.
    static bool HasGlyph(char32_t code);

    // How much wider <b> makes a glyph, in ems.
    static constexpr float BoldGrowth = 0.035f;

    // `growth` thickens every stroke by so many ems, and widens the advances to match.
    Font(FT_LibraryRec_* library, FT_FaceRec_* face, const char* path, float growth = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Covers(char32_t code) const;
    // Its glyphs are coloured pictures, which take no tint or outline.
    bool IsColored() const;
    // The glyphs come in reading order, whatever the direction.
    std::vector<RunGlyph> Shape(std::u32string_view run, bool rightToLeft) const;
    GlyphImage Rasterize(uint16_t glyph, const GlyphOptions& options) const;

private:
    GlyphImage RasterizeOutline(uint16_t glyph, const GlyphOptions& options) const;
    GlyphImage RasterizePicture(uint16_t glyph, float size) const;

    FT_LibraryRec_* m_library;
    FT_FaceRec_* m_face;
    hb_font_t* m_shaper;
    float m_growth;
};
