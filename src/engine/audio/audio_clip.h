#pragma once

#include "base/ptr.h"
#include "engine/scene/asset.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// A sound in a file of 16-bit stereo samples. Finding it reads only the file's header: the samples are read when a
// sound card first plays it, and the card then holds the only copy.
class AudioClip : public Asset {
public:
    static constexpr int Channels = 2;

    AudioClip(std::string name, std::filesystem::path path, int sampleRate, size_t frames, size_t dataOffset)
        : Asset(std::move(name)), m_path(std::move(path)), m_sampleRate(sampleRate), m_frames(frames),
          m_dataOffset(dataOffset) {}

    // By its path in assets/sounds, such as "ui/click". Both are empty if there is no such sound; Load also logs that.
    static Ptr<const AudioClip> Find(std::string_view name);
    static Ptr<const AudioClip> Load(std::string_view name);
    // Reads a file's header: null if it is missing, and logged if it is not a sound of this kind.
    static std::unique_ptr<AudioClip> Open(std::string name, const std::filesystem::path& path);

    int SampleRate() const { return m_sampleRate; }
    size_t Frames() const { return m_frames; }
    float Length() const { return static_cast<float>(m_frames) / static_cast<float>(m_sampleRate); }
    // Left and right in turn. Empty, and logged, if the file can no longer be read as it was found.
    std::vector<int16_t> ReadSamples() const;
    // Fills `samples` from frame `next` on, going round to the start if `loop`, and moves `next` past what it read.
    // Gives the frames read: fewer at the end of a clip that does not loop, and none, logged, if the file can no
    // longer be read.
    size_t ReadOn(size_t& next, bool loop, std::span<int16_t> samples) const;

private:
    std::filesystem::path m_path;
    int m_sampleRate;
    size_t m_frames;
    size_t m_dataOffset;
};
