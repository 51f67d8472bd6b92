#pragma once

#include "base/small_blocks.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/world/world_renderer.h"

// How a band looks from its start to its end. Widths are in world units.
struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    BlendMode blend = BlendMode::Normal;
    // Stretched along the band from left to right; without one the band is plain.
    Ptr<const Sprite> sprite = {};
};

// A band through points in the world.
class LineRenderer : public WorldRenderer {
public:
    LineStyle m_style;
    // When above zero, the line is a row of its sprite, this far apart.
    float m_dotSpacing = 0;

    explicit LineRenderer(const LineStyle& style = {}, int sortingOrder = 0);

    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::span<const Vec3> points) { m_points.assign(points.begin(), points.end()); }

    void Draw(DrawList& list, const WorldView& view) override;

private:
    void DrawDots(DrawList& list, const WorldView& view, float length) const;

    std::vector<Vec3> m_points;
};

// A band that starts at the object and ends where it was a moment ago. It is recorded as it is drawn, and so costs
// nothing in the frame's updates. Disabling clears it.
class TrailRenderer : public WorldRenderer {
public:
    LineStyle m_style;
    // Game seconds that a point lasts.
    float m_time;
    // How far the object moves before another point is laid down.
    float m_minDistance = 0.1f;

    explicit TrailRenderer(const LineStyle& style = {}, float time = 0.2f, int sortingOrder = 0);

    // Lays down a point that the object passed between two frames, such as a bounce.
    void AddPosition(Vec3 position);
    // To be called after a jump that should leave no streak.
    void Clear() { m_points.clear(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    void Draw(DrawList& list, const WorldView& view) override;
    void FetchAhead() const override;

protected:
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    void Expire(double now);

    // The oldest first. Among the small blocks, so that the trails of a volley lie close together.
    std::vector<Point, SmallBlockAllocator<Point>> m_points;
};
