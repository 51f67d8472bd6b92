/*
 * Turns rectangles, sprites and meshes into a frame's vertices, indices and batches. Begin starts
 * the frame, the Add methods append shapes, and Finish hands out the result with the atlas
 * painted. A shape takes a region from the atlas, is laid out as a quad, grid, strip or fan, and
 * gets its space from Allocate, which opens a batch when the page or the clip changes. Shapes come
 * with y up and vertices are stored with y down. BeginPiece and EndPiece keep a copy of what was
 * appended between them, which Replay appends again while its stamp still matches.
 */
#include "engine/render/draw_list.h"

#include "engine/render/quality.h"
#include "engine/render/sprite.h"
#include "engine/render/svg.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t SoftVariant = 1;
constexpr uint8_t SilhouetteVariant = 2;
constexpr float WhiteSize = 4;
constexpr float MostTiles = 16384;
constexpr float FarthestPixel = 1e6f;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(value * 255 + 0.5f);
}

// fmax passes over a NaN, which so ends at the lower limit, and the limits keep the conversion to
// int defined. Halves go up: 2.5 gives 3 and -2.5 gives -2.
int ToPixel(float value) {
    return static_cast<int>(std::floor(std::fmin(std::fmax(value, -FarthestPixel), FarthestPixel) + 0.5f));
}

// The clamp keeps both sides within what the atlas can place and 16 bits can hold. Source 0 means
// plain white.
AtlasKey SpriteKey(const Sprite* sprite, int width, int height, int variant) {
    return {.Variant = static_cast<uint8_t>(variant),
            .Width = static_cast<uint16_t>(std::clamp(width, 1, Atlas::LargestRegion)),
            .Height = static_cast<uint16_t>(std::clamp(height, 1, Atlas::LargestRegion)),
            .Source = sprite ? sprite->Id() : 0};
}

AtlasKey CoarseKey(const Sprite* sprite, Vec2 pixels, int variant) {
    if (!sprite) {
        return SpriteKey(sprite, ToPixel(pixels.x), ToPixel(pixels.y), variant);
    }
    // Unless it is stretched a lot the sprite keeps its proportions, or its strokes would change with the bucket.
    const Vec2 size = sprite->Size();
    // A sprite of 100 by 25 wanted at 400 by 80 has scales 4 and 3.2. Neither is more than twice
    // the other, so the larger picks the bucket for both sides: 400 becomes 407, the scale 4.07
    // and the key 407 by 102.
    const float scaleX = pixels.x / size.x, scaleY = pixels.y / size.y;
    if (scaleX > 2 * scaleY || scaleY > 2 * scaleX) {
        return SpriteKey(sprite, Atlas::Bucket(pixels.x), Atlas::Bucket(pixels.y), variant);
    }
    const float longSide = std::max(size.x, size.y);
    const float scale = Atlas::Bucket(longSide * std::max(scaleX, scaleY)) / longSide;
    return SpriteKey(sprite, ToPixel(size.x * scale), ToPixel(size.y * scale), variant);
}

// Restates an upright shape in a local space whose units are the screen's pixels. Flips are kept.
void ToPixelSpace(Rect& rect, Affine& placement) {
    // An x scale of -2 from origin 100 maps 0..10 to 100..80. Times the flip this is -100..-80, so
    // Min stays below Max, and the new placement's -1 turns it back.
    const Vec2 flip = {placement.X.x < 0 ? -1 : 1, placement.Y.y < 0 ? -1 : 1};
    rect = {placement.Apply(rect.Min) * flip, placement.Apply(rect.Max) * flip};
    placement = {{flip.x, 0}, {0, flip.y}, {0, 0}};
}

// Halves go up on both sides of zero, -0.5 to 0 and 0.5 to 1, so a shape moved by whole pixels
// rounds the same way.
Vec2 Round(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

// `height` is 0 at the bottom of the shape and 1 at its top.
Pixel TintAt(const Paint& paint, float height) {
    return ToTint(Math::Lerp(paint.bottomColor.value_or(paint.color), paint.color, height), paint.blend);
}

// The two triangles between the vertices (a, a + 1) and (b, b + 1).
void JoinPairs(int* indices, int a, int b) {
    indices[0] = a;
    indices[1] = indices[4] = a + 1;
    indices[2] = indices[3] = b;
    indices[5] = b + 1;
}

} // namespace

// Where a shape is cut along one axis: in its local space, and in the atlas.
struct DrawList::Cuts {
    // From `first` to `last` in the atlas are so many texels.
    static Cuts Whole(float from, float to, float first, float last, int texels) {
        // For rows `first` is V1 and `last` is V0, so the step is negative, and adding it still
        // leads inwards from the first cut.
        return {2, {from, to}, {first, last}, (last - first) / static_cast<float>(texels)};
    }

    // The margins are in texels, each `texelLength` long. They end on a texel's centre, so that the stretched middle
    // takes no colour from them.
    static Cuts Sliced(const Cuts& whole, float lowMargin, float highMargin, float texelLength) {
        const float from = whole.At[0], to = whole.At[1];
        const float texel = whole.Step;
        const float low = std::round(lowMargin) + 0.5f, high = std::round(highMargin) + 0.5f;
        // Margins that do not fit shrink together. With 8 texels at both ends and a length of 10,
        // a texel gets 10 / 17 = 0.59 instead of 1, and the inner cuts meet at 5.
        const float length = std::min(texelLength, (to - from) / (low + high));
        return {4,
                {from, from + low * length, to - high * length, to},
                {whole.Texture[0], whole.Texture[0] + low * texel, whole.Texture[1] - high * texel, whole.Texture[1]},
                texel};
    }

    // Moves both ends out by half a texel, to the middle of a soft region's clear margin.
    void Feather() {
        // Position and texture grow in the same ratio, so the picture does not shift. With 10
        // texels over 20 units the growth is 0.05, which is 1 unit or half a texel. When there are
        // just two cuts, the second end measures from the first one's new place and still gains
        // half a texel.
        for (const auto& [end, inner] : {std::pair(0, 1), std::pair(Count - 1, Count - 2)}) {
            const float growth = std::abs(Step) / 2 / std::abs(Texture[end] - Texture[inner]);
            At[end] += (At[end] - At[inner]) * growth;
            Texture[end] += (Texture[end] - Texture[inner]) * growth;
        }
    }

    int Count;
    float At[4];
    float Texture[4];
    // One texel along the axis in the atlas, the way the cuts run.
    float Step;
};

// Colour is multiplied by alpha, so half clear red is (128, 0, 0, 128). Additive paint has alpha
// 0: under the usual blending of such colours nothing is taken from what lies behind, and both
// modes can share a batch.
Pixel ToTint(const Color& color, BlendMode blend) {
    const float alpha = Math::Clamp01(color.A);
    return {ToByte(Math::Clamp01(color.R) * alpha), ToByte(Math::Clamp01(color.G) * alpha),
            ToByte(Math::Clamp01(color.B) * alpha), blend == BlendMode::Additive ? uint8_t{0} : ToByte(alpha)};
}

void DrawList::Begin(int width, int height, const Color& background, Sizes sizes) {
    // This may empty the atlas, so it comes before any shape asks for a region.
    m_atlas.BeginFrame();
    m_sizes = sizes;
    m_snapping = true;
    m_width = width;
    m_height = height;
    m_background = ToTint(background);
    m_clips.assign(1, {0, 0, width, height});
    m_batches.clear();
    m_vertexCount = 0;
    m_indexCount = 0;
    m_unsettled = m_frameUnsettled = false;
}

// The spans cover only the part in use, since Allocate makes the buffers larger than needed.
// Textures() runs the paint jobs that Rasterized left.
Picture DrawList::Finish() {
    return {m_width,
            m_height,
            m_background,
            m_atlas.Textures(),
            std::span(m_vertices).first(m_vertexCount),
            std::span(m_indices).first(m_indexCount),
            m_batches};
}

void DrawList::PushClip(const Rect& screenRect) {
    const PixelRect outer = m_clips.back();
    const int left = std::max(outer.X, ToPixel(screenRect.Min.x));
    const int right = std::min(outer.X + outer.Width, ToPixel(screenRect.Max.x));
    // Screen y points up and clip rows run down: with a height of 100, y from 20 to 50 becomes
    // rows 50 to 80.
    const int top = std::max(outer.Y, m_height - ToPixel(screenRect.Max.y));
    const int bottom = std::min(outer.Y + outer.Height, m_height - ToPixel(screenRect.Min.y));
    // Without overlap an empty clip is pushed all the same, so that PopClip stays in step and
    // IsVisible turns every shape down.
    m_clips.push_back(left < right && top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect());
}

void DrawList::PopClip() {
    if (m_clips.size() > 1) {
        m_clips.pop_back();
    }
}

bool DrawList::IsVisible(const Rect& rect, const Affine& placement) const {
    const Vec2 size = rect.Size();
    const Vec2 center = placement.Apply(rect.Center());
    const float width = std::abs(placement.X.x * size.x) + std::abs(placement.Y.x * size.y);
    const float height = std::abs(placement.X.y * size.x) + std::abs(placement.Y.y * size.y);
    const PixelRect& clip = m_clips.back();
    // Twice the distance between centres is compared with the sum of the widths. For a clip from 0
    // to 100 and a shape 20 wide, a centre at 109 gives 118 < 120 and is visible; at 110 they only
    // touch and it is dropped. A NaN fails these comparisons, so such a shape is dropped too.
    return size.x > 0 && size.y > 0 && width > 0 && height > 0 && std::isfinite(width + height) && clip.Width > 0 &&
           std::abs(2 * (center.x - clip.X) - clip.Width) < width + clip.Width &&
           std::abs(2 * (m_height - center.y - clip.Y) - clip.Height) < height + clip.Height;
}

bool DrawList::ShouldSnap(const Affine& placement, const AtlasKey& key) {
    if (!m_snapping || !placement.IsUpright()) {
        return false;
    }
    if (m_atlas.IsSteady(key)) {
        return true;
    }
    // Once the size has held for long enough it is drawn otherwise, so this is not kept.
    MarkUnsettled();
    return m_sizes == Sizes::AlwaysExact;
}

// Holds what stored vertices depend on besides their shapes: the generation for pages and texture
// coordinates, the height for the turned y, the clip for what was left out, and snapping and
// quality for the sizes chosen.
DrawnPiece::Stamp DrawList::CurrentStamp() const {
    return {m_atlas.Generation(), m_height, m_clips.back(), m_snapping, Quality::GetLevel()};
}

void DrawList::BeginPiece() {
    m_pieceVertex = m_vertexCount;
    m_pieceIndex = m_indexCount;
    // The piece may go on in the batch that is open now, so EndPiece starts its search there.
    // There is one set of these marks, so pieces must not nest.
    m_pieceBatch = m_batches.empty() ? 0 : m_batches.size() - 1;
    m_outerUnsettled = m_unsettled;
    m_unsettled = false;
}

void DrawList::EndPiece(DrawnPiece& piece) {
    // An unsettled piece would be drawn differently later, so Replay must refuse it. The mark then
    // joins the one from before the piece, which BeginPiece set aside.
    piece.m_kept = !m_unsettled;
    m_unsettled = m_unsettled || m_outerUnsettled;
    if (!piece.m_kept) {
        return;
    }
    piece.m_stamp = CurrentStamp();
    piece.m_vertices.assign(m_vertices.begin() + m_pieceVertex, m_vertices.begin() + m_vertexCount);
    piece.m_indices.clear();
    piece.m_runs.clear();
    for (size_t i = m_pieceBatch; i < m_batches.size(); ++i) {
        const Batch& batch = m_batches[i];
        const int firstVertex = std::max(batch.FirstVertex, m_pieceVertex);
        const int firstIndex = std::max(batch.FirstIndex, m_pieceIndex);
        const int vertexCount = batch.FirstVertex + batch.VertexCount - firstVertex;
        const int indexCount = batch.FirstIndex + batch.IndexCount - firstIndex;
        if (vertexCount <= 0 && indexCount <= 0) {
            continue;
        }
        // A run holds no clip, and Replay draws it under the one then current, so a piece must
        // keep to a single clip.
        piece.m_runs.push_back({batch.TextureIndex, vertexCount, indexCount});
        // Stored indices count from the run's first vertex. In a batch that starts at vertex 100,
        // with the piece starting at 108, index 9 becomes 1. Replay then adds the place in its own
        // batch.
        const int shift = firstVertex - batch.FirstVertex;
        for (int index = firstIndex; index < firstIndex + indexCount; ++index) {
            piece.m_indices.push_back(m_indices[index] - shift);
        }
    }
}

bool DrawList::Replay(const DrawnPiece& piece) {
    // On false nothing has been appended, and the caller has to draw the piece itself.
    if (!m_keeping || !piece.m_kept || piece.m_stamp != CurrentStamp()) {
        return false;
    }
    const Vertex* vertex = piece.m_vertices.data();
    const int* index = piece.m_indices.data();
    for (const auto& [page, vertexCount, indexCount] : piece.m_runs) {
        const auto [vertices, indices, first] = Allocate(page, vertexCount, indexCount);
        std::copy_n(vertex, vertexCount, vertices);
        for (int i = 0; i < indexCount; ++i) {
            indices[i] = index[i] + first;
        }
        vertex += vertexCount;
        index += indexCount;
    }
    return true;
}

DrawList::Choice DrawList::Choose(const Sprite* sprite, Vec2 pixels, const Affine& placement, bool silhouette) {
    const int variant = (placement.IsUpright() ? 0 : SoftVariant) | (silhouette ? SilhouetteVariant : 0);
    const AtlasKey exact = SpriteKey(sprite, ToPixel(pixels.x), ToPixel(pixels.y), variant);
    // A size beyond LargestRegion is clamped in the key and would not match the pixels, so it is
    // not snapped. ShouldSnap is then not asked either, and the piece is not marked unsettled.
    const bool snapped = std::max(pixels.x, pixels.y) <= Atlas::LargestRegion && ShouldSnap(placement, exact);
    return {Rasterized(sprite, snapped ? exact : CoarseKey(sprite, pixels, variant)), snapped};
}

const AtlasRegion& DrawList::Rasterized(const Sprite* sprite, const AtlasKey& key) {
    if (const AtlasRegion* region = m_atlas.Find(key)) {
        return *region;
    }
    const AtlasEdge edge = key.Variant & SoftVariant ? AtlasEdge::Soft : AtlasEdge::Hard;
    // The work runs later, when the atlas paints, so it captures its own copies of the key and of
    // what Source() returned.
    return m_atlas.Add(key, key.Width, key.Height, edge, [key, svg = sprite ? sprite->Source() : nullptr] {
        Bitmap bitmap =
            svg ? svg->Rasterize(key.Width, key.Height) : Bitmap(key.Width, key.Height, {255, 255, 255, 255});
        if (key.Variant & SilhouetteVariant) {
            for (Pixel& pixel : bitmap.Pixels) {
                // Colours are premultiplied, so equal channels mean white at that alpha, and the
                // tint alone colours the silhouette.
                pixel.R = pixel.G = pixel.B = pixel.A;
            }
        }
        return bitmap;
    });
}

void DrawList::AddRect(const Rect& rect, const Affine& placement, const Paint& paint) {
    if (paint.IsClear() || !IsVisible(rect, placement)) {
        return;
    }
    if (!placement.IsUpright()) {
        // Slanted edges need softening, so a white picture of 4 by 4 texels is sliced at one texel
        // to a screen pixel. Sliced takes 1.5 texels at each end and leaves one to stretch.
        const Vec2 pixel = 1.0f / placement.Scale();
        AddSlices(nullptr, WhiteSize * pixel, pixel, pixel, rect, placement, paint);
        return;
    }
    // One white texel is stretched over the whole rectangle. Its hard margin is white as well, so
    // filtering does not fade the sides.
    const AtlasRegion& white = Rasterized(nullptr, SpriteKey(nullptr, 1, 1, 0));
    const Vec2 min = rect.Min, max = rect.Max;
    AddGrid(white.Page, Cuts::Whole(min.x, max.x, white.U0, white.U1, white.Width),
            Cuts::Whole(min.y, max.y, white.V1, white.V0, white.Height), placement, paint);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint) {
    if (paint.IsClear() || !IsVisible(rect, placement)) {
        return;
    }
    const auto [region, snapped] = Choose(&sprite, rect.Size() * placement.Scale(), placement, paint.silhouette);
    Rect area = rect;
    Affine space = placement;
    if (snapped) {
        ToPixelSpace(area, space);
        // The quad takes the region's own size, so that one texel covers one pixel. A shape from
        // 10.3 to 30.6 has a region 20 wide; its centre 20.45 less 10 rounds to 10, and it is
        // drawn from 10 to 30.
        const Vec2 size(region.Width, region.Height);
        const Vec2 corner = Round(area.Center() - size / 2.0f);
        area = {corner, corner + size};
    }
    const Vec2 min = area.Min, max = area.Max;
    AddGrid(region.Page, Cuts::Whole(min.x, max.x, region.U0, region.U1, region.Width),
            Cuts::Whole(min.y, max.y, region.V1, region.V0, region.Height), space, paint);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint,
                               float unit) {
    if (paint.IsClear() || unit <= 0 || !IsVisible(rect, placement)) {
        return;
    }
    const SpriteBorder& border = sprite.Border();
    const Vec2 low = {border.Left, border.Bottom}, high = {border.Right, border.Top};
    const Vec2 margins = low + high, room = rect.Size();
    for (const int axis : {0, 1}) {
        // Margins that do not fit reduce the unit for both axes, which keeps the corners in
        // proportion: margins of 40 in a room of 30 turn a unit of 1 into 0.75. The division is
        // reached only with margins above 0.
        unit = margins[axis] * unit > room[axis] ? room[axis] / margins[axis] : unit;
    }
    // Along an axis with no margins the whole picture stretches, so it is rasterised at its full length.
    const Vec2 size = {margins.x > 0 ? sprite.Size().x * unit : room.x,
                       margins.y > 0 ? sprite.Size().y * unit : room.y};
    AddSlices(&sprite, size, low * unit, high * unit, rect, placement, paint);
}

// `size` is that of the unstretched picture, and `low` and `high` are its margins, all in local units.
void DrawList::AddSlices(const Sprite* sprite, Vec2 size, Vec2 low, Vec2 high, Rect rect, Affine placement,
                         const Paint& paint) {
    const auto [region, snapped] = Choose(sprite, size * placement.Scale(), placement, paint.silhouette);
    // This is one texel in local units. The margins are divided by it before snapping replaces it
    // with a whole pixel.
    Vec2 texel = size / Vec2(region.Width, region.Height);
    low /= texel;
    high /= texel;
    if (snapped) {
        ToPixelSpace(rect, placement);
        rect = {Round(rect.Min), Round(rect.Max)};
        texel = {1, 1};
    }
    const Vec2 min = rect.Min, max = rect.Max;
    AddGrid(region.Page,
            Cuts::Sliced(Cuts::Whole(min.x, max.x, region.U0, region.U1, region.Width), low.x, high.x, texel.x),
            Cuts::Sliced(Cuts::Whole(min.y, max.y, region.V1, region.V0, region.Height), low.y, high.y, texel.y),
            placement, paint);
}

void DrawList::AddTiledSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint,
                              float unit) {
    const Vec2 tile = sprite.Size() * unit;
    const Vec2 count = rect.Size() / tile;
    if (paint.IsClear() || !IsVisible(rect, placement) || !(unit > 0 && count.x * count.y <= MostTiles)) {
        return;
    }
    // The edges are hard at any angle, unlike in Choose, or seams would show between tiles.
    const int variant = paint.silhouette ? SilhouetteVariant : 0;
    const AtlasRegion& region = Rasterized(&sprite, CoarseKey(&sprite, tile * placement.Scale(), variant));
    const Pixel tint = ToTint(paint.color, paint.blend);
    for (float row = 0; row < count.y; ++row) {
        for (float column = 0; column < count.x; ++column) {
            // The last column and row may be cut short: with a count of 2.5 the third tile has
            // part 0.5 and takes half of the region.
            const Vec2 part = {std::min(1.0f, count.x - column), std::min(1.0f, count.y - row)};
            const Vec2 min = rect.Min + tile * Vec2(column, row);
            const Vec2 max = rect.Min + tile * (Vec2(column, row) + part);
            if (IsVisible({min, max}, placement)) {
                const float u1 = std::lerp(region.U0, region.U1, part.x), v0 = std::lerp(region.V1, region.V0, part.y);
                const MeshVertex corners[] = {{placement.Apply(min), {region.U0, region.V1}, tint},
                                              {placement.Apply({max.x, min.y}), {u1, region.V1}, tint},
                                              {placement.Apply({min.x, max.y}), {region.U0, v0}, tint},
                                              {placement.Apply(max), {u1, v0}, tint}};
                AddStrip(region.Page, corners);
            }
        }
    }
}

void DrawList::AddSpriteFan(const Sprite* sprite, const Rect& rect, std::span<const Vec2> fan, const Affine& placement,
                            const Paint& paint) {
    const int count = static_cast<int>(fan.size());
    if (count < 3 || paint.IsClear() || !IsVisible(rect, placement)) {
        return;
    }
    const Vec2 pixels = sprite ? rect.Size() * placement.Scale() : Vec2(1);
    const AtlasRegion& region = Rasterized(sprite, CoarseKey(sprite, pixels, paint.silhouette ? SilhouetteVariant : 0));
    auto [vertex, index, first] = Allocate(region.Page, count, 3 * (count - 2));
    for (const Vec2& point : fan) {
        const Vec2 position = placement.Apply(rect.Min + rect.Size() * point);
        *vertex++ = {position.x, m_height - position.y, TintAt(paint, point.y),
                     std::lerp(region.U0, region.U1, point.x), std::lerp(region.V1, region.V0, point.y)};
    }
    // Every triangle starts at the first point, so 5 points give 3 triangles, and the whole
    // outline must be visible from that point.
    for (int i = first + 2; i < first + count; ++i) {
        *index++ = first;
        *index++ = i - 1;
        *index++ = i;
    }
}

AtlasRegion DrawList::CoarseRegion(const Sprite* sprite, Vec2 pixels) {
    // Without a sprite CoarseKey takes the size as it stands, so it is put in buckets here, lest
    // every size get a region of its own.
    const Vec2 wanted = sprite ? pixels : Vec2(Atlas::Bucket(pixels.x / 2), Atlas::Bucket(pixels.y / 2));
    return Rasterized(sprite, CoarseKey(sprite, wanted, SoftVariant)).WithMargin();
}

// The placement maps the unit square onto the quad. Visibility is not tested, and the region is
// used as given, so any margin must already be in both.
void DrawList::AddQuad(const AtlasRegion& region, const Affine& placement, Pixel tint) {
    const auto [vertices, indices, first] = Allocate(region.Page, 4, 6);
    const float x = placement.Origin.x, y = m_height - placement.Origin.y;
    const float rightX = placement.X.x, rightY = -placement.X.y, upX = placement.Y.x, upY = -placement.Y.y;
    vertices[0] = {x, y, tint, region.U0, region.V1};
    vertices[1] = {x + rightX, y + rightY, tint, region.U1, region.V1};
    vertices[2] = {x + upX, y + upY, tint, region.U0, region.V0};
    vertices[3] = {x + rightX + upX, y + rightY + upY, tint, region.U1, region.V0};
    JoinPairs(indices, first, first + 2);
}

void DrawList::AddStrip(int page, std::span<const MeshVertex> vertices) {
    // A last vertex without a partner is dropped: 5 make two pairs and one quad.
    const int pairs = static_cast<int>(vertices.size() / 2);
    if (pairs < 2) {
        return;
    }
    auto [vertex, index, first] = Allocate(page, 2 * pairs, 6 * (pairs - 1));
    for (const MeshVertex& corner : vertices.first(2 * pairs)) {
        *vertex++ = {corner.Position.x, m_height - corner.Position.y, corner.Tint, corner.UV.x, corner.UV.y};
    }
    for (int i = 0; i < pairs - 1; ++i) {
        JoinPairs(index + 6 * i, first + 2 * i, first + 2 * i + 2);
    }
}

// A grid that is not upright must be cut from a soft region.
void DrawList::AddGrid(int page, Cuts columns, Cuts rows, const Affine& placement, const Paint& paint) {
    if (!placement.IsUpright()) {
        columns.Feather();
        rows.Feather();
    }
    Pixel tint = ToTint(paint.color, paint.blend);
    auto [vertex, index, first] =
        Allocate(page, columns.Count * rows.Count, 6 * (columns.Count - 1) * (rows.Count - 1));
    for (int row = 0; row < rows.Count; ++row) {
        if (paint.bottomColor) {
            tint = TintAt(paint, Math::InverseLerp(rows.At[0], rows.At[rows.Count - 1], rows.At[row]));
        }
        for (int column = 0; column < columns.Count; ++column) {
            const Vec2 position = placement.Apply({columns.At[column], rows.At[row]});
            *vertex++ = {position.x, m_height - position.y, tint, columns.Texture[column], rows.Texture[row]};
            if (row > 0 && column > 0) {
                // Each vertex past the first row and column closes the quad below and to the left
                // of it. With four columns, row 1 and column 1 join first and first + 1 to first +
                // 4 and first + 5.
                const int left = first + row * columns.Count + column - 1;
                JoinPairs(index, left - columns.Count, left);
                index += 6;
            }
        }
    }
}

DrawList::Mesh DrawList::Allocate(int page, int vertexCount, int indexCount) {
    if (m_vertexCount + vertexCount > std::ssize(m_vertices)) {
        // Growing can move the buffer, so a mesh must be filled before the next call.
        m_vertices.resize(2 * static_cast<size_t>(m_vertexCount + vertexCount));
    }
    if (m_indexCount + indexCount > std::ssize(m_indices)) {
        m_indices.resize(2 * static_cast<size_t>(m_indexCount + indexCount));
    }
    if (m_batches.empty() || m_batches.back().TextureIndex != page || m_batches.back().Clip != m_clips.back()) {
        m_batches.push_back({page, m_clips.back(), m_vertexCount, 0, m_indexCount, 0});
    }
    Batch& batch = m_batches.back();
    // This is taken before the counts move on. Indices count from the batch's first vertex, so the
    // new vertices begin at its count so far.
    const Mesh mesh = {m_vertices.data() + m_vertexCount, m_indices.data() + m_indexCount, batch.VertexCount};
    batch.VertexCount += vertexCount;
    batch.IndexCount += indexCount;
    m_vertexCount += vertexCount;
    m_indexCount += indexCount;
    return mesh;
}
