#pragma once

#include "engine/scene/object.h"

class Animation;

namespace Zarn {

// Gives the Animation on its object a speed within m_variation of m_speed, so that copies drift apart.
class VariateAnimationSpeed : public Component {
public:
    float m_speed = 1;
    float m_variation = 0;

private:
    void OnStart() override;
};

// Begins the default clip part of the way through whenever it is enabled.
class OffsetAnimation : public Component {
public:
    Ref<Animation> m_animation;
    // A fraction of the clip's length.
    float m_offset = 0;

private:
    void OnEnable() override;
};

// Restarts the default clip on request.
class PlayAnimation : public Component {
public:
    Ref<Animation> m_animation;

    void Play();
};

// Lets a clip raise events by number.
class AnimationEvent : public Component {
public:
    std::vector<Action> m_events;

    // Throws when there is no such event.
    void InvokeAnimationEvent(int index);
};

} // namespace Zarn
