/*
 * Draws the parts of a battle result: a completion bar with its percentage, and the details of one
 * player. Set is the single place that changes the bar, and AnimateSlider calls it once a frame.
 */
#include "game/ui/battle/result/result_labels.h"

#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"
#include "platform/text/format.h"

void LevelCompletionSlider::Set(float cleared, bool playSFX) {
    m_clearSlider->SetValue(cleared);
    m_textClearedAmount->SetText(Formatting::Format("{0:0%}", cleared));
    m_sliderContentIncomplete->SetActive(cleared < 1);
    m_sliderContentFull->SetActive(cleared >= 1);
    // The sound is the caller's choice, so clearing and the frames of the count stay silent.
    if (cleared >= 1 && playSFX) {
        m_sliderFullSFX->Play();
    }
}

void LevelCompletionSlider::OverrideSprite(Ptr<const Sprite> sprite) {
    for (const Ref<Image>& fill : m_fills) {
        fill->SetSprite(sprite);
    }
}

Routine LevelCompletionSlider::AnimateSlider(float cleared) {
    if (cleared > 0) {
        m_countUpSFX->Play();
    }
    for (float timer = 0; timer < 1; timer += Time::Delta()) {
        // Grows linearly with time: for a target of 0.8, half a second in gives 0.4.
        Set(cleared * timer, false);
        co_await NextFrame();
    }
    m_countUpSFX->Stop();
    // The loop ends before the timer's value reaches the target exactly, so this sets the true
    // value and, for a full bar, plays the sound once.
    Set(cleared, true);
}

void ResultViewPlayerInfo::Prepare(const std::optional<std::string>& countryCode, std::string username,
                                   const std::optional<std::string>& guildName, float trophyDelta) {
    m_flag->Prepare(countryCode);
    m_textName->SetText(std::move(username));
    ShowGuildName(*m_textGuildName, guildName);
    m_trophyLabel->Prepare(std::nullopt, trophyDelta);
}
