/*
 * Drives the countdown of a battle from its end time and shows a notice when the battle ends by
 * timeout.
 */
#include "game/battle/ui/battle_timer_label.h"

#include "engine/animation/animation.h"
#include "game/battle/game_manager.h"
#include "game/ui/common/audio/sfx_params.h"

void BattleTimerLabel::Prepare(DateTime endsAt, TimeSpan duration) {
    m_countdownTimer->Prepare(endsAt, Zarn::UIUtils::TimeFormat::Digital);
    m_countdownSlider->Prepare(duration, endsAt, Zarn::CountdownSlider::Type::Down);
    m_countdownEffect->Prepare(endsAt, Bind(this, [this] {
                                   m_countdownSFX->Play();
                                   m_countdownAlertAnimation->Restart(m_clipAlert);
                               }));
}

void BattleTimerLabel::OnEnable() {
    // Takes back what an earlier alert clip has changed, so a new battle starts with a calm label.
    m_countdownAlertAnimation->Restart(m_clipReset);
}

void IngameTimeoutLabel::OnEnable() {
    Observe(GameManager::OnLevelEnd, [this](Protocol::BattleResult result) {
        if (result == Protocol::BattleResult::Timeout) {
            m_content->SetActive(true);
            m_timeoutSFX->Play();
        }
    });
}

void IngameTimeoutLabel::OnDisable() {
    // Hides the notice again, so it stays out of sight until the next timeout.
    m_content->SetActive(false);
}
