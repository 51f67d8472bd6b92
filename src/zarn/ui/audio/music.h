#pragma once

#include "engine/audio/audio_source.h"
#include "zarn/core/singleton_behaviour.h"

namespace Zarn {

// Plays one looping piece at a time, through the mixer's music group.
class Music : public SingletonBehaviour<Music> {
public:
    Ref<AudioSource> m_audioSource;

    // Fades the current piece out and `clip` in, within `fadeSpeed` seconds of game time in all; the first piece starts
    // at once. Does nothing for the piece last asked for, or while there is no instance.
    static void ChangeMusic(Ptr<const AudioClip> clip, float fadeSpeed);

private:
    void Change(Ptr<const AudioClip> clip, float fadeSpeed);
    void PlayClip();
    Routine CrossFade(float halfTime);
    Routine FadeVolume(float from, float to, float seconds);

    Ptr<const AudioClip> m_clip;
    RoutineHandle m_fade;
};

// Switches the music, and perhaps the mixer's snapshot, when its screen comes up.
class ChangeMusic : public Component {
public:
    bool m_onEnable = true;
    // One is picked at random.
    std::vector<Ptr<const AudioClip>> m_clips;
    float m_fadeTime = 1;
    std::optional<AudioSnapshot> m_snapshot;
    float m_snapshotTransitionTime = 0;

    void Change();

private:
    void OnEnable() override;
};

} // namespace Zarn
