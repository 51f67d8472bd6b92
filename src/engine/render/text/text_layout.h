#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/affine.h"
#include "engine/render/atlas.h"
#include "engine/render/text/text_shaper.h"

#include <string>
#include <string_view>
#include <vector>

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    float size = 36;
    // When above zero, a text too large for its box shrinks, down to this size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    // Cuts what still does not fit and ends it with "…"; otherwise the text overflows its box.
    bool ellipsis = false;
    // Reads <color=#rrggbb>, <b>, <i> and <br>. Must be off for anything that a player wrote.
    bool markup = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    // The outline's thickness at `size`; it shrinks with the text.
    float outline = 0;
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

// A text shaped, broken into lines and placed in a box (y up). Indices are byte offsets into the text as given.
class TextLayout {
public:
    // Both do nothing when nothing has changed, so they may be called every frame.
    void SetText(std::string_view text, const TextStyle& style);
    void SetBox(const Rect& box);

    // At the style's full size: the width with no wrapping, and the height when given this width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    // The size after shrinking to fit.
    float FontSize() const;
    int LineCount() const;
    bool IsTruncated() const;
    // The area that the lines take up.
    Rect Bounds() const;
    // The text without its markup.
    std::string PlainText() const;

    // A rectangle of no width and one line's height, in front of the character at this index.
    Rect CaretAt(size_t index) const;
    // The caret index nearest to a point.
    size_t IndexAt(Vec2 point) const;

    // `color` is for text outside any <color>; its alpha fades everything, the outline too.
    void Draw(DrawList& list, const Affine& placement, const Color& color) const;

private:
    struct Line {
        size_t First = 0;
        // Past the last glyph shown; the spaces or line feed that ended the line follow.
        size_t End = 0;
        float Width = 0; // in ems
        bool SplitsWord = false;
        bool HasEllipsis = false;
        Vec2 Pen = {};
    };
    struct PlacedGlyph {
        const ShapedGlyph* Glyph;
        float X; // in ems from the line's pen
    };
    // A glyph's place in texels, from the first line's pen.
    struct Quad {
        AtlasRegion Region;
        Vec2 Corner;
        Vec2 Size;
        bool IsOutline;
        std::optional<Color> Tint;
    };
    // What the quads were made for.
    struct Raster {
        uint32_t Generation = 0;
        int HalfPixels = 0;
        float TexelsPerUnit = 0;
        bool Snapped = false;

        bool operator==(const Raster&) const = default;
    };

    Line NextLine(size_t first, float maxWidth, size_t& next) const;
    void BreakLines(float size) const;
    float Height(size_t lineCount, float size) const;
    bool IsTooTall(size_t lineCount, float size) const;
    bool Fits(float size) const;
    float LargestSizeThatFits() const;
    void Arrange() const;
    void Truncate() const;
    void PlaceLines() const;
    std::vector<PlacedGlyph> PlaceGlyphs(const Line& line) const;
    size_t SourceIndex(size_t glyph) const;
    void BuildQuads(Atlas& atlas) const;
    void AddQuad(Atlas& atlas, const ShapedGlyph& glyph, Vec2 pen, bool outline) const;

    std::string m_text;
    TextStyle m_style;
    Rect m_box;
    std::vector<ShapedGlyph> m_glyphs;

    // Worked out when first needed.
    mutable bool m_arranged = false;
    mutable float m_size = 0;
    mutable Rect m_bounds;
    mutable std::vector<Line> m_lines;
    mutable Raster m_raster;
    mutable std::vector<Quad> m_quads;
};
