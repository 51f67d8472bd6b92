#pragma once

#include "engine/scene/object.h"

class AudioSource;
class ParticleSystem;

namespace Zarn {

// Plays all the particles and sounds of its tree as one effect, which lasts as long as the longest of them.
class FX : public Component {
public:
    bool m_playOnAwake = false;
    bool m_destroyAfter = false;

    bool IsPlaying() const { return m_playing; }
    // Ignored while the effect is playing.
    void Play();
    void Stop();

private:
    void OnCreate() override;
    void OnDisable() override { m_playing = false; }
    void OnFrame() override;

    std::vector<Ref<AudioSource>> m_audioSources;
    std::vector<Ref<ParticleSystem>> m_particles;
    float m_timer = 0;
    float m_duration = 0;
    bool m_playing = false;
};

} // namespace Zarn
