#pragma once

#include "engine/audio/audio_clip.h"

#include <array>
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

    // A clip longer than this is read from its file a little at a time while it plays, rather than held whole.
    static constexpr float StreamedSeconds = 3;

    Channel Play(const AudioClip& clip, float gain, float pitch, bool loop);
    void SetGain(Channel channel, float gain);
    bool IsSounding(Channel channel) const;
    // The channel is kept for the next Play, since making one costs the sound library a good deal.
    void Release(Channel channel);
    // Reads on for the clips that are streamed, in every frame.
    void Update();

private:
    struct Context;
    // A long clip under way: a few short buffers in turn, each filled again once played.
    struct Stream {
        static constexpr int BufferCount = 4;
        static constexpr float BufferSeconds = 0.25f;

        const AudioClip* Clip;
        bool Loop;
        size_t Next = 0;
        std::array<unsigned, BufferCount> Buffers{};
    };

    unsigned BufferOf(const AudioClip& clip);
    void StartStream(Channel channel, const AudioClip& clip, bool loop);
    // Fills a buffer with what comes next and queues it, unless the clip has nothing more.
    void Queue(Channel channel, Stream& stream, unsigned buffer);

    std::unique_ptr<Context> m_context;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;
    std::unordered_map<Channel, Stream> m_streams;
    std::vector<int16_t> m_chunk;
    std::vector<unsigned> m_idle;
};
