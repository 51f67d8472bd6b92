#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/world/world_renderer.h"

#include <optional>

// A sprite in the world, with its pivot on the object's origin.
class SpriteRenderer : public WorldRenderer {
public:
    Ptr<const Sprite> m_sprite;
    // In world units, in place of the sprite's own size. A sprite with a border is nine-sliced to it, others are
    // stretched or tiled. With a size and no sprite, a plain rectangle is drawn.
    std::optional<Vec2> m_size;
    bool m_tiled = false;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::Normal;
    // A second tint, for darkening without disturbing the colour.
    Color m_multiply = Color::White();
    // Added to the picture wherever that is opaque.
    Color m_highlight = Color::Black();

    explicit SpriteRenderer(Ptr<const Sprite> sprite = {}, int sortingOrder = 0, Color color = Color::White());

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.A = alpha; }

    void Draw(DrawList& list, const WorldView& view) override;

private:
    void DrawShape(DrawList& list, const Affine& placement, const Paint& paint) const;

    Color m_color;
};
