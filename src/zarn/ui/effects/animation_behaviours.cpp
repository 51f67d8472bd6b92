/*
 * Small components that set an animation's speed, starting point or restart, or let it call
 * actions.
 */
#include "zarn/ui/effects/animation_behaviours.h"

#include "engine/animation/animation.h"
#include "engine/async/random.h"

namespace Zarn {

void VariateAnimationSpeed::OnStart() {
    Owner().Get<Animation>().m_speed = Random::Range(m_speed - m_variation, m_speed + m_variation);
}

void OffsetAnimation::OnEnable() {
    if (const AnimationClip& clip = m_animation->m_defaultClip) {
        // A two-second clip with an offset of 0.25 starts at 0.5 seconds.
        m_animation->Restart(clip, clip.Length() * m_offset);
    }
}

void PlayAnimation::Play() {
    m_animation->Restart();
}

void AnimationEvent::InvokeAnimationEvent(int index) {
    // An empty slot is passed over, while an index out of range throws.
    if (const Action event = m_events.at(index)) {
        event();
    }
}

} // namespace Zarn
