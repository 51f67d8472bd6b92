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
    if (m_camera) {
        const float narrowness = (Screen::Size.y / Screen::Size.x) / (m_area.y / m_area.x);
        m_camera->m_orthographicSize = std::max(1.0f, narrowness) * m_area.y * 0.5f;
    }
}
