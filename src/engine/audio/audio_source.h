#pragma once

#include "base/signal.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

// Plays its own clip and any number of one-shots, with no place in the world and regardless of the time scale. It is
// silent while switched off or inactive, and becoming so stops all its sounds. An empty clip is ignored.
class AudioSource : public Component {
public:
    Ptr<const AudioClip> m_clip;
    AudioGroup m_group = AudioGroup::Effects;
    bool m_loop = false;
    bool m_playOnEnable = false;

    // Raised for every sound that starts, with its volume before the mixer.
    static inline Signal<const AudioClip&, float> OnSound;

    explicit AudioSource(Ptr<const AudioClip> clip = {}) : m_clip(clip) {}
    ~AudioSource() override { Stop(); }

    // From 0 to 1. It also scales the sounds that are under way.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    // For the sounds started from now on.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);

    // Starts m_clip from its beginning.
    void Play();
    void PlayOneShot(Ptr<const AudioClip> clip, float volume = 1);
    // One-shots too.
    void Stop();
    // Goes by frame time, so it is the same with or without a sound device.
    bool IsPlaying() const;

    // For the frame loop.
    static void UpdateAll();
    static void CloseDevice();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void StartVoice(Ptr<const AudioClip> clip, float volume, bool oneShot);

    float m_volume = 1;
    float m_pitch = 1;
};
