#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

// Names one rasterisation: of what, and how.
struct AtlasKey {
    enum class Kind : uint8_t { Sprite, Glyph, TextSize };

    Kind Of = Kind::Sprite;
    uint8_t Variant = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint32_t Source = 0;

    bool operator==(const AtlasKey&) const = default;
};

// Where a rasterisation lies. V0 is its top edge.
struct AtlasRegion {
    // Reaching half a texel further on every side, which is where a soft edge has faded out.
    AtlasRegion WithMargin() const;

    int Page = 0;
    int Width = 0;
    int Height = 0;
    // For a glyph: from the pen to the top left corner, y up.
    int Left = 0;
    int Top = 0;
    float U0 = 0;
    float V0 = 0;
    float U1 = 0;
    float V1 = 0;
};

// What filtering finds in the one texel around a region.
enum class AtlasEdge {
    // The region's own edge again: upright neighbours meet without a seam.
    Hard,
    // Nothing: a quad drawn half a texel larger has smooth edges at any angle.
    Soft,
};

// Packs rasterised sprites and glyphs into large textures. Places are given out at once, but nothing is painted until
// the pixels are asked for. When the pages exceed their budget, or the last one is nearly full, they are all emptied
// and fill again with what is still in use. One screen's pictures take a fraction of a page at any size, so the budget
// is one page: that bounds the memory, and a screen draws from one texture in a few batches.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestRegion = PageSize - 2;
    static constexpr float Texel = 1.0f / PageSize;
    static constexpr int PageBudget = 1;

    // A size from a coarse series, for something that is not drawn pixel for pixel. Small things get up to twice the
    // pixels asked for, which keeps them sharp between pixels and at an angle.
    static int Bucket(float pixels);

    Atlas();

    // Regions stay valid for as long as `Generation` stays the same, which is at least until the next frame.
    void BeginFrame();
    uint32_t Generation() const { return m_generation; }
    int PageCount() const { return static_cast<int>(m_pageHeights.size()); }
    size_t RegionCount() const { return m_regions.size(); }

    const AtlasRegion* Find(const AtlasKey& key) const;
    // `paint` must return a bitmap of the size given here.
    AtlasRegion& Add(const AtlasKey& key, int width, int height, AtlasEdge edge, std::function<Bitmap()> paint);
    // Whether this key has been asked about in enough frames on end to deserve a rasterisation of its exact size.
    bool IsSteady(const AtlasKey& key);

    // Paints what is outstanding.
    std::span<Texture> Textures();

    // For a window that keeps the pages on the graphics card: gives back the memory of the pages whose changes it has
    // copied. From then on only what is painted later is held, until that is copied too.
    void DiscardPixels();
    // Whether the pages still hold every picture that is placed in them, as drawing them in software needs.
    bool HasAllPixels() const { return m_hasAllPixels; }
    // Empties the pages as the next frame begins, so that what is in use is placed and painted again.
    void Refill() { m_refilling = true; }
    // Whether this frame has opened a page that the next one will empty again, though it did not begin empty itself:
    // built again after Refill, it would need fewer pages.
    bool HasOverflowed() const { return PageCount() > m_pageLimit && m_clearedInFrame != m_frame; }

private:
    struct KeyHash {
        size_t operator()(const AtlasKey& key) const;
    };
    struct Shelf {
        int Page;
        int Y;
        int Height;
        int UsedWidth = 0;
    };
    struct Job {
        int Page;
        PixelRect Area;
        AtlasEdge Edge;
        std::function<Bitmap()> Paint;
    };
    struct Sighting {
        AtlasKey Key;
        int64_t FirstFrame = 0;
        int64_t LastFrame = -1;
    };

    void Clear();
    Shelf& FindShelf(int width, int height);
    void Paint(const Job& job);

    std::unordered_map<AtlasKey, AtlasRegion, KeyHash> m_regions;
    std::vector<Shelf> m_shelves;
    std::vector<int> m_pageHeights;
    std::vector<Job> m_jobs;
    std::vector<Texture> m_textures;
    // Whether a page has been painted since its memory was last given back.
    std::vector<bool> m_painted;
    std::vector<Sighting> m_sightings;
    int64_t m_frame = 0;
    int64_t m_clearedInFrame = 0;
    int m_pageLimit = PageBudget;
    uint32_t m_generation = 0;
    bool m_hasAllPixels = true;
    bool m_refilling = false;
};
