/*
 * Starts volume fades and delayed sounds as tweens, each tied to an object: the audio source, or
 * the Audio2D instance, without which a delayed sound is dropped.
 */
#include "game/ui/common/audio/audio_utils.h"

#include "engine/animation/tween.h"
#include "game/ui/common/audio/sfx_params.h"
#include "zarn/ui/audio/audio_2d.h"

namespace AudioUtils {

Tween Fade(AudioSource& source, float from, float to, float duration) {
    return Tween::Value(&source, from, to, {.duration = duration, .ease = Ease::Linear}, &AudioSource::SetVolume);
}

void DelaySFX(float delay, Ptr<const SFXParams> sound) {
    if (const Zarn::Audio2D* audio = Zarn::Audio2D::Instance.Get()) {
        Tween::Delay(audio, delay, [sound] { sound->Play(); });
    }
}

} // namespace AudioUtils
