/*
 * Draws a sprite or a solid rectangle, whole or partly filled, and tells a layout its preferred
 * size. The filled part is worked out in the unit square, then either passed on as a fan of points
 * that cuts the picture or used to shorten the area it is drawn into.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace {

bool IsRadial(Fill fill) {
    return fill == Fill::Clockwise || fill == Fill::CounterClockwise;
}

// The part of the unit square that is filled from a side.
Rect FilledPart(Fill fill, float amount) {
    // An amount of 0.25 from the right covers x from 0.75 to 1. The default is FromTop, as callers
    // keep radial fills away.
    switch (fill) {
    case Fill::FromLeft: return {{0, 0}, {amount, 1}};
    case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
    case Fill::FromBottom: return {{0, 0}, {1, amount}};
    default: return {{0, 1 - amount}, {1, 1}};
    }
}

// The filled part of the unit square, as triangles around the first point.
class Fan {
public:
    Fan(Fill fill, float amount) {
        if (!IsRadial(fill)) {
            const Rect part = FilledPart(fill, amount);
            m_points = {part.Min, part.PointAt({1, 0}), part.Max, part.PointAt({0, 1})};
            m_count = 4;
            return;
        }
        const float direction = fill == Fill::Clockwise ? 1 : -1;
        m_points[m_count++] = Vec2(0.5f);
        AddEdgePoint(0);
        // The square's corners lie at 0.125, 0.375, 0.625 and 0.875 turns, and each one passed
        // needs a point. An amount of 0.5 passes two, giving five points with the centre, the top
        // and the end; the most is seven, the size of the array.
        for (float corner = 0.125f; corner < amount; corner += 0.25f) {
            AddEdgePoint(corner * direction);
        }
        AddEdgePoint(amount * direction);
    }

    std::span<const Vec2> Points() const { return {m_points.data(), m_count}; }

private:
    // `turns` is clockwise from the top.
    void AddEdgePoint(float turns) {
        const Vec2 ray(std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi));
        // Dividing by the longer component stretches the ray from the circle to the square's edge:
        // an eighth of a turn gives (1, 1), the upper right corner.
        m_points[m_count++] = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    }

    std::array<Vec2, 7> m_points;
    size_t m_count = 0;
};

} // namespace

Image::Image(Ptr<const Sprite> sprite, Color color) {
    m_look.Picture = sprite;
    SetColor(color);
}

void Image::SetGradient(Color top, Color bottom) {
    SetDrawnValue(m_look.Top, top);
    SetDrawnValue(m_look.Bottom, bottom);
}

LayoutSize Image::Measure(int axis) const {
    const Sprite* sprite = m_look.Picture.Get();
    if (!sprite || m_look.Tiled) {
        return {};
    }
    const SpriteBorder& border = sprite->Border();
    const Vec2 borders = Vec2(border.Left + border.Right, border.Top + border.Bottom) * m_look.SpriteScale;
    // Borders of 10 and 20 at a sprite scale of 2 ask for 60 across; a sprite without a border
    // asks for its own size, whatever the scale.
    return {.Preferred = (sprite->HasBorder() ? borders : sprite->Size())[axis]};
}

void Image::Draw(DrawList& list, const Affine& placement, Color color) {
    if (m_look.FillAmount <= 0) {
        return;
    }
    const Sprite* sprite = m_look.Picture.Get();
    Paint paint{.color = color * m_look.Top};
    if (m_look.Bottom != m_look.Top) {
        paint.bottomColor = color * m_look.Bottom;
    }

    Rect area = Area();
    if (m_look.FillAmount < 1) {
        // A plain sprite filled from a side goes through the fan too, since drawing it into a
        // shorter area would squash it. Solid, tiled and sliced images just get the shorter area.
        if (IsRadial(m_look.FillKind) || (sprite && !sprite->HasBorder() && !m_look.Tiled)) {
            list.AddSpriteFan(sprite, area, Fan(m_look.FillKind, m_look.FillAmount).Points(), placement, paint);
            return;
        }
        const Rect part = FilledPart(m_look.FillKind, m_look.FillAmount);
        area = {area.PointAt(part.Min), area.PointAt(part.Max)};
    }

    if (!sprite) {
        list.AddRect(area, placement, paint);
    } else if (m_look.Tiled) {
        list.AddTiledSprite(*sprite, area, placement, paint, m_look.SpriteScale);
    } else if (sprite->HasBorder()) {
        list.AddSlicedSprite(*sprite, area, placement, paint, m_look.SpriteScale);
    } else {
        list.AddSprite(*sprite, area, placement, paint);
    }
}

void Image::CopyTo(Object& target) const {
    auto& copy = target.Add<Image>(nullptr, GetColor());
    copy.m_look = m_look;
    // The look was assigned past the setters, which would have marked the change.
    copy.MarkChanged();
    copy.SetRaycastTarget(IsRaycastTarget());
}

Rect Image::Area() const {
    const Rect& rect = GetRect().LocalRect();
    const Sprite* sprite = m_look.Picture.Get();
    if (!m_look.PreserveAspect || !sprite || sprite->HasBorder()) {
        return rect;
    }
    const Vec2 scale = rect.Size() / sprite->Size();
    // The smaller ratio fits both axes: a 50 by 50 sprite in a 200 by 100 rectangle has ratios 4
    // and 2, and is drawn 100 by 100 in the middle.
    return Rect::Around(rect.Center(), sprite->Size() * std::min(scale.x, scale.y));
}
