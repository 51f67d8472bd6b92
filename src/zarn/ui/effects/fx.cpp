/*
 * Gathers the particle systems and audio sources below its object once, on creation, and then
 * starts and stops them together. A timer in game time decides when the effect is over.
 */
#include "zarn/ui/effects/fx.h"

#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/particle_system.h"

namespace Zarn {
namespace {

// Skips references that no longer hold an object.
template <class T>
void CallEach(const std::vector<Ref<T>>& parts, void (T::*method)()) {
    for (const Ref<T>& part : parts) {
        if (part) {
            (*part.*method)();
        }
    }
}

} // namespace

void FX::Play() {
    if (std::exchange(m_playing, true)) {
        return;
    }
    // Stop and OnDisable leave the timer where it was, so each start resets it.
    m_timer = 0;
    CallEach(m_particles, &ParticleSystem::Play);
    CallEach(m_audioSources, &AudioSource::Play);
}

void FX::Stop() {
    if (std::exchange(m_playing, false)) {
        CallEach(m_particles, &ParticleSystem::Stop);
        CallEach(m_audioSources, &AudioSource::Stop);
    }
}

void FX::OnCreate() {
    for (ParticleSystem* particles : Owner().FindAllInChildren<ParticleSystem>(Inactive::Include)) {
        m_particles.emplace_back(particles);
        // The longest part sets the length: particles of 2 seconds and a clip of 3 give 3. A
        // source without a clip counts as 0.
        m_duration = std::max(m_duration, particles->Duration());
    }
    for (AudioSource* source : Owner().FindAllInChildren<AudioSource>(Inactive::Include)) {
        m_audioSources.emplace_back(source);
        m_duration = std::max(m_duration, source->m_clip ? source->m_clip->Length() : 0);
    }
    // Comes after the gathering, or Play would find empty lists.
    if (m_playOnAwake) {
        Play();
    }
}

void FX::OnFrame() {
    if (!m_playing) {
        return;
    }
    m_timer += Time::Delta();
    if (m_timer >= m_duration) {
        // Clearing the flag lets Play start the effect again.
        m_playing = false;
        if (m_destroyAfter) {
            Owner().Destroy();
        }
    }
}

} // namespace Zarn
