/*
 * Gathers a sound's clips by name into an effect, keeps it for later lookups and plays a random
 * clip of it.
 */
#include "game/ui/common/audio/sfx_params.h"

#include "zarn/core/utils/random_picks.h"
#include "zarn/ui/audio/audio_2d.h"

#include <fmt/format.h>

Ptr<const SFXParams> SFXParams::Find(std::string_view name) {
    // A map's elements stay in place as it grows, so pointers handed out earlier remain valid.
    static std::map<std::string, SFXParams, std::less<>> effects;
    if (const auto known = effects.find(name); known != effects.end()) {
        return &known->second;
    }
    std::vector<Ptr<const AudioClip>> clips;
    // With one clip found, "ui/click_2" is asked for next. The first gap in the numbers ends the
    // search.
    for (auto clip = AudioClip::Find(name); clip;
         clip = AudioClip::Find(fmt::format("{}_{}", name, clips.size() + 1))) {
        clips.push_back(clip);
    }
    if (clips.empty()) {
        // A miss is not stored, so a later call looks again.
        return nullptr;
    }
    return &effects.emplace(name, SFXParams(std::move(clips), 1, std::string(name))).first->second;
}

Ptr<const SFXParams> SFXParams::Load(std::string_view name) {
    return AudioClip::Load(name) ? Find(name) : nullptr;
}

void SFXParams::Play() const {
    Zarn::Audio2D::PlayOneShot(Zarn::Extensions::GetRandom(Clips), Volume);
}
