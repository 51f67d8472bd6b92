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
    // Where the area lies in a view that is larger than it, from its lower left corner: 0.5 centres it, and a y of 0
    // keeps its lower edge on the screen's. It takes a camera on a child of the fitter's object, which it moves.
    Vec2 m_alignment{0.5f};

protected:
    void OnStart() override { Fit(); }

private:
    // The window can be resized at any time.
    void OnFrame() override { Fit(); }

    void Fit();
};
