/*
 * Raises ConnectionDialogs::Defer on creation, before the step itself runs, and lowers it once the
 * animation has ended, which releases the dialogs that waited.
 */
#include "game/ui/startup/logo_sequence.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "game/ui/startup/connection_dialogs.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/services/settings.h"

void LogoSequence::OnCreate() {
    ConnectionDialogs::Defer = true;
    m_content->SetActive(false);
}

void LogoSequence::DeclareInitRules(Zarn::InitRules& rules) const {
    rules.After<Zarn::EnvSelector, Zarn::InitGameData, Zarn::Settings>();
}

Task<> LogoSequence::InitAsync(CancellationToken token) {
    m_content->SetActive(true);
    m_animation->Play();
    for (float elapsed = 0; m_animation->IsPlaying(); elapsed += Time::Delta()) {
        PlayDueAudio(elapsed);
        co_await NextFrame();
        token.ThrowIfCancelled();
    }
    ConnectionDialogs::Defer = false;
}

void LogoSequence::PlayDueAudio(float elapsed) {
    for (PlayAudioAt& cue : m_audio) {
        // A cue plays in the first frame at or past its time: with frames at 0.48 and 0.52
        // seconds, one set for 0.5 plays in the second. The flag keeps later frames from repeating
        // it.
        if (!cue.Played && cue.TimeStamp <= elapsed) {
            cue.Played = true;
            m_audioSource->PlayOneShot(cue.Clip, cue.Volume);
        }
    }
}
