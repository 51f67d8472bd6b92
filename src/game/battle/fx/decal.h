#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

// A mark on the ground that fades away and removes itself.
class Decal : public Component {
public:
    float m_duration = 3;
    float m_fadeOutTime = 1;
    bool m_randomizeRotation = true;
    Ref<Object> m_rotateNode;

protected:
    void OnStart() override;
    void OnDestroy() override { m_sequence.Stop(); }

private:
    Tween m_sequence;
};
