/*
 * Shows the current turn against the number of stages, as a number, a slider and a marker for the
 * full bar. Prepare resets all of them to turn 1 and then calls OnAdvanceStart, the same handler
 * that GameManager's signal runs. m_prev holds the last target, from which the next count starts.
 */
#include "game/battle/ui/progress_indicator.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/battle/game_manager.h"
#include "game/battle/level.h"
#include "game/ui/common/effects/highlights.h"

void ProgressIndicator::Prepare(const Level& level) {
    m_prev = 1;
    // At least 1, so a level without stages is full from the start.
    m_stageCount = std::max(level.StageCount(), 1);
    ShowNumber(1);
    ShowFull(1);
    if (m_textTarget) {
        m_textTarget->SetText(std::to_string(m_stageCount));
    }
    if (m_animationBump) {
        m_animationBump->Restart(m_animClipReset);
    }
    if (m_slider) {
        m_slider->SetRangeWithoutNotify(1, static_cast<float>(m_stageCount));
        m_slider->SetValue(1);
    }
    OnAdvanceStart();
}

void ProgressIndicator::OnEnable() {
    Observe(GameManager::OnAdvanceStart, &ProgressIndicator::OnAdvanceStart);
}

void ProgressIndicator::OnDisable() {
    m_tween.Complete();
    // A count broken off halfway must not leave its number standing.
    ShowNumber(m_prev);
}

void ProgressIndicator::OnAdvanceStart() {
    // Later turns stay at the last stage: turn 9 of 7 shows 7.
    const int current = std::min(GameManager::Instance->CurrentTurn(), m_stageCount);
    const int previous = std::exchange(m_prev, current);
    if (IsActiveAndEnabled()) {
        StartRoutine(CountUp(previous, current));
    } else {
        ShowNumber(current);
    }
    if (m_slider && m_slider->Value() != static_cast<float>(current)) {
        m_tween.Stop();
        m_tween = Tween::Value(m_slider.Get(), m_slider->Value(), current,
                               {.duration = AnimationTime, .ease = Ease::Linear}, &Slider::SetValue)
                      .OnComplete([this, current] { ShowFull(current); });
    }
}

Routine ProgressIndicator::CountUp(int from, int to) {
    int shown = from;
    for (float t = 0; t <= 1; t += Time::Delta() / AnimationTime) {
        // Rounding up makes the step early: from 3 to 4, the first frame shows 3, and the next, at
        // t = 0.1, already shows 4 with the flash and bump.
        const int number = Math::CeilToInt(Math::Lerp<float>(from, to, t));
        if (std::exchange(shown, number) != number) {
            if (m_flash) {
                m_flash->Play();
            }
            if (m_animationBump) {
                m_animationBump->Restart(m_animClipBump);
            }
        }
        ShowNumber(number);
        co_await NextFrame();
    }
    // The last frame may fall short of t = 1: from 1 to 100, t = 0.9 gives only 91.
    ShowNumber(to);
}

void ProgressIndicator::ShowNumber(int number) {
    if (m_textCurrent) {
        m_textCurrent->SetText(std::to_string(number));
    }
}

void ProgressIndicator::ShowFull(int turn) {
    if (m_sliderFull) {
        m_sliderFull->SetActive(turn >= m_stageCount);
    }
}
