/*
 * Passes shakes and dimming on to the battle's view, and refits an orthographic camera so that a
 * whole area stays visible.
 */
#include "game/battle/arena/ingame_camera.h"

#include "engine/render/world/camera.h"
#include "engine/scene/screen.h"
#include "game/ui/common/effects/stored_tweens.h"

void IngameCamera::Shake(float magnitude) {
    m_shake->Shake(magnitude);
}

void IngameCamera::SetDimming(bool enable) {
    if (m_dimming) {
        m_dimming->SetActive(enable);
    }
}

void OrthographicCameraFitter::Fit() {
    if (!m_camera) {
        return;
    }
    const float tallness = Screen::Size.y / Screen::Size.x;
    const float narrowness = tallness / (m_area.y / m_area.x);
    // An area of 10 by 16 on a screen twice as tall as wide gives a narrowness of 1.25 and a size
    // of 10, a view of 10 by 20.
    const float size = std::max(1.0f, narrowness) * m_area.y * 0.5f;
    m_camera->m_orthographicSize = size;
    if (Object& lens = m_camera->Owner(); &lens != &Owner()) {
        const Vec2 view(2 * size / tallness, 2 * size);
        lens.SetLocalPosition((view - m_area) * (Vec2(0.5f) - m_alignment));
    }
}
