/*
 * Keeps one list of voices for all sources, and a sound device that they share. Play and
 * PlayOneShot both go through StartVoice, which makes room, starts a channel and appends the
 * voice. UpdateAll then drops the finished voices and sends on changed gains. A voice in the list
 * implies an open device, so CloseDevice must empty the list before it closes the device.
 */
#include "engine/audio/audio_source.h"

#include "base/math.h"
#include "engine/async/time.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/object.h"

namespace {

constexpr size_t MaxVoices = 48;

// A sound under way. Its source stops it before going away.
struct Voice {
    const AudioSource* Source;
    bool OneShot;
    float Volume;
    double End;
    float SentGain = 0;
    AudioDevice::Channel Channel = 0;

    float Gain() const { return Volume * Source->Volume() * AudioMixer::Main().Gain(Source->m_group); }
};

// Opened by the first sound.
std::optional<AudioDevice> device;
// Oldest first.
std::vector<Voice> voices;

template <class Predicate>
void StopVoices(Predicate matches) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stop = matches(voice);
        if (stop) {
            device->Release(voice.Channel);
        }
        return stop;
    });
}

// Drops the oldest one-shot once there are 48 voices. Voices started by Play are never dropped
// here, so with no one-shot among them the list grows past the limit.
void MakeRoom() {
    const auto oldest = std::ranges::find_if(voices, &Voice::OneShot);
    if (voices.size() >= MaxVoices && oldest != voices.end()) {
        device->Release(oldest->Channel);
        voices.erase(oldest);
    }
}

} // namespace

void AudioSource::SetVolume(float volume) {
    m_volume = Math::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, 0.1f, 4.0f);
}

void AudioSource::Play() {
    StopVoices([this](const Voice& voice) { return voice.Source == this && !voice.OneShot; });
    StartVoice(m_clip, 1, false);
}

void AudioSource::PlayOneShot(Ptr<const AudioClip> clip, float volume) {
    StartVoice(clip, std::max(volume, 0.0f), true);
}

void AudioSource::Stop() {
    StopVoices([this](const Voice& voice) { return voice.Source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        voices, [this](const Voice& voice) { return voice.Source == this && Time::UnscaledNow() < voice.End; });
}

void AudioSource::UpdateAll() {
    if (device) {
        device->Update();
    }
    // A voice goes only when its end has passed by the clock and its channel has fallen silent
    // too.
    StopVoices(
        [](const Voice& voice) { return Time::UnscaledNow() >= voice.End && !device->IsSounding(voice.Channel); });
    for (Voice& voice : voices) {
        // Source and mixer volumes can change at any time, so the gain is worked out anew, but
        // only a change reaches the device.
        if (const float gain = voice.Gain(); std::exchange(voice.SentGain, gain) != gain) {
            device->SetGain(voice.Channel, gain);
        }
    }
}

void AudioSource::CloseDevice() {
    StopVoices([](const Voice&) { return true; });
    device.reset();
    AudioMixer::Main() = {};
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::StartVoice(Ptr<const AudioClip> clip, float volume, bool oneShot) {
    // The flags decide, so that a hook which runs before this source's own OnEnable can play it.
    if (!clip || !IsAlive() || !IsEnabled() || !Owner().IsActiveInHierarchy()) {
        return;
    }
    if (!device) {
        device.emplace();
    }
    MakeRoom();
    const bool loop = m_loop && !oneShot;
    // A 3 second clip at pitch 2 ends 1.5 seconds from now. A loop has no end until it is stopped.
    const double end = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->Length() / m_pitch;
    Voice voice{this, oneShot, volume, end};
    // Recorded here so that the next update does not send an unchanged gain again.
    voice.SentGain = voice.Gain();
    voice.Channel = device->Play(*clip, voice.SentGain, m_pitch, loop);
    voices.push_back(voice);
    OnSound.Raise(*clip, volume * m_volume);
}
