/*
 * Keeps three volumes in decibels and turns them into the factor for a group. Gain adds up the
 * master volume, the group's own and the present snapshot's offset, and only then converts the
 * sum. The snapshot is worked out from the clock at each call, so a transition needs no update per
 * frame.
 */
#include "engine/audio/audio_mixer.h"

#include "base/log.h"
#include "base/math.h"
#include "engine/async/time.h"

namespace {

enum VolumeIndex { Master, Music, Effects };
constexpr std::array<std::string_view, 3> VolumeNames = {"MasterVolume", "MusicVolume", "SFXVolume"};

// Gives 3 for an unknown name, which both callers check against the size.
size_t IndexOf(std::string_view name) {
    return std::ranges::find(VolumeNames, name) - VolumeNames.begin();
}

} // namespace

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::SetVolume(std::string_view name, float decibels) {
    constexpr float Loudest = 20;
    if (const size_t index = IndexOf(name); index < m_volumes.size()) {
        m_volumes[index] = std::clamp(decibels, Silent, Loudest);
    } else {
        Log::Error("The mixer has no volume '{}'", name);
    }
}

std::optional<float> AudioMixer::Volume(std::string_view name) const {
    const size_t index = IndexOf(name);
    return index < m_volumes.size() ? std::optional(m_volumes[index]) : std::nullopt;
}

void AudioMixer::TransitionTo(AudioSnapshot snapshot, float seconds) {
    // Must come first, as it reads the transition that the next lines overwrite.
    m_from = CurrentSnapshot();
    m_to = snapshot;
    m_transitionStart = Time::UnscaledNow();
    m_transitionTime = seconds;
}

float AudioMixer::Gain(AudioGroup group) const {
    const AudioSnapshot snapshot = CurrentSnapshot();
    const float own =
        group == AudioGroup::Music ? m_volumes[Music] + snapshot.music : m_volumes[Effects] + snapshot.effects;
    const float decibels = m_volumes[Master] + own;
    // With the master at -6, music at -14 and no snapshot offset the sum is -20, which gives 0.1.
    return decibels > Silent ? std::pow(10.0f, decibels / 20) : 0;
}

AudioSnapshot AudioMixer::CurrentSnapshot() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - m_transitionStart);
    // A time of 0 counts as finished, which also avoids dividing by it.
    const float progress = m_transitionTime > 0 ? elapsed / m_transitionTime : 1;
    return {Math::Lerp(m_from.music, m_to.music, progress), Math::Lerp(m_from.effects, m_to.effects, progress)};
}
