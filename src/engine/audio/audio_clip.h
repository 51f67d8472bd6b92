#pragma once

#include "base/ptr.h"
#include "engine/scene/asset.h"

#include <cstdint>
#include <span>
#include <vector>

// A sound, held in memory as 16-bit stereo.
class AudioClip : public Asset {
public:
    static constexpr int Channels = 2;

    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
        : Asset(std::move(name)), m_sampleRate(sampleRate), m_samples(std::move(samples)) {}

    // By its path in assets/sounds, such as "ui/click". Both are empty if there is no such sound; Load also logs that.
    static Ptr<const AudioClip> Find(std::string_view name);
    static Ptr<const AudioClip> Load(std::string_view name);

    int SampleRate() const { return m_sampleRate; }
    // Left and right in turn.
    std::span<const int16_t> Samples() const { return m_samples; }
    float Length() const { return static_cast<float>(m_samples.size() / Channels) / m_sampleRate; }

private:
    int m_sampleRate;
    std::vector<int16_t> m_samples;
};
