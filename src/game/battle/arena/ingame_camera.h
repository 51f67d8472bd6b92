#pragma once

#include "engine/scene/object.h"
#include "zarn/core/singleton_behaviour.h"

class CameraRig;
class ShakeTransform;

// The rig through which the battle is played.
class IngameCamera : public SingletonBehaviour<IngameCamera> {
public:
    // Optional.
    Ref<Object> m_dimming;
    Ref<ShakeTransform> m_shake;

    void Shake(float magnitude);
    void SetDimming(bool enable);
};

// Sizes a rig so that the whole of an area is in view, whatever the screen's shape.
class OrthographicCameraFitter : public Component {
public:
    Ref<CameraRig> m_camera;
    Vec2 m_area{1};

protected:
    void OnStart() override { Fit(); }

private:
    // The window can be resized at any time.
    void OnFrame() override { Fit(); }

    void Fit();
};
