/*
 * Hands the text, style and box to the layout at each draw, so a change to them needs no notice.
 */
#include "engine/render/world/world_text.h"

#include "engine/render/world/camera.h"
#include "engine/scene/object.h"

WorldText::WorldText(std::string text, const TextStyle& style, Color color)
    : m_style(style), m_text(std::move(text)), m_color(color) {}

void WorldText::Draw(DrawList& list, const WorldView& view) {
    // A copy, so that m_style keeps its own wrap setting.
    TextStyle style = m_style;
    style.wrap = style.wrap && m_boxSize.x > 0;
    m_layout.SetText(m_text, style);
    m_layout.SetBox(Rect::Around({0, 0}, m_boxSize));
    m_layout.Draw(list, view.Project(Owner().LocalToWorld()), m_color);
}
