#include "engine/render/atlas.h"

#include "engine/render/quality.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FramesUntilSteady = 10;
constexpr size_t SightingSlots = 4096;
constexpr size_t SightingProbes = 4;
constexpr float BucketsPerDoubling = 3;
constexpr float OversampledUpTo = 320;
constexpr int ShelfRounding = 8;
// The last page is emptied before it is full, so that a new screen seldom needs another page. Not more often than
// this, lest a screen that needs most of a page be painted again and again.
constexpr int TidiedAbove = Atlas::PageSize * 3 / 4;
constexpr int FramesBetweenTidying = 120;

// Distinct across atlases too, since a text's cached quads may outlive the atlas they came from.
uint32_t lastGeneration = 0;

} // namespace

AtlasRegion AtlasRegion::WithMargin() const {
    constexpr float Margin = Atlas::Texel / 2;
    return {Page, Width, Height, Left, Top, U0 - Margin, V0 - Margin, U1 + Margin, V1 + Margin};
}

size_t Atlas::KeyHash::operator()(const AtlasKey& key) const {
    const uint64_t packed = (uint64_t{key.Source} << 32 | uint64_t{key.Width} << 16 | key.Height) ^
                            (uint64_t{key.Variant} << 56) ^ (static_cast<uint64_t>(key.Of) << 30);
    const uint64_t mixed = (packed ^ packed >> 31) * 0x9e3779b97f4a7c15;
    return mixed ^ mixed >> 32;
}

int Atlas::Bucket(float pixels) {
    const float wanted = pixels > 2 ? std::clamp(OversampledUpTo, pixels, pixels * Quality::Oversampling()) : 2;
    const float step = std::ceil(std::log2(wanted) * BucketsPerDoubling);
    return static_cast<int>(std::min<float>(std::ceil(std::exp2(step / BucketsPerDoubling)), LargestRegion));
}

Atlas::Atlas() : m_sightings(SightingSlots), m_generation(++lastGeneration) {}

void Atlas::BeginFrame() {
    ++m_frame;
    if (m_frame == m_clearedInFrame + 1) {
        // A frame that by itself exceeds the budget must not empty the pages over and over.
        m_pageLimit = std::max(PageBudget, PageCount());
    }
    const bool crowded = PageCount() == m_pageLimit && m_pageHeights.back() > TidiedAbove &&
                         m_frame > m_clearedInFrame + FramesBetweenTidying;
    if (PageCount() > m_pageLimit || crowded || m_refilling) {
        Clear();
    }
}

void Atlas::Clear() {
    m_regions.clear();
    m_shelves.clear();
    m_pageHeights.clear();
    m_jobs.clear();
    // The pages beyond the first are made again when they are needed.
    m_textures.resize(std::min<size_t>(m_textures.size(), 1));
    m_painted.resize(m_textures.size());
    for (Texture& texture : m_textures) {
        texture.Changed.clear();
    }
    m_hasAllPixels = true;
    m_refilling = false;
    m_clearedInFrame = m_frame;
    m_generation = ++lastGeneration;
}

const AtlasRegion* Atlas::Find(const AtlasKey& key) const {
    const auto found = m_regions.find(key);
    return found == m_regions.end() ? nullptr : &found->second;
}

AtlasRegion& Atlas::Add(const AtlasKey& key, int width, int height, AtlasEdge edge, std::function<Bitmap()> paint) {
    Shelf& shelf = FindShelf(width + 2, height + 2);
    const PixelRect area = {shelf.UsedWidth + 1, shelf.Y + 1, width, height};
    shelf.UsedWidth += width + 2;
    m_jobs.push_back({shelf.Page, area, edge, std::move(paint)});
    return m_regions[key] = {.Page = shelf.Page,
                             .Width = width,
                             .Height = height,
                             .U0 = area.X * Texel,
                             .V0 = area.Y * Texel,
                             .U1 = (area.X + width) * Texel,
                             .V1 = (area.Y + height) * Texel};
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    height = (height + ShelfRounding - 1) / ShelfRounding * ShelfRounding;
    // Failing a shelf of about the right height, the lowest shelf that is tall enough, rather than another page.
    Shelf* tall = nullptr;
    for (Shelf& shelf : m_shelves) {
        if (shelf.Height < height || shelf.UsedWidth + width > PageSize) {
            continue;
        }
        if (shelf.Height <= height + height / 2) {
            return shelf;
        }
        tall = !tall || shelf.Height < tall->Height ? &shelf : tall;
    }
    int page = 0;
    while (page < PageCount() && m_pageHeights[page] + height > PageSize) {
        ++page;
    }
    if (page == PageCount() && tall) {
        return *tall;
    }
    if (page == PageCount()) {
        m_pageHeights.push_back(0);
    }
    m_shelves.push_back({page, m_pageHeights[page], height});
    m_pageHeights[page] += height;
    return m_shelves.back();
}

bool Atlas::IsSteady(const AtlasKey& key) {
    const size_t hash = KeyHash()(key);
    Sighting* stalest = nullptr;
    for (size_t probe = 0; probe < SightingProbes; ++probe) {
        Sighting& sighting = m_sightings[(hash + probe) % SightingSlots];
        if (sighting.Key == key) {
            const bool wasSteady = sighting.LastFrame - sighting.FirstFrame >= FramesUntilSteady;
            if (!wasSteady && sighting.LastFrame < m_frame - 1) {
                sighting.FirstFrame = m_frame;
            }
            sighting.LastFrame = m_frame;
            return m_frame - sighting.FirstFrame >= FramesUntilSteady;
        }
        if (!stalest || sighting.LastFrame < stalest->LastFrame) {
            stalest = &sighting;
        }
    }
    *stalest = {key, m_frame, m_frame};
    return false;
}

std::span<Texture> Atlas::Textures() {
    while (std::ssize(m_textures) < PageCount()) {
        m_textures.push_back({Bitmap(PageSize, PageSize), {}});
        m_painted.push_back(false);
    }
    for (const Job& job : m_jobs) {
        Paint(job);
    }
    m_jobs.clear();
    return m_textures;
}

void Atlas::DiscardPixels() {
    for (size_t page = 0; page < m_textures.size(); ++page) {
        Texture& texture = m_textures[page];
        if (m_painted[page] && texture.Changed.empty()) {
            texture.Image.Clear();
            m_painted[page] = false;
            m_hasAllPixels = false;
        }
    }
}

void Atlas::Paint(const Job& job) {
    const auto [x, y, width, height] = job.Area;
    const Bitmap bitmap = job.Paint();
    const bool hard = job.Edge == AtlasEdge::Hard;
    Texture& texture = m_textures[job.Page];
    for (int row = -1; row <= height; ++row) {
        Pixel* target = &texture.Image.At(x, y + row);
        if (hard || (row >= 0 && row < height)) {
            std::copy_n(&bitmap.At(0, std::clamp(row, 0, height - 1)), width, target);
        } else {
            std::fill_n(target, width, Pixel());
        }
        target[-1] = hard ? target[0] : Pixel();
        target[width] = hard ? target[width - 1] : Pixel();
    }
    texture.Changed.push_back({x - 1, y - 1, width + 2, height + 2});
    m_painted[job.Page] = true;
}
