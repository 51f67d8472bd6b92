#pragma once

#include "engine/render/text/text_layout.h"
#include "engine/render/world/world_renderer.h"

// A text in the world. The lengths of its style are world units.
class WorldText : public WorldRenderer {
public:
    TextStyle m_style;
    // Centred on the object. With no width the text never wraps, and is aligned against the object's origin.
    Vec2 m_boxSize{0};

    explicit WorldText(std::string text = {}, const TextStyle& style = {.size = 0.3f}, Color color = Color::White());

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.A = alpha; }

    void Draw(DrawList& list, const WorldView& view) override;

private:
    std::string m_text;
    Color m_color;
    TextLayout m_layout;
};
