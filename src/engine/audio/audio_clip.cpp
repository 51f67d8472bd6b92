#include "engine/audio/audio_clip.h"

#include "base/log.h"
#include "platform/files.h"

#include <SDL_audio.h>

namespace {

std::unique_ptr<AudioClip> ReadWav(std::string_view name) {
    // Names come from data sheets, and must not lead out of the folder.
    if (name.find("..") != name.npos) {
        return nullptr;
    }
    const std::string path = Resources::PathOf(fmt::format("sounds/{}.wav", name));
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) {
        return nullptr;
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != AudioClip::Channels) {
        Log::Error("The sound '{}' is not 16-bit stereo", name);
        return nullptr;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(bytes);
    return std::make_unique<AudioClip>(std::string(name), format.freq,
                                       std::vector(samples, samples + size / sizeof(int16_t)));
}

} // namespace

Ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    auto entry = clips.find(name);
    if (entry == clips.end()) {
        entry = clips.emplace(name, ReadWav(name)).first;
    }
    return entry->second.get();
}

Ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    const Ptr<const AudioClip> clip = Find(name);
    if (!clip) {
        Log::Error("There is no sound '{}'", name);
    }
    return clip;
}
