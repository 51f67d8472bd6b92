#include "engine/audio/audio_device.h"

#include "base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <cstdlib>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, ALSA and OpenAL each write their failure to the console before ours is logged. A
// developer who sets a log level of OpenAL's own keeps it.
void QuietenSoundLibraries() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW)) {
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(&IgnoreAlsaError);
        }
    }
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

} // namespace

struct AudioDevice::Context {
    ALCdevice* Device = nullptr;
    ALCcontext* Handle = nullptr;

    ~Context() {
        if (Handle) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Handle);
        }
        if (Device) {
            alcCloseDevice(Device);
        }
    }
};

AudioDevice::AudioDevice() : m_context(std::make_unique<Context>()) {
    // The limiter keeps a pile of simultaneous hits from clipping. No effects are used, and each of their sends would
    // cost every voice memory.
    constexpr ALCint Attributes[] = {
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    QuietenSoundLibraries();
    m_context->Device = alcOpenDevice(nullptr);
    m_context->Handle = m_context->Device ? alcCreateContext(m_context->Device, Attributes) : nullptr;
    if (!m_context->Handle || !alcMakeContextCurrent(m_context->Handle)) {
        Log::Warning("No sound device could be opened, so the game is silent");
        m_context.reset();
    }
}

AudioDevice::~AudioDevice() {
    for (const unsigned channel : m_idle) {
        alDeleteSources(1, &channel);
    }
    for (const auto& [clip, buffer] : m_buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

AudioDevice::Channel AudioDevice::Play(const AudioClip& clip, float gain, float pitch, bool loop) {
    ALuint source = 0;
    if (!m_idle.empty()) {
        source = m_idle.back();
        m_idle.pop_back();
    } else if (m_context) {
        alGenSources(1, &source);
    }
    if (source != 0) {
        const bool streamed = clip.Length() > StreamedSeconds;
        if (streamed) {
            StartStream(source, clip, loop);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        }
        // A stream goes round by being read on.
        alSourcei(source, AL_LOOPING, loop && !streamed);
        alSourcef(source, AL_PITCH, pitch);
        alSourcef(source, AL_GAIN, gain);
        alSourcePlay(source);
    }
    return source;
}

void AudioDevice::SetGain(Channel channel, float gain) {
    if (channel != 0) {
        alSourcef(channel, AL_GAIN, gain);
    }
}

bool AudioDevice::IsSounding(Channel channel) const {
    ALint state = AL_STOPPED;
    if (channel != 0) {
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
    }
    return state == AL_PLAYING;
}

void AudioDevice::Release(Channel channel) {
    if (channel != 0) {
        alSourceStop(channel);
        alSourcei(channel, AL_BUFFER, 0);
        if (const auto stream = m_streams.find(channel); stream != m_streams.end()) {
            alDeleteBuffers(Stream::BufferCount, stream->second.Buffers.data());
            m_streams.erase(stream);
        }
        m_idle.push_back(channel);
    }
}

void AudioDevice::Update() {
    for (auto& [channel, stream] : m_streams) {
        ALint played = 0;
        alGetSourcei(channel, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel, 1, &buffer);
            Queue(channel, stream, buffer);
        }
        // A frame that took longer than the queue lasts let it run dry; it goes on from there.
        ALint state = AL_STOPPED;
        ALint queued = 0;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        alGetSourcei(channel, AL_BUFFERS_QUEUED, &queued);
        if (state == AL_STOPPED && queued > 0) {
            alSourcePlay(channel);
        }
    }
}

void AudioDevice::StartStream(Channel channel, const AudioClip& clip, bool loop) {
    Stream& stream = m_streams.insert_or_assign(channel, Stream{.Clip = &clip, .Loop = loop}).first->second;
    alGenBuffers(Stream::BufferCount, stream.Buffers.data());
    for (const ALuint buffer : stream.Buffers) {
        Queue(channel, stream, buffer);
    }
}

void AudioDevice::Queue(Channel channel, Stream& stream, unsigned buffer) {
    const AudioClip& clip = *stream.Clip;
    const auto frames = static_cast<size_t>(static_cast<float>(clip.SampleRate()) * Stream::BufferSeconds);
    m_chunk.resize(frames * AudioClip::Channels);
    const size_t read = clip.ReadOn(stream.Next, stream.Loop, m_chunk);
    if (read == 0) {
        // At its end, or its file has gone: it plays out what is queued.
        stream.Loop = false;
        stream.Next = clip.Frames();
        return;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, m_chunk.data(),
                 static_cast<ALsizei>(read * AudioClip::Channels * sizeof(int16_t)), clip.SampleRate());
    alSourceQueueBuffers(channel, 1, &buffer);
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    ALuint& buffer = m_buffers[&clip];
    if (buffer == 0) {
        // Read for the card alone, which keeps its own copy.
        const std::vector<int16_t> samples = clip.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                     clip.SampleRate());
    }
    return buffer;
}
