#pragma once

#include "platform/picture.h"

#include <cstdint>
#include <functional>
#include <optional>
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
//
// Pages are as wide as they may be, and begin half as tall: at a phone's size one screen's pictures take less than
// that, and on a graphics card a page takes its whole size in memory. A frame that needs more by itself, or a picture
// taller than that, makes the pages full height from then on.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int FirstPageHeight = PageSize / 2;
    static constexpr int LargestRegion = PageSize - 2;
    static constexpr int PageBudget = 1;

    // A size from a coarse series, for something that is not drawn pixel for pixel. Small things get up to twice the
    // pixels asked for, which keeps them sharp between pixels and at an angle.
    static int Bucket(float pixels);

    Atlas();

    // Regions stay valid for as long as `Generation` stays the same, which is at least until the next frame.
    void BeginFrame();
    uint32_t Generation() const { return m_generation; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // Of the pages opened from now on.
    int PageHeight() const { return m_pageHeight; }
    size_t RegionCount() const { return m_regions.size(); }

    const AtlasRegion* Find(const AtlasKey& key) const;
    // `paint` must return a bitmap of the size given here.
    AtlasRegion& Add(const AtlasKey& key, int width, int height, AtlasEdge edge, std::function<Bitmap()> paint);
    // Whether this key has been asked about in enough frames on end to deserve a rasterisation of its exact size.
    bool IsSteady(const AtlasKey& key);

    // Paints what is outstanding.
    std::span<Texture> Textures();
    // For a window that keeps the pages on the graphics card: paints what is outstanding one picture at a time and
    // hands each, with its margin, straight to `copy`, so that the pages' own memory is not taken for it. The pages
    // then lack those pictures (see HasAllPixels).
    using Copy = std::function<void(int page, int pageHeight, const PixelRect& area, const Bitmap& pixels)>;
    void PaintInto(const Copy& copy);

    // For a window that keeps the pages on the graphics card: gives back the memory of the pages whose changes it has
    // copied. From then on only what is painted later is held, until that is copied too.
    void DiscardPixels();
    // Whether the pages still hold every picture that is placed in them, as drawing them in software needs.
    bool HasAllPixels() const { return m_hasAllPixels; }
    // Empties the pages as the next frame begins, so that what is in use is placed and painted again.
    void Refill() { m_refilling = true; }
    // Whether this frame has opened a page that the next one will empty again: built again after Refill, it would need
    // fewer pages, since it did not begin empty or its pages will be taller.
    bool HasOverflowed() const { return PageCount() > m_pageLimit && (!m_beganEmpty || HasShortPages()); }

private:
    struct KeyHash {
        size_t operator()(const AtlasKey& key) const;
    };
    // A stretch of a page's used outline: everything below `Y` across it is taken.
    struct Segment {
        int X;
        int Y;
        int Width;
    };
    struct Page {
        int Height;
        // The highest row taken.
        int Top = 0;
        // From the left edge to the right one.
        std::vector<Segment> Outline;
    };
    struct Spot {
        int Page;
        int X;
        int Y;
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

    bool HasShortPages() const { return !m_pages.empty() && m_pages.front().Height < PageSize; }
    void Clear();
    Spot Place(int width, int height);
    // The lowest place on the page where the rectangle fits, if any: where it leaves the lowest top, then the leftmost.
    static std::optional<Spot> Fit(const Page& page, int width, int height);
    static void Take(Page& page, const Spot& spot, int width, int height);
    void Paint(const Job& job);
    // Writes a job's picture and its margin, whose top left corner is `target`, in rows `pitch` pixels apart.
    static void Frame(const Job& job, Pixel* target, size_t pitch);

    std::unordered_map<AtlasKey, AtlasRegion, KeyHash> m_regions;
    std::vector<Page> m_pages;
    std::vector<Job> m_jobs;
    std::vector<Texture> m_textures;
    // Whether a page has been painted since its memory was last given back.
    std::vector<bool> m_painted;
    std::vector<Sighting> m_sightings;
    int64_t m_frame = 0;
    int64_t m_clearedInFrame = 0;
    int m_pageLimit = PageBudget;
    int m_pageHeight = FirstPageHeight;
    // The last page's top when it was last filled afresh: it is tidied only once more has been added since.
    int m_settledTop = 0;
    uint32_t m_generation = 0;
    bool m_beganEmpty = true;
    bool m_hasAllPixels = true;
    bool m_refilling = false;
};
