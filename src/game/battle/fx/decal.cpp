/*
 * Keeps a mark for m_duration, fades every sprite under it over m_fadeOutTime, then destroys the
 * object.
 */
#include "game/battle/fx/decal.h"

#include "engine/async/random.h"
#include "engine/render/world/sprite_renderer.h"

void Decal::OnStart() {
    if (m_randomizeRotation) {
        m_rotateNode->SetLocalRotation(Math::RotationZ(Random::Range(0.0f, 360.0f)));
    }
    // This delay spans the whole life, 3 + 1 = 4 seconds by default, so the object lives that long
    // even without sprites.
    m_sequence = Tween::Sequence(this).Then(Tween::Delay(this, m_duration + m_fadeOutTime));
    const TweenOptions fade{.duration = m_fadeOutTime, .ease = Ease::Linear, .delay = m_duration};
    for (SpriteRenderer* sprite : Owner().FindAllInChildren<SpriteRenderer>(Inactive::Include)) {
        m_sequence.With(Tween::Value(sprite, sprite->GetColor().A, 0, fade, &SpriteRenderer::SetAlpha));
    }
    m_sequence.OnComplete([this] { Owner().Destroy(); });
}
