#pragma once

#include "engine/audio/audio_source.h"
#include "zarn/core/singleton_behaviour.h"

namespace Zarn {

// Holds the source on which the one-shots of the interface and the battle are played.
class Audio2D : public SingletonBehaviour<Audio2D> {
public:
    Ref<AudioSource> m_audioSource;

    // Does nothing while there is no instance.
    static void PlayOneShot(Ptr<const AudioClip> clip, float volume = 1);

    AudioSource& Source() const { return *m_audioSource; }
};

// Plays one fixed clip on request.
class SFX : public Component {
public:
    Ptr<const AudioClip> m_clip;
    float m_volume = 1;

    void Play() { Audio2D::PlayOneShot(m_clip, m_volume); }
};

} // namespace Zarn
