#pragma once

#include "base/ptr.h"
#include "engine/animation/tween.h"

class AudioSource;
class SFXParams;

// Both return at once and go by game time.
namespace AudioUtils {

Tween Fade(AudioSource& source, float from, float to, float duration);
void DelaySFX(float delay, Ptr<const SFXParams> sound);

} // namespace AudioUtils
