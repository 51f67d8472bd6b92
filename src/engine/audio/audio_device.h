#pragma once

#include "engine/audio/audio_clip.h"

#include <unordered_map>
#include <vector>

// The sound card, as channels that each play one clip. Without a card it warns once and is silent.
class AudioDevice {
public:
    // Never 0 for a channel that sounds.
    using Channel = unsigned;

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    // Every channel must have been released.
    ~AudioDevice();

    Channel Play(const AudioClip& clip, float gain, float pitch, bool loop);
    void SetGain(Channel channel, float gain);
    bool IsSounding(Channel channel) const;
    // The channel is kept for the next Play, since making one costs the sound library a good deal.
    void Release(Channel channel);

private:
    struct Context;

    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Context> m_context;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;
    std::vector<unsigned> m_idle;
};
