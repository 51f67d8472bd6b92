#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Animation;
class Flash;
class Level;
class Slider;
class Text;

// Counts the turns up to the one at which the far end of the level comes into sight. Every part is optional.
class ProgressIndicator : public Component {
public:
    static constexpr float AnimationTime = 0.5f;

    Ref<Text> m_textCurrent;
    Ref<Text> m_textTarget;
    Ref<Slider> m_slider;
    Ref<Object> m_sliderFull;
    Ref<Animation> m_animationBump;
    AnimationClip m_animClipBump;
    AnimationClip m_animClipReset;
    Ref<Flash> m_flash;

    void Prepare(const Level& level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdvanceStart();
    Routine CountUp(int from, int to);
    void ShowNumber(int number);
    void ShowFull(int turn);

    int m_prev = 1;
    int m_stageCount = 1;
    Tween m_tween;
};
