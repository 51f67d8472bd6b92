#include "engine/audio/audio_device.h"

#include "base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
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
    // The limiter keeps a pile of simultaneous hits from clipping.
    constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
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
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcei(source, AL_LOOPING, loop);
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
        m_idle.push_back(channel);
    }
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
