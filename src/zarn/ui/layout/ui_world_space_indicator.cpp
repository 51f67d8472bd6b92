/*
 * Moves a rectangle each late frame to where a camera sees the tracked object; without an object
 * or a camera it stays where it was.
 */
#include "zarn/ui/layout/ui_world_space_indicator.h"

#include "engine/render/world/camera.h"
#include "engine/scene/rect_transform.h"

namespace Zarn {

Camera* UIWorldSpaceIndicator::GetCamera() const {
    return m_camera ? m_camera.Get() : Camera::Main();
}

void UIWorldSpaceIndicator::SetCamera(Camera* camera) {
    m_camera = camera;
}

void UIWorldSpaceIndicator::OnLateFrame() {
    if (const Camera* camera = m_worldPosition ? GetCamera() : nullptr) {
        const Vec2 point = camera->WorldToViewport(m_worldPosition->Position());
        // With both anchors on the viewport point, a zero position puts the pivot exactly there.
        Owner().GetRect().SetAnchoredPosition(Vec2(0));
        Owner().GetRect().SetAnchors(point, point);
    }
}

} // namespace Zarn
