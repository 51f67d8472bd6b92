#pragma once

#include "engine/scene/object.h"

class Camera;

namespace Zarn {

// Pins its rectangle over an object of the world. Its parent must cover the screen.
class UIWorldSpaceIndicator : public Component {
public:
    Ref<Camera> m_camera;
    Ref<Object> m_worldPosition;

    // The main camera while none is set.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    Object* WorldPosition() const { return m_worldPosition.Get(); }
    void SetWorldPosition(Object* object) { m_worldPosition = object; }

private:
    void OnLateFrame() override;
};

} // namespace Zarn
