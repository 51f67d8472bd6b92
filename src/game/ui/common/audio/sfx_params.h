#pragma once

#include "engine/audio/audio_clip.h"

// A sound effect: one of several clips, at a set volume.
class SFXParams : public Asset {
public:
    std::vector<Ptr<const AudioClip>> Clips;
    float Volume;

    explicit SFXParams(std::vector<Ptr<const AudioClip>> clips, float volume = 1, std::string name = {})
        : Asset(std::move(name)), Clips(std::move(clips)), Volume(volume) {}

    // The sound of that name, such as "ui/click", and its variants "ui/click_2", "ui/click_3"... at full volume. Both
    // are empty if there is no such sound; Load also logs that.
    static Ptr<const SFXParams> Find(std::string_view name);
    static Ptr<const SFXParams> Load(std::string_view name);

    // Picks a clip at random. Throws when there are none.
    void Play() const;
};
