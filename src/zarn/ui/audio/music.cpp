/*
 * Changes the looping music by fading the old clip out, swapping clips and fading the new one in.
 * One routine at a time owns the volume, and m_clip holds the clip last asked for.
 */
#include "zarn/ui/audio/music.h"

#include "engine/async/time.h"
#include "zarn/core/utils/random_picks.h"

namespace Zarn {

void Music::ChangeMusic(Ptr<const AudioClip> clip, float fadeSpeed) {
    if (Instance) {
        Instance->Change(clip, fadeSpeed);
    }
}

void Music::Change(Ptr<const AudioClip> clip, float fadeSpeed) {
    // During a fade the source still has the old clip, so the request is compared with m_clip.
    // Asking twice does not restart the fade.
    if (m_audioSource->m_clip && clip == m_clip) {
        return;
    }
    m_clip = clip;
    if (m_audioSource->m_clip) {
        m_fade.Stop();
        // Each half gets half the time: a fadeSpeed of 2 gives one second out and one in.
        m_fade = StartRoutine(CrossFade(fadeSpeed * 0.5f));
    } else {
        PlayClip();
    }
}

void Music::PlayClip() {
    m_audioSource->m_clip = m_clip;
    m_audioSource->m_group = AudioGroup::Music;
    m_audioSource->m_loop = true;
    m_audioSource->Play();
}

Routine Music::CrossFade(float halfTime) {
    // Starts from the present volume, because an interrupted fade may have left it anywhere.
    co_await FadeVolume(m_audioSource->Volume(), 0, halfTime);
    PlayClip();
    co_await FadeVolume(0, 1, halfTime);
}

Routine Music::FadeVolume(float from, float to, float seconds) {
    // With zero seconds the loop is skipped, which also avoids dividing by zero.
    for (float elapsed = 0; elapsed < seconds;) {
        m_audioSource->SetVolume(Math::Lerp(from, to, elapsed / seconds));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    m_audioSource->SetVolume(to);
}

void ChangeMusic::Change() {
    if (m_snapshot) {
        AudioMixer::Main().TransitionTo(*m_snapshot, m_snapshotTransitionTime);
    }
    if (!m_clips.empty()) {
        Music::ChangeMusic(Extensions::GetRandom(m_clips), m_fadeTime);
    }
}

void ChangeMusic::OnEnable() {
    if (m_onEnable && Music::Instance) {
        Change();
    }
}

} // namespace Zarn
