/*
 * Passes one-shots from static callers to the single instance's source.
 */
#include "zarn/ui/audio/audio_2d.h"

namespace Zarn {

void Audio2D::PlayOneShot(Ptr<const AudioClip> clip, float volume) {
    if (Instance) {
        Instance->Source().PlayOneShot(clip, volume);
    }
}

} // namespace Zarn
