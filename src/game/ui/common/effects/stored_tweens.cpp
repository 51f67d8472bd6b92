/*
 * Plays stored tween settings on the component's own object; a replay stops the running tween
 * before the subclass starts a new one.
 */
#include "game/ui/common/effects/stored_tweens.h"

#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/graphic.h"

void StoredTween::Play() {
    m_tween.Stop();
    m_tween = Start();
}

void StoredTween::OnEnable() {
    if (m_onEnable) {
        Play();
    }
}

Tween TweenGraphicColor::Start() {
    return Tween::Tint(Owner().Get<Graphic>(), m_settings);
}

Tween TweenSpriteRendererColor::Start() {
    return Tween::Tint(Owner().Get<SpriteRenderer>(), m_settings);
}

void ShakeTransform::Shake(ShakeSettings settings, float magnitude) {
    // Changes only this call's copy, so magnitudes don't build up in the stored settings.
    settings.strength *= magnitude;
    Tween::Shake(Owner(), settings);
}
