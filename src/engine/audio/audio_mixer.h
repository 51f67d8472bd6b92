#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class AudioGroup { Music, Effects };

// A mood of the mix: decibels that are added to each group's volume.
struct AudioSnapshot {
    float music = 0;
    float effects = 0;
};

// The one mixer. Every source plays through one of its groups, and both groups through the master volume.
class AudioMixer {
public:
    // Volumes are in decibels, 0 at first. This much or less is silence.
    static constexpr float Silent = -80;

    static AudioMixer& Main();

    // The exposed volumes are "MasterVolume", "MusicVolume" and "SFXVolume". Setting any other is logged.
    void SetVolume(std::string_view name, float decibels);
    std::optional<float> Volume(std::string_view name) const;

    // In unscaled time, starting from wherever the last transition has got to.
    void TransitionTo(AudioSnapshot snapshot, float seconds);

    // The factor by which the group's sounds are multiplied.
    float Gain(AudioGroup group) const;

private:
    AudioSnapshot CurrentSnapshot() const;

    std::array<float, 3> m_volumes{};
    AudioSnapshot m_from;
    AudioSnapshot m_to;
    double m_transitionStart = 0;
    float m_transitionTime = 0;
};
