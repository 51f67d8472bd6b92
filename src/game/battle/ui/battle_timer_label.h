#pragma once

#include "engine/animation/animation_clip.h"
#include "zarn/ui/time/countdowns.h"

class Animation;
class SFXParams;

// The time left in a ranked battle, which ticks aloud in its last seconds.
class BattleTimerLabel : public Component {
public:
    Ref<Zarn::CountdownTimer> m_countdownTimer;
    Ref<Zarn::CountdownSlider> m_countdownSlider;
    Ref<Zarn::CountdownEffect> m_countdownEffect;
    Ptr<const SFXParams> m_countdownSFX;
    Ref<Animation> m_countdownAlertAnimation;
    AnimationClip m_clipAlert;
    AnimationClip m_clipReset;

    void Prepare(DateTime endsAt, TimeSpan duration);

protected:
    void OnEnable() override;
};

// Announces that the server has ended the battle by its clock.
class IngameTimeoutLabel : public Component {
public:
    Ref<Object> m_content;
    Ptr<const SFXParams> m_timeoutSFX;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
