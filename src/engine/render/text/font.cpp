/*
 * Opens a fixed list of fonts as a fallback chain, shapes runs of text with HarfBuzz and renders
 * single glyphs with FreeType. Both libraries read the same file, so the glyph ids that Shape
 * returns can be passed to Rasterize. Shaping works in ems and needs no size, while rasterising
 * sets a size on the FreeType face and loads into its single glyph slot. Each rasterisation
 * therefore overwrites the state that the previous one left in the face.
 */
#include "engine/render/text/font.h"

#include "base/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// A candidate for the chain. Its place in the table below is its order of preference.
struct FontFile {
    const char* Path;
    // Added to every stroke, in ems, so that a fallback's letters weigh as much as the main font's beside them.
    float Growth = 0;
};

// The regular weight of the wide-coverage fallback, thickened, matches the main font's stems (0.12 em) better than its
// bold weight (0.18 em) does.
constexpr FontFile FontFiles[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0.03f},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
};

// Positions come back in these units whatever the font's own are, so dividing by this gives ems:
// 2048 is half an em.
constexpr int ShapingUnitsPerEm = 4096;
// Sideways shift per unit of height: a point 10 pixels above the baseline moves 2 pixels to the
// right.
constexpr float ItalicSlant = 0.2f;

// Owns the library and the fonts. Order points into a deque because adding to its end leaves the
// existing elements where they are, and a Font can be neither copied nor moved.
struct FontChain {
    FontChain() {
        FT_Init_FreeType(&Library);
        for (const FontFile& file : FontFiles) {
            if (FT_Face face = nullptr; FT_New_Face(Library, file.Path, 0, &face) == 0) {
                Order.push_back(&Fonts.emplace_back(Library, face, file.Path, file.Growth));
            } else {
                // A font that fails to open is left out, so an index into Order counts opened
                // fonts, not rows of the table.
                Log::Error("Cannot open the font {}", file.Path);
            }
        }
    }
    ~FontChain() {
        // The faces have to go before their library. Left to the member's own destructor, they
        // would be released after FT_Done_FreeType had already destroyed them.
        Fonts.clear();
        FT_Done_FreeType(Library);
    }

    FT_Library Library = nullptr;
    std::deque<Font> Fonts;
    std::vector<const Font*> Order;
};

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Puts the coverage into all four channels, which is premultiplied white, so that a tint can
// colour the glyph later.
Bitmap FromCoverage(const FT_Bitmap& source) {
    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    Pixel* target = bitmap.Pixels.data();
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const uint8_t coverage = source.buffer[y * source.pitch + x];
            *target++ = {coverage, coverage, coverage, coverage};
        }
    }
    return bitmap;
}

// The mean of a block of premultiplied BGRA pixels.
Pixel Average(const FT_Bitmap& source, int left, int top, int right, int bottom) {
    int sum[4] = {};
    for (int y = top; y < bottom; ++y) {
        for (int i = left * 4; i < right * 4; ++i) {
            // The loop starts at a multiple of four, so i % 4 is the channel.
            sum[i % 4] += source.buffer[y * source.pitch + i];
        }
    }
    const auto mean = [&](int channel) {
        return static_cast<uint8_t>(sum[channel] / ((right - left) * (bottom - top)));
    };
    // Reorders BGRA to RGBA. The block must hold at least one pixel, or the mean would divide by
    // zero.
    return {mean(2), mean(1), mean(0), mean(3)};
}

// Each target pixel is the mean of the source block that it covers. Shrinking 136 rows to 34 makes
// target row 1 the mean of source rows 4 to 7. When enlarging, a block could come out empty, so
// its far edge is kept at least one past the near one.
Bitmap Resample(const FT_Bitmap& source, float scale) {
    const int width = static_cast<int>(source.width), height = static_cast<int>(source.rows);
    Bitmap bitmap(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
    for (int y = 0; y < bitmap.Height; ++y) {
        const int top = y * height / bitmap.Height;
        const int bottom = std::max(top + 1, (y + 1) * height / bitmap.Height);
        for (int x = 0; x < bitmap.Width; ++x) {
            const int left = x * width / bitmap.Width;
            bitmap.At(x, y) = Average(source, left, top, std::max(left + 1, (x + 1) * width / bitmap.Width), bottom);
        }
    }
    return bitmap;
}

} // namespace

std::span<const Font* const> Font::All() {
    // Built on the first call and kept until the program exits, so the span and its pointers stay
    // valid meanwhile.
    static const FontChain chain;
    return chain.Order;
}

bool Font::HasGlyph(char32_t code) {
    return std::ranges::any_of(All(), [code](const Font* font) { return font->Covers(code); });
}

// Takes over the face, which the destructor releases, but only borrows the library.
Font::Font(FT_Library library, FT_Face face, const char* path, float growth)
    : m_library(library), m_face(face), m_growth(growth) {
    hb_blob_t* file = hb_blob_create_from_file(path);
    // Index 0 must match the one given to FT_New_Face. In a collection file another index would be
    // another face, with other glyph ids.
    hb_face_t* tables = hb_face_create(file, 0);
    m_shaper = hb_font_create(tables);
    hb_font_set_scale(m_shaper, ShapingUnitsPerEm, ShapingUnitsPerEm);
    // These calls only drop our references; the shaper keeps the face, and the face keeps the
    // file.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

Font::~Font() {
    hb_font_destroy(m_shaper);
    FT_Done_Face(m_face);
}

bool Font::Covers(char32_t code) const {
    // Index 0 stands for the missing glyph.
    return FT_Get_Char_Index(m_face, code) != 0;
}

bool Font::IsColored() const {
    return FT_HAS_COLOR(m_face);
}

std::vector<RunGlyph> Font::Shape(std::u32string_view run, bool rightToLeft) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, such as the script, from the characters. It therefore has
    // to follow both the text and the direction.
    hb_buffer_guess_segment_properties(buffer);
    // Without optional ligatures the caret can stand between any two letters.
    const hb_feature_t noLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_shaper, buffer, &noLigatures, 1);
    if (rightToLeft) {
        // HarfBuzz returns a right-to-left run in visual order, so reversing it restores reading
        // order.
        hb_buffer_reverse(buffer);
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    constexpr float Em = ShapingUnitsPerEm;
    std::vector<RunGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const float advance = positions[i].x_advance / Em;
        // After shaping, `codepoint` holds a glyph id. Growth widens only positive advances, so
        // 0.5 em with a growth of 0.03 becomes 0.53, while a combining mark with no advance stays
        // over its base.
        glyphs.push_back({static_cast<uint16_t>(infos[i].codepoint), infos[i].cluster,
                          advance > 0 ? advance + m_growth : advance, positions[i].x_offset / Em,
                          positions[i].y_offset / Em});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphImage Font::Rasterize(uint16_t glyph, const GlyphOptions& options) const {
    // A picture uses nothing but the size; the shift, outline, bold and italic options have no
    // effect on it.
    return IsColored() ? RasterizePicture(glyph, options.size) : RasterizeOutline(glyph, options);
}

GlyphImage Font::RasterizeOutline(uint16_t glyph, const GlyphOptions& options) const {
    // At 72 dpi a point is one pixel, so the size is in pixels. Embedded bitmaps are refused
    // because the steps below need an outline to work on.
    if (FT_Set_Char_Size(m_face, 0, ToFixed(options.size), 72, 72) != 0 ||
        FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& outline = m_face->glyph->outline;
    if (const float growth = m_growth + (options.bold ? BoldGrowth : 0); growth > 0) {
        // Thickens half as much vertically as horizontally. At 40 pixels, bold on a font with
        // growth 0.03 gives 0.065 em: 2.6 pixels across and 1.3 upwards.
        FT_Outline_EmboldenXY(&outline, ToFixed(options.size * growth), ToFixed(options.size * growth / 2));
    }
    if (options.italic) {
        // In 16.16 fixed point 0x10000 is one. Each point moves right by its height times the
        // slant, so the baseline stays put.
        const FT_Matrix shear = {0x10000, static_cast<FT_Fixed>(ItalicSlant * 0x10000), 0, 0x10000};
        FT_Outline_Transform(&outline, &shear);
    }
    FT_Outline_Translate(&outline, ToFixed(options.shiftX), 0);

    FT_Glyph shape = nullptr;
    // Copies the glyph out of the face's slot. The copy is ours to free on every path from here
    // on.
    if (FT_Get_Glyph(m_face->glyph, &shape) != 0) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; options.outline > 0 && FT_Stroker_New(m_library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(options.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which when filled is the glyph grown by the radius. The
        // last argument frees the shape that this one replaces.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    GlyphImage image;
    // On success `shape` is replaced by the bitmap glyph; on failure it is still the outline.
    // FT_Done_Glyph below frees whichever it is, so the pixels are copied first.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        image = {FromCoverage(rendered->bitmap), rendered->left, rendered->top};
    }
    FT_Done_Glyph(shape);
    return image;
}

// Coloured glyphs come as pictures of one fixed size.
GlyphImage Font::RasterizePicture(uint16_t glyph, float size) const {
    if (FT_Select_Size(m_face, 0) != 0 || FT_Load_Glyph(m_face, glyph, FT_LOAD_COLOR) != 0 ||
        m_face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    // Scales from the picture's own size to the wanted one: 32 pixels from a 128-pixel strike
    // gives 0.25, and a left offset of 8 becomes 2.
    const float scale = size / m_face->size->metrics.y_ppem;
    return {Resample(m_face->glyph->bitmap, scale), static_cast<int>(std::lround(m_face->glyph->bitmap_left * scale)),
            static_cast<int>(std::lround(m_face->glyph->bitmap_top * scale))};
}
