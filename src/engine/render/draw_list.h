#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/affine.h"
#include "engine/render/atlas.h"

#include <optional>
#include <span>
#include <vector>

class DrawList;
class Sprite;

enum class BlendMode { Normal, Additive };

// How a shape is coloured.
struct Paint {
    Color color = Color::White();
    BlendMode blend = BlendMode::Normal;
    // Fills the sprite's shape with the colour, instead of tinting its picture.
    bool silhouette = false;
    // Makes a gradient from here up to `color`. Not for tiles.
    std::optional<Color> bottomColor = std::nullopt;

    bool IsClear() const { return color.A <= 0 && bottomColor.value_or(color).A <= 0; }
};

// The tint of a vertex. Additive colours need no blend state of their own, so they never split a batch.
Pixel ToTint(const Color& color, BlendMode blend = BlendMode::Normal);

// A corner of a mesh: a place on the screen and in the atlas.
struct MeshVertex {
    Vec2 Position;
    Vec2 UV;
    Pixel Tint;
};

// What one drawer added to a list, kept so that the same can be added again in a later frame without being built anew.
class DrawnPiece {
public:
    bool IsKept() const { return m_kept; }
    void Forget() { m_kept = false; }

private:
    friend class DrawList;

    struct Run {
        int Page;
        int VertexCount;
        int IndexCount;
    };
    // What else the vertices depend on, besides the drawer's own state.
    struct Stamp {
        uint32_t Generation = 0;
        int Height = 0;
        PixelRect Clip;
        bool Snapping = false;
        int Quality = 0;

        bool operator==(const Stamp&) const = default;
    };

    std::vector<Vertex> m_vertices;
    // Each run's count from its own first vertex.
    std::vector<int> m_indices;
    std::vector<Run> m_runs;
    Stamp m_stamp;
    bool m_kept = false;
};

// One frame's triangles, back to front. The screen is measured in pixels from its bottom left corner, y up; a shape is
// a rectangle in some local space and that space's placement on the screen. Once warm it allocates nothing.
class DrawList {
public:
    // Sprites and text whose size is changing are stretched from a few coarse sizes until they settle.
    enum class Sizes { WhenSteady, AlwaysExact };

    void Begin(int width, int height, const Color& background, Sizes sizes = Sizes::WhenSteady);
    // Paints the sprites and glyphs that are new. The picture is valid until the list next changes.
    Picture Finish();

    // While on, as it is at first, upright shapes and text move to the nearest whole pixels. That is sharpest, but
    // slow movement goes in steps.
    void SetPixelSnapping(bool snapping) { m_snapping = snapping; }

    // Narrows drawing to a rectangle of the screen, within the current one.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // Whether any of the rectangle may fall inside the current clip.
    bool IsVisible(const Rect& rect, const Affine& placement) const;

    void AddRect(const Rect& rect, const Affine& placement, const Paint& paint);
    void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint = {});
    // Nine slices. `unit` is the local length of one of the sprite's units; borders that do not fit shrink together.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint = {},
                         float unit = 1);
    // Repeats the sprite from the bottom left corner.
    void AddTiledSprite(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint = {},
                        float unit = 1);
    // The part of a sprite (plain white without one) under a fan of triangles around the first point. The points are
    // fractions of the rectangle, from its bottom left corner.
    void AddSpriteFan(const Sprite* sprite, const Rect& rect, std::span<const Vec2> fan, const Affine& placement,
                      const Paint& paint = {});

    // For those who draw many pieces of one picture: a soft-edged rasterisation (of plain white without a sprite) that
    // is at least this large, with its clear margin included.
    AtlasRegion CoarseRegion(const Sprite* sprite, Vec2 pixels);
    // Draws a region over the unit square of `placement`.
    void AddQuad(const AtlasRegion& region, const Affine& placement, Pixel tint);
    // Joins each pair of vertices to the next pair.
    void AddStrip(int page, std::span<const MeshVertex> vertices);

    // Records what is added from here to EndPiece, unless it is still settling into its final sizes.
    void BeginPiece();
    void EndPiece(DrawnPiece& piece);
    // Adds a kept piece again, if it would still be built the same way. Otherwise the caller builds it anew.
    bool Replay(const DrawnPiece& piece);
    // On at first. Off, nothing kept is added again, which is for comparing.
    void SetKeeping(bool keeping) { m_keeping = keeping; }
    // Says that something drawn in this frame will look different in the next one, though nothing in the scene
    // changes: it moves by itself, or is drawn coarse while its size settles.
    void MarkUnsettled() { m_unsettled = m_frameUnsettled = true; }
    // Whether the same scene would give the same picture in the next frame.
    bool IsSettled() const { return !m_frameUnsettled; }

    Atlas& GetAtlas() { return m_atlas; }
    // Whether a thing so placed, at the size that the key names, is to be rasterised and drawn pixel for pixel.
    bool ShouldSnap(const Affine& placement, const AtlasKey& key);
    int VertexCount() const { return m_vertexCount; }
    int BatchCount() const { return static_cast<int>(m_batches.size()); }

private:
    struct Cuts;
    struct Mesh {
        Vertex* Vertices;
        int* Indices;
        int FirstVertex;
    };

    struct Choice {
        const AtlasRegion& Region;
        bool Snapped;
    };

    Choice Choose(const Sprite* sprite, Vec2 pixels, const Affine& placement, bool silhouette);
    const AtlasRegion& Rasterized(const Sprite* sprite, const AtlasKey& key);
    void AddSlices(const Sprite* sprite, Vec2 size, Vec2 low, Vec2 high, Rect rect, Affine placement,
                   const Paint& paint);
    void AddGrid(int page, Cuts columns, Cuts rows, const Affine& placement, const Paint& paint);
    Mesh Allocate(int page, int vertexCount, int indexCount);
    DrawnPiece::Stamp CurrentStamp() const;

    Atlas m_atlas;
    Sizes m_sizes = Sizes::WhenSteady;
    bool m_snapping = true;
    bool m_keeping = true;
    int m_width = 0;
    int m_height = 0;
    Pixel m_background;
    std::vector<PixelRect> m_clips = {PixelRect()};
    std::vector<Batch> m_batches;
    // These two only grow; the counts say how much of them this frame has filled.
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_vertexCount = 0;
    int m_indexCount = 0;
    // Where the piece being recorded began.
    int m_pieceVertex = 0;
    int m_pieceIndex = 0;
    size_t m_pieceBatch = 0;
    bool m_outerUnsettled = false;
    // Since BeginPiece, and since Begin.
    bool m_unsettled = false;
    bool m_frameUnsettled = false;
};
