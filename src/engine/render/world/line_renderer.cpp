/*
 * Draws bands through points, either fixed ones or the recent path of an object. Both kinds
 * project their points into the shared `knots`, thinning out those that nearly coincide, and
 * `DrawKnots` turns these into a strip with two corners per knot. The knots are refilled for each
 * band, so one must be finished before the next begins.
 */
#include "engine/render/world/line_renderer.h"

#include "base/prefetch.h"
#include "engine/async/time.h"
#include "engine/render/quality.h"
#include "engine/render/world/camera.h"
#include "engine/scene/object.h"

namespace {

constexpr float ShortestSegment = 0.05f; // pixels
// In half widths: how far a corner may stand off from its knot.
constexpr float LongestMitre = 2;
constexpr float SpriteLengthInWidths = 4;
constexpr int MostDots = 4096;

// A point of a band on the screen. `Along` runs from 0 at its start to 1 at its end.
struct Knot {
    Vec2 Position;
    float Along;
};

// Working room shared by all bands, so that drawing allocates nothing.
std::vector<Knot> knots;
std::vector<MeshVertex> corners;

// Drops a point that lies almost on the last knot. Any two neighbours thus differ, which
// `NormalAfter` needs to have a direction to normalize.
void AddKnot(Vec2 position, float along) {
    if (knots.empty() ||
        std::abs(position.x - knots.back().Position.x) + std::abs(position.y - knots.back().Position.y) >
            ShortestSegment) {
        knots.push_back({position, along});
    }
}

Pixel TintAt(const LineStyle& style, float along) {
    return ToTint(Math::LerpUnclamped(style.startColor, style.endColor, along), style.blend);
}

float WidthAt(const LineStyle& style, float along) {
    return Math::LerpUnclamped(style.startWidth, style.endWidth, along);
}

// The unit vector to the left of the segment that starts at this knot, which must not be the last.
Vec2 NormalAfter(size_t knot) {
    const Vec2 direction = glm::normalize(knots[knot + 1].Position - knots[knot].Position);
    return {-direction.y, direction.x};
}

// The offset that keeps a band of unit width as wide through a bend. Sharp bends pinch rather than spike.
Vec2 Mitre(Vec2 before, Vec2 after) {
    const Vec2 middle = (before + after) * 0.5f;
    // For a right angle, normals (0, 1) and (1, 0) have the middle (0.5, 0.5), whose square is
    // 0.5, so the offset is (1, 1). Below a square of 1/4 the divisor stays put, and the offset
    // shrinks from a length of 2 towards nothing as the band doubles back.
    return middle / std::max(glm::dot(middle, middle), 1 / (LongestMitre * LongestMitre));
}

void DrawKnots(DrawList& list, const LineStyle& style, float pixelsPerUnit) {
    const float widest = std::max(style.startWidth, style.endWidth) * pixelsPerUnit;
    // Written this way round, the test also turns away a width that is not a number.
    if (knots.size() < 2 || !(widest > 0)) {
        return;
    }
    const AtlasRegion region =
        list.CoarseRegion(style.sprite.Get(), {style.sprite ? SpriteLengthInWidths * widest : 1, widest});
    corners.resize(2 * knots.size());
    Vec2 before = NormalAfter(0);
    for (size_t i = 0; i < knots.size(); ++i) {
        const auto [position, along] = knots[i];
        // The last knot has no segment after it and reuses the one before, so both ends are cut
        // off square.
        const Vec2 after = i + 1 < knots.size() ? NormalAfter(i) : before;
        // The extra pixel is the soft edge.
        const Vec2 side = Mitre(before, after) * ((WidthAt(style, along) * pixelsPerUnit + 1) / 2);
        // A plain band takes its colour from the middle of the region all along.
        const float u = Math::LerpUnclamped(region.U0, region.U1, style.sprite ? along : 0.5f);
        const Pixel tint = TintAt(style, along);
        corners[2 * i] = {position + side, {u, region.V0}, tint};
        corners[2 * i + 1] = {position - side, {u, region.V1}, tint};
        before = after;
    }
    list.AddStrip(region.Page, corners);
}

} // namespace

LineRenderer::LineRenderer(const LineStyle& style, int sortingOrder) : m_style(style) {
    m_sortingOrder = sortingOrder;
}

void LineRenderer::Draw(DrawList& list, const WorldView& view) {
    float length = 0;
    knots.clear();
    for (size_t i = 0; i < m_points.size(); ++i) {
        // Lengths are measured in the world and over every point, including those that yield no
        // knot.
        length += i > 0 ? glm::distance(m_points[i - 1], m_points[i]) : 0;
        AddKnot(view.ToScreen(m_points[i]), length);
    }
    if (knots.size() < 2) {
        return;
    }
    for (Knot& knot : knots) {
        // `length` cannot be zero here: two separate knots on the screen come from two separate
        // points in the world.
        knot.Along /= length;
    }
    if (m_dotSpacing > 0) {
        DrawDots(list, view, length);
    } else {
        DrawKnots(list, m_style, view.PixelsPerUnit);
    }
}

void LineRenderer::DrawDots(DrawList& list, const WorldView& view, float length) const {
    const float widest = std::max(m_style.startWidth, m_style.endWidth) * view.PixelsPerUnit;
    const AtlasRegion region = list.CoarseRegion(m_style.sprite.Get(), Vec2(widest));
    size_t next = 1;
    // The limit bounds the work when the spacing is tiny against the length.
    for (int dot = 0; dot < MostDots && dot * m_dotSpacing <= length; ++dot) {
        const float along = dot * m_dotSpacing / length;
        // `along` only grows, so the search goes on from the segment of the last dot and the knots
        // are walked once.
        while (next + 1 < knots.size() && knots[next].Along < along) {
            ++next;
        }
        const Knot &from = knots[next - 1], &to = knots[next];
        const Vec2 center = Math::Lerp(from.Position, to.Position, Math::InverseLerp(from.Along, to.Along, along));
        const Vec2 up = NormalAfter(next - 1) * WidthAt(m_style, along) * view.PixelsPerUnit;
        const Vec2 right = {up.y, -up.x};
        // The quad starts from a corner, so half of both sides is taken off to centre it on the
        // line.
        list.AddQuad(region, {right, up, center - (right + up) / 2.0f}, TintAt(m_style, along));
    }
}

TrailRenderer::TrailRenderer(const LineStyle& style, float time, int sortingOrder) : m_style(style), m_time(time) {
    m_sortingOrder = sortingOrder;
}

void TrailRenderer::AddPosition(Vec3 position) {
    // Done before the new point goes in, since only a lone point has its time brought forward.
    Expire(Time::Now());
    m_points.push_back({position, Time::Now()});
}

// The newest point that is too old stays, as the place that the tail is drawing in from.
void TrailRenderer::Expire(double now) {
    const auto young = std::ranges::find_if(m_points, [&](const Point& point) { return now - point.Time < m_time; });
    if (young != m_points.begin()) {
        // With a time of 0.2 and ages 0.5, 0.3 and 0.1, the first point goes and the second stays.
        // This relies on the points being in order of time.
        m_points.erase(m_points.begin(), young - 1);
    }
    // An object that has been at rest sets off from there now, not from back then.
    if (m_points.size() == 1) {
        m_points.front().Time = std::max(m_points.front().Time, now - m_time);
    }
}

void TrailRenderer::FetchAhead() const {
    Prefetch(m_points.data(), m_points.size() * sizeof(Point));
}

void TrailRenderer::Draw(DrawList& list, const WorldView& view) {
    const double now = Time::Now();
    const Vec3 head = Owner().Position();
    Expire(now);
    if (m_points.empty() || glm::distance(m_points.back().Position, head) > m_minDistance * Quality::TrailSpacing()) {
        m_points.push_back({head, now});
    }

    knots.clear();
    // The head is a knot of its own, as the newest recorded point may lag behind it by up to the
    // spacing.
    AddKnot(view.ToScreen(head), 0);
    for (auto point = m_points.rbegin(); point != m_points.rend() && m_time > 0; ++point) {
        // `Along` is the age as a share of `m_time`. Only the oldest point can be past 1, and the
        // band is then cut where the age would be 1: between knots at 0.5 and 1.5 that is halfway,
        // so the tail draws in smoothly.
        const auto age = static_cast<float>(now - point->Time) / m_time;
        const Vec2 position = view.ToScreen(point->Position);
        const Knot last = knots.back();
        AddKnot(age <= 1 ? position : Math::Lerp(last.Position, position, Math::InverseLerp(last.Along, age, 1)),
                std::min(age, 1.0f));
    }
    DrawKnots(list, m_style, view.PixelsPerUnit);
}
