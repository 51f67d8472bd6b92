/*
 * Draws an arranged text as textured quads, rasterising glyphs into the atlas when they are first
 * needed. Draw arranges the text, skips it if it is out of view, and chooses a raster size. The
 * quads are kept in texels relative to the first line's pen and rebuilt only when the raster
 * changes. Moving or fading the text therefore reuses them, as position and colour are applied
 * when they are added to the list.
 */
#include "engine/render/draw_list.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <cmath>

// The half of `TextLayout` that turns placed glyphs into quads.

namespace {

constexpr float LargestEm = 512;
// Outlines are keyed in quarter pixels, so the thickest is stored as 512.
constexpr float ThickestOutline = 128;
// Small text is spaced evenly by rasterising each glyph at several offsets within a pixel.
constexpr int PhaseCount = 4;
// From this size up, whole-pixel positions are used.
constexpr float PhasesBelowEm = 40;

const AtlasRegion* FindGlyph(Atlas& atlas, const ShapedGlyph& glyph, int halfPixels, int phase, float outline) {
    const TextEmphasis& emphasis = glyph.Character.Emphasis;
    // Everything that changes the pixels is in the key. The variant holds the phase above one bit
    // each for bold and italic, so phase 3 in bold is 14. An outline of 1.1 pixels is rounded up
    // to 5 quarters.
    const AtlasKey key = {.Of = AtlasKey::Kind::Glyph,
                          .Variant = static_cast<uint8_t>(phase << 2 | emphasis.Bold << 1 | emphasis.Italic),
                          .Width = static_cast<uint16_t>(halfPixels),
                          .Height = static_cast<uint16_t>(std::ceil(std::min(outline, ThickestOutline) * 4)),
                          .Source = static_cast<uint32_t>(glyph.FontIndex << 16 | glyph.Id)};
    if (const AtlasRegion* region = atlas.Find(key)) {
        return region;
    }
    // Rasterises from the key's rounded values rather than the caller's, so the stored image does
    // not depend on which request came first.
    GlyphImage image =
        Font::All()[glyph.FontIndex]->Rasterize(glyph.Id, {.size = halfPixels / 2.0f,
                                                           .shiftX = static_cast<float>(phase) / PhaseCount,
                                                           .outline = key.Height / 4.0f,
                                                           .bold = emphasis.Bold,
                                                           .italic = emphasis.Italic});
    // Read now, because the image is moved into the callback below.
    const int width = image.Image.Width, height = image.Image.Height;
    if (image.Image.Pixels.empty() || std::max(width, height) > Atlas::LargestRegion) {
        return nullptr;
    }
    AtlasRegion& region =
        atlas.Add(key, width, height, AtlasEdge::Soft, [bitmap = std::move(image.Image)] { return bitmap; });
    region.Left = image.Left;
    region.Top = image.Top;
    return &region;
}

} // namespace

void TextLayout::Draw(DrawList& list, const Affine& placement, const Color& color) const {
    if (m_glyphs.empty() || color.A <= 0) {
        return;
    }
    Arrange();
    // Ink can reach beyond the line boxes, so half an em and the outline are added before the
    // visibility test.
    const Vec2 margin(m_size / 2 + m_style.outline);
    // Written this way round, the test also turns away a size that is not a number.
    if (!(m_size > 0) || !list.IsVisible({m_bounds.Min - margin, m_bounds.Max + margin}, placement)) {
        return;
    }

    const Vec2 scale = placement.Scale();
    const float em = std::clamp(m_size * std::max(scale.x, scale.y), 1.0f, LargestEm);
    // Rounds to the nearest half pixel: 13.3 pixels gives 27, which is 13.5.
    const auto halfPixels = static_cast<uint16_t>(em * 2 + 0.5f);
    // Snapping needs an even scale, within a hundredth of a pixel over the em, and a size below
    // the cap. The list is asked only once these hold.
    const bool snapped = em < LargestEm && std::abs(scale.x - scale.y) * m_size < 0.01f &&
                         list.ShouldSnap(placement, {.Of = AtlasKey::Kind::TextSize, .Width = halfPixels});
    Raster raster = {list.GetAtlas().Generation(), halfPixels, scale.x, snapped};
    if (!snapped) {
        raster.HalfPixels = 2 * Atlas::Bucket(em);
        // Texels per layout unit: an em of 64 texels for a font size of 20 gives 128 / 40 = 3.2.
        raster.TexelsPerUnit = raster.HalfPixels / (2 * m_size);
    }
    // The atlas generation is part of the comparison, so a new generation rebuilds the quads
    // instead of reusing old regions.
    if (raster != m_raster) {
        m_raster = raster;
        BuildQuads(list.GetAtlas());
    }

    Affine texels = {placement.X / raster.TexelsPerUnit, placement.Y / raster.TexelsPerUnit,
                     placement.Apply(m_lines.front().Pen)};
    if (snapped) {
        // The snapped quads sit at whole pixels from this origin, so it must be whole too.
        texels.Origin = {std::floor(texels.Origin.x + 0.5f), std::floor(texels.Origin.y + 0.5f)};
    }
    const auto faded = [&](const Color& tint) { return ToTint(tint.WithAlpha(tint.A * color.A)); };
    const Pixel plain = ToTint(color), outline = faded(m_style.outlineColor);
    for (const Quad& quad : m_quads) {
        // An outline uses the style's colour, and marked-up text its own; both are faded by the
        // alpha of `color`.
        const Pixel tint = quad.IsOutline ? outline : quad.Tint ? faded(*quad.Tint) : plain;
        list.AddQuad(quad.Region, {texels.X * quad.Size.x, texels.Y * quad.Size.y, texels.Apply(quad.Corner)}, tint);
    }
}

void TextLayout::BuildQuads(Atlas& atlas) const {
    m_quads.clear();
    // All the outlines go first, so that none covers a neighbour's letter.
    for (const bool outline : {true, false}) {
        if (outline && m_style.outline <= 0) {
            continue;
        }
        for (const Line& line : m_lines) {
            const Vec2 linePen = (line.Pen - m_lines.front().Pen) * m_raster.TexelsPerUnit;
            for (const auto [glyph, x] : PlaceGlyphs(line)) {
                const Vec2 offset = Vec2(x + glyph->OffsetX, glyph->OffsetY) * m_size * m_raster.TexelsPerUnit;
                AddQuad(atlas, *glyph, linePen + offset, outline);
            }
        }
    }
}

void TextLayout::AddQuad(Atlas& atlas, const ShapedGlyph& glyph, Vec2 pen, bool outline) const {
    const bool colored = Font::All()[glyph.FontIndex]->IsColored();
    // Spaces have no ink, and pictures take no outline.
    if (glyph.IsSpace() || (colored && outline)) {
        return;
    }
    const float em = m_raster.HalfPixels / 2.0f;
    int phase = 0;
    if (m_raster.Snapped) {
        const float steps = em < PhasesBelowEm && !colored ? PhaseCount : 1;
        // Rounds to a quarter pixel, then splits off the whole part: 10.3 becomes 10.25, which is
        // pen 10 and phase 1. With one step the phase stays 0.
        const float x = std::round(pen.x * steps) / steps;
        pen = {std::floor(x), std::round(pen.y)};
        phase = static_cast<int>((x - pen.x) * PhaseCount);
    }
    // The outline is given for the style's size, so it keeps its proportion to the letters when
    // they are drawn at another: 2 at size 20 is 3 at 30.
    const float thickness = outline ? em * m_style.outline / m_style.size : 0;
    if (const AtlasRegion* region = FindGlyph(atlas, glyph, m_raster.HalfPixels, phase, thickness)) {
        const Vec2 corner = pen + Vec2(region->Left, region->Top - region->Height);
        // The quad reaches half a texel beyond the glyph on each side, hence the shift by 0.5 and
        // the extra 1. White lets a picture keep its own colours.
        m_quads.push_back({region->WithMargin(), corner - 0.5f, Vec2(region->Width + 1, region->Height + 1), outline,
                           colored ? Color::White() : glyph.Character.Emphasis.Tint});
    }
}
