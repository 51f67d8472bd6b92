/*
 * Gives scenery some random variety: sprites shuffled on request, waves that drift in endless
 * cycles, and animators of uneven speed. It also aligns objects with the camera. The waves are
 * gathered once at start and then advanced every frame, each with its own timer and random values.
 */
#include "game/ui/common/effects/scenery.h"

#include "engine/animation/animator.h"
#include "engine/async/time.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "zarn/core/utils/random_picks.h"

void ShuffleSprites::OnFrame() {
    for (const Ref<SpriteRenderer>& renderer : m_renderers) {
        if (renderer) {
            Vary(*renderer);
        }
    }
    // Cleared only after the loop, so that one request reaches all the renderers.
    m_shuffleSprites = m_rotate = m_shuffleColors = m_mirror = false;
}

void ShuffleSprites::Vary(SpriteRenderer& renderer) const {
    Object& object = renderer.Owner();
    if (m_shuffleSprites) {
        // With nothing to pick from, the renderer keeps its sprite.
        renderer.m_sprite = Zarn::Extensions::TryGetRandom(m_sprites).value_or(renderer.m_sprite);
    }
    if (m_rotate) {
        object.SetRotation(object.Rotation() * Math::RotationZ(90.0f * Random::Range(0, 4)));
    }
    if (m_shuffleColors) {
        renderer.SetColor(m_colorGradient.Evaluate(Random::Value()));
    }
    if (m_mirror) {
        object.SetLocalScale(Vec3(Random::Value() < 0.5f ? -1 : 1, 1, 1));
    }
}

// Remembers where the object stood and its scale, since every cycle starts again from these.
WaveMaker::Wave::Wave(Object& object)
    : m_object(object), m_renderer(object.Find<SpriteRenderer>()), m_startPos(object.LocalPosition()),
      m_startScale(object.LocalScale()) {}

void WaveMaker::Wave::Advance(const Gradient& color) {
    if (!m_object) {
        return;
    }
    // This frame only puts the wave back at its start; it moves from the next one on.
    if (!m_timer) {
        BeginCycle();
        return;
    }
    const float age = *m_timer / m_duration;
    const Vec3 up = m_object->Rotation() * Vec3(0, 1, 0);
    m_object->SetLocalPosition(m_object->LocalPosition() + up * m_speed * Time::Delta());
    // Shrinks to half over the cycle: with a factor of 0.8, from 0.8 of the original scale at age
    // 0 to 0.6 at age 0.5.
    m_object->SetLocalScale(m_startScale * m_scaleFactor * Math::Lerp(1.0f, 0.5f, age));
    if (m_renderer) {
        m_renderer->SetColor(color.Evaluate(age));
    }
    *m_timer += Time::Delta();
    if (*m_timer > m_duration) {
        // Makes the next frame begin a new cycle with new random values.
        m_timer.reset();
    }
}

void WaveMaker::Wave::BeginCycle() {
    m_speed = Random::Range(0.005f, 0.02f);
    m_duration = Random::Range(2.0f, 4.0f);
    m_scaleFactor = Random::Range(0.7f, 1.0f);
    m_object->SetLocalScale(m_startScale * m_scaleFactor);
    m_object->SetLocalPosition(m_startPos);
    m_timer = 0;
}

void WaveMaker::OnStart() {
    AddWavesBelow(Owner());
}

void WaveMaker::OnFrame() {
    for (Wave& wave : m_waves) {
        wave.Advance(m_color);
    }
}

void WaveMaker::AddWavesBelow(const Object& parent) {
    for (Object* child : parent.Children()) {
        // An inactive object also keeps everything below it out, even if it is activated later.
        if (child->IsActive()) {
            m_waves.emplace_back(*child);
            AddWavesBelow(*child);
        }
    }
}

void VariateAnimatorSpeed::OnStart() {
    // A speed of 1 with a variation of 0.2 gives 0.8 to 1.2.
    Owner().Get<Animator>().m_speed = Random::Range(m_speed - m_variation, m_speed + m_variation);
}

void UseCameraRotation::OnStart() {
    if (const auto camera = Camera::Main()) {
        Owner().SetLocalRotation(camera->Owner().LocalRotation());
    }
}
