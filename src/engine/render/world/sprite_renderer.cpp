/*
 * Draws a sprite or a plain rectangle at its object's place: Draw works out the placement and the
 * tint, and DrawShape, which runs a second time for a highlight, picks how the rectangle is
 * filled.
 */
#include "engine/render/world/sprite_renderer.h"

#include "engine/render/world/camera.h"
#include "engine/scene/object.h"

SpriteRenderer::SpriteRenderer(Ptr<const Sprite> sprite, int sortingOrder, Color color)
    : m_sprite(sprite), m_color(color) {
    m_sortingOrder = sortingOrder;
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) {
    if (!m_sprite && !m_size) {
        return;
    }
    Affine placement = view.Project(Owner().LocalToWorld());
    // Negating an axis mirrors about the object's origin, so a sprite with an off-centre pivot
    // comes out on the other side of it.
    placement.X *= m_flipX ? -1 : 1;
    placement.Y *= m_flipY ? -1 : 1;

    const Color color = m_color * m_multiply;
    DrawShape(list, placement, {.color = color, .blend = m_blend});
    if (m_highlight.R + m_highlight.G + m_highlight.B > 0) {
        DrawShape(list, placement,
                  {.color = m_highlight.WithAlpha(color.A), .blend = BlendMode::Additive, .silhouette = true});
    }
}

void SpriteRenderer::DrawShape(DrawList& list, const Affine& placement, const Paint& paint) const {
    if (!m_sprite) {
        list.AddRect(Rect::Around({0, 0}, *m_size), placement, paint);
        return;
    }
    const Sprite& sprite = *m_sprite;
    const Vec2 size = m_size ? *m_size : sprite.WorldSize();
    // A 2 by 1 sprite with its pivot at (0.5, 0) spans (-1, 0) to (1, 1).
    const Vec2 corner = -size * sprite.Pivot();
    const Rect rect = {corner, corner + size};
    const float unit = 1 / sprite.UnitsPerWorldUnit();
    if (m_tiled) {
        list.AddTiledSprite(sprite, rect, placement, paint, unit);
    } else if (m_size && sprite.HasBorder()) {
        list.AddSlicedSprite(sprite, rect, placement, paint, unit);
    } else {
        list.AddSprite(sprite, rect, placement, paint);
    }
}
