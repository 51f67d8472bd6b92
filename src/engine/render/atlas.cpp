/*
 * Packs pictures into pages and remembers where each lies. Find looks a key up, and Add gives a
 * new one its place at once, through Place, Fit and Take, while its painting waits as a job until
 * Textures or PaintInto runs it. BeginFrame comes before a frame's lookups, since it may empty the
 * pages; the generation then changes, and regions taken earlier no longer hold. IsSteady counts
 * frames apart from this, and its record survives the emptying.
 */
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
// The last page is emptied before it is full, so that a new screen seldom needs another page: once three quarters of it
// are taken, and an eighth more than when it was last filled afresh. Not more often than this, lest a screen that needs
// most of a page be painted again and again.
constexpr int FramesBetweenTidying = 120;

// Distinct across atlases too, since a text's cached quads may outlive the atlas they came from.
uint32_t lastGeneration = 0;

} // namespace

AtlasRegion AtlasRegion::WithMargin() const {
    const float marginU = (U1 - U0) / static_cast<float>(2 * Width);
    const float marginV = (V1 - V0) / static_cast<float>(2 * Height);
    return {Page, Width, Height, Left, Top, U0 - marginU, V0 - marginV, U1 + marginU, V1 + marginV};
}

size_t Atlas::KeyHash::operator()(const AtlasKey& key) const {
    // The fields may overlap, because equality tells keys apart and the hash need only spread
    // them. The last shift folds high bits down for IsSteady, which uses only the lowest twelve.
    const uint64_t packed = (uint64_t{key.Source} << 32 | uint64_t{key.Width} << 16 | key.Height) ^
                            (uint64_t{key.Variant} << 56) ^ (static_cast<uint64_t>(key.Of) << 30);
    const uint64_t mixed = (packed ^ packed >> 31) * 0x9e3779b97f4a7c15;
    return mixed ^ mixed >> 32;
}

int Atlas::Bucket(float pixels) {
    // Small sizes are multiplied, but not past 320, and larger ones stay as they are. The clamp
    // needs Oversampling() to be at least 1.
    const float wanted = pixels > 2 ? std::clamp(OversampledUpTo, pixels, pixels * Quality::Oversampling()) : 2;
    // Three steps make a doubling: 400 pixels have log2 8.64, which gives step 26 and 2^(26/3) =
    // 406.4, so 407.
    const float step = std::ceil(std::log2(wanted) * BucketsPerDoubling);
    return static_cast<int>(std::min<float>(std::ceil(std::exp2(step / BucketsPerDoubling)), LargestRegion));
}

Atlas::Atlas() : m_sightings(SightingSlots), m_generation(++lastGeneration) {}

void Atlas::BeginFrame() {
    // The frame that ends began empty and needed another page all the same: the pages grow, if they can, rather than
    // multiply.
    const bool outgrown = m_beganEmpty && PageCount() > PageBudget && HasShortPages();
    if (outgrown) {
        m_pageHeight = PageSize;
    } else if (m_beganEmpty) {
        // A frame that by itself exceeds the budget must not empty the pages over and over.
        m_pageLimit = std::max(PageBudget, PageCount());
        m_settledTop = m_pages.empty() ? 0 : m_pages.back().Top;
    }
    ++m_frame;
    // On a page 1024 high that settled at 700, the top must pass both 768 and 700 + 128 = 828. The
    // page limit is at least 1, so back() is reached only when there is a page.
    const bool crowded = PageCount() == m_pageLimit && m_pages.back().Top > m_pages.back().Height * 3 / 4 &&
                         m_pages.back().Top > m_settledTop + m_pages.back().Height / 8 &&
                         m_frame > m_clearedInFrame + FramesBetweenTidying;
    if (outgrown || PageCount() > m_pageLimit || crowded || m_refilling) {
        Clear();
    }
    m_beganEmpty = m_pages.empty();
}

void Atlas::Clear() {
    m_regions.clear();
    m_pages.clear();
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
    // Two more each way leave room for the margin that Frame writes, and the region itself starts
    // one texel in. Neither side may therefore exceed LargestRegion.
    const Spot spot = Place(width + 2, height + 2);
    const PixelRect area = {spot.X + 1, spot.Y + 1, width, height};
    m_jobs.push_back({spot.Page, area, edge, std::move(paint)});
    const float texelU = 1.0f / PageSize, texelV = 1.0f / static_cast<float>(m_pages[spot.Page].Height);
    // A page keeps its height while it is open, so these V values stay right even if later pages
    // are taller.
    return m_regions[key] = {.Page = spot.Page,
                             .Width = width,
                             .Height = height,
                             .U0 = static_cast<float>(area.X) * texelU,
                             .V0 = static_cast<float>(area.Y) * texelV,
                             .U1 = static_cast<float>(area.X + width) * texelU,
                             .V1 = static_cast<float>(area.Y + height) * texelV};
}

Atlas::Spot Atlas::Place(int width, int height) {
    for (int page = 0; page < PageCount(); ++page) {
        if (std::optional<Spot> spot = Fit(m_pages[page], width, height)) {
            spot->Page = page;
            Take(m_pages[page], *spot, width, height);
            return *spot;
        }
    }
    // Nothing fits on the open pages. A picture too tall for a short page makes this and later
    // pages full height. The budget is not enforced here but in BeginFrame.
    if (height > m_pageHeight) {
        m_pageHeight = PageSize;
    }
    m_pages.push_back({.Height = m_pageHeight, .Outline = {{0, 0, PageSize}}});
    const Spot spot = {PageCount() - 1, 0, 0};
    Take(m_pages.back(), spot, width, height);
    return spot;
}

std::optional<Atlas::Spot> Atlas::Fit(const Page& page, int width, int height) {
    const std::vector<Segment>& outline = page.Outline;
    std::optional<Spot> best;
    int bestTop = page.Height + 1;
    // Each segment's start is tried as the left edge, and y rises to the highest segment beneath.
    // With an outline at 50 for the first 100 columns and at 20 beyond, a picture of 150 by 30
    // would reach 80 from column 0 but 50 from column 100, which wins.
    for (size_t first = 0; first < outline.size() && outline[first].X + width <= PageSize; ++first) {
        const int x = outline[first].X;
        int y = 0;
        for (size_t i = first; i < outline.size() && outline[i].X < x + width && y + height < bestTop; ++i) {
            y = std::max(y, outline[i].Y);
        }
        if (y + height < bestTop) {
            best = Spot{0, x, y};
            bestTop = y + height;
        }
    }
    return best;
}

// The rectangle lies on the outline at the start of a segment. The segments under it give way, and one that reaches
// beyond it keeps what is beyond.
void Atlas::Take(Page& page, const Spot& spot, int width, int height) {
    std::vector<Segment>& outline = page.Outline;
    const int right = spot.X + width;
    auto first = std::ranges::find(outline, spot.X, &Segment::X);
    auto last = first;
    while (last != outline.end() && last->X + last->Width <= right) {
        ++last;
    }
    // On segments 100 and 1948 wide, a width of 150 removes the first and leaves the second
    // starting at 150, 1898 wide.
    if (last != outline.end() && last->X < right) {
        last->Width -= right - last->X;
        last->X = right;
    }
    auto placed = outline.insert(outline.erase(first, last), {spot.X, spot.Y + height, width});
    // Neighbours of equal height merge, which keeps the list short and spares Fit from trying
    // starts in the middle of a flat stretch.
    if (const auto next = placed + 1; next != outline.end() && next->Y == placed->Y) {
        placed->Width += next->Width;
        placed = outline.erase(next) - 1;
    }
    if (placed != outline.begin() && (placed - 1)->Y == placed->Y) {
        (placed - 1)->Width += placed->Width;
        outline.erase(placed);
    }
    page.Top = std::max(page.Top, spot.Y + height);
}

bool Atlas::IsSteady(const AtlasKey& key) {
    const size_t hash = KeyHash()(key);
    Sighting* stalest = nullptr;
    for (size_t probe = 0; probe < SightingProbes; ++probe) {
        Sighting& sighting = m_sightings[(hash + probe) % SightingSlots];
        if (sighting.Key == key) {
            const bool wasSteady = sighting.LastFrame - sighting.FirstFrame >= FramesUntilSteady;
            // A gap restarts the count only while the key is not yet steady. DrawList::Replay
            // draws without asking here, so a steady key has to outlast frames in which it is not
            // seen.
            if (!wasSteady && sighting.LastFrame < m_frame - 1) {
                sighting.FirstFrame = m_frame;
            }
            sighting.LastFrame = m_frame;
            // A key first asked about in frame 5, and in every frame since, is steady from frame
            // 15.
            return m_frame - sighting.FirstFrame >= FramesUntilSteady;
        }
        // A new key takes the slot seen longest ago among those probed; unused ones, at -1, go
        // first.
        if (!stalest || sighting.LastFrame < stalest->LastFrame) {
            stalest = &sighting;
        }
    }
    *stalest = {key, m_frame, m_frame};
    return false;
}

std::span<Texture> Atlas::Textures() {
    for (int page = 0; page < PageCount(); ++page) {
        const int height = m_pages[page].Height;
        if (page == std::ssize(m_textures)) {
            m_textures.push_back({Bitmap(PageSize, height), {}});
            m_painted.push_back(false);
        } else if (m_textures[page].Image.Height != height) {
            // A taller page opened after Clear meets the shorter bitmap kept from before.
            m_textures[page] = {Bitmap(PageSize, height), {}};
            m_painted[page] = false;
        }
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
        // Changes still listed have yet to be copied, so such a page keeps its pixels.
        if (m_painted[page] && texture.Changed.empty()) {
            texture.Image.Clear();
            m_painted[page] = false;
            m_hasAllPixels = false;
        }
    }
}

void Atlas::PaintInto(const Copy& copy) {
    if (m_jobs.empty()) {
        return;
    }
    for (const Job& job : m_jobs) {
        const PixelRect area = {job.Area.X - 1, job.Area.Y - 1, job.Area.Width + 2, job.Area.Height + 2};
        Bitmap framed(area.Width, area.Height);
        Frame(job, framed.Pixels.data(), area.Width);
        copy(job.Page, m_pages[job.Page].Height, area, framed);
    }
    m_jobs.clear();
    m_hasAllPixels = false;
}

void Atlas::Paint(const Job& job) {
    const auto [x, y, width, height] = job.Area;
    Texture& texture = m_textures[job.Page];
    Frame(job, &texture.Image.At(x - 1, y - 1), PageSize);
    texture.Changed.push_back({x - 1, y - 1, width + 2, height + 2});
    m_painted[job.Page] = true;
}

void Atlas::Frame(const Job& job, Pixel* target, size_t pitch) {
    const int width = job.Area.Width, height = job.Area.Height;
    const Bitmap bitmap = job.Paint();
    const bool hard = job.Edge == AtlasEdge::Hard;
    // Rows -1 and `height` are the margin. A hard edge repeats the nearest row and column there,
    // corners included, and a soft one gets clear pixels.
    for (int row = -1; row <= height; ++row, target += pitch) {
        Pixel* const inside = target + 1;
        if (hard || (row >= 0 && row < height)) {
            std::copy_n(&bitmap.At(0, std::clamp(row, 0, height - 1)), width, inside);
        } else {
            std::fill_n(inside, width, Pixel());
        }
        inside[-1] = hard ? inside[0] : Pixel();
        inside[width] = hard ? inside[width - 1] : Pixel();
    }
}
