#include "game/battle/fx/idle_animations.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/render/world/line_renderer.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_view.h"

namespace {

float Smooth(float t) {
    return glm::smoothstep(0.0f, 1.0f, t);
}

float RandomWithin(Vec2 minMax) {
    return Random::Range(minMax.x, minMax.y);
}

} // namespace

void LocalMoveAnimation::OnEnable() {
    StopRoutines();
    StartRoutine(Move());
}

Routine LocalMoveAnimation::Move() {
    for (float timer = 0; m_type != Type::Once || timer < 1;) {
        if (m_type == Type::PingPong) {
            timer = std::fmod(timer + Time::Delta() / (m_duration * 0.5f), 2.0f);
            Place(1 - std::abs(timer - 1));
        } else {
            timer = (timer > 1 ? 0 : timer) + Time::Delta() / m_duration;
            Place(timer);
        }
        co_await NextFrame();
    }
}

void LocalMoveAnimation::Place(float t) {
    Owner().SetLocalPosition(m_startPos + Math::Lerp(m_fromOffset, m_toOffset, Smooth(t)));
}

void SpriteRendererAppear::OnCreate() {
    m_alpha = m_renderer->GetColor().A;
}

void SpriteRendererAppear::OnEnable() {
    StopRoutines();
    StartRoutine(Fade());
}

Routine SpriteRendererAppear::Fade() {
    for (float timer = 0; timer < 1;) {
        timer += Time::Delta() / m_appearTime;
        m_renderer->SetAlpha(m_alpha * Math::Clamp01(timer));
        co_await NextFrame();
    }
}

void RotateAnimation::OnStart() {
    m_timer = m_randomizeStartOffset ? Random::Value() : 0;
    const float angle = RandomWithin(m_angleMinMax);
    m_fromRotation = Owner().LocalRotation() * Math::RotationZ(-angle);
    m_toRotation = Owner().LocalRotation() * Math::RotationZ(angle);
    m_speed = RandomWithin(m_speedMinMax);
}

void RotateAnimation::OnFrame() {
    Owner().SetLocalRotation(glm::normalize(glm::lerp(m_fromRotation, m_toRotation, Math::Clamp01(Smooth(m_timer)))));
    m_timer += Time::Delta() * m_speed;
    if (m_timer > 1) {
        std::swap(m_fromRotation, m_toRotation);
        m_timer = 0;
    }
}

void BlinkAnimation::OnStart() {
    m_origSprite = m_spriteRenderer->m_sprite;
}

void BlinkAnimation::OnEnable() {
    StopRoutines();
    StartRoutine(Blink());
}

Routine BlinkAnimation::Blink() {
    while (true) {
        co_await WaitSeconds(Random::Range(0.1f, 3.0f));
        m_spriteRenderer->m_sprite = m_blinkSprite;
        co_await WaitSeconds(0.1f);
        m_spriteRenderer->m_sprite = m_origSprite;
    }
}

void RandomSpriteFlip::OnEnable() {
    StopRoutines();
    StartRoutine(Flip());
}

Routine RandomSpriteFlip::Flip() {
    while (true) {
        co_await WaitSeconds(RandomWithin(m_delayMinMax));
        m_flipped = !m_flipped;
        m_spriteRenderer->m_flipX = m_flipped;
    }
}

void RandomizeColor::OnStart() {
    const Color color = m_gradient.Evaluate(Random::Value()).WithAlpha(1);
    for (const Ref<Image>& image : m_images) {
        image->SetColor(color);
    }
    for (const Ref<SpriteRenderer>& sprite : m_spriteRenderers) {
        sprite->SetColor(color);
    }
}

void RandomMirror::OnStart() {
    auto& sprite = Owner().Get<SpriteRenderer>();
    sprite.m_flipX = m_x && Random::Value() > 0.5f;
    sprite.m_flipY = m_y && Random::Value() > 0.5f;
}

void RandomizeScale::OnStart() {
    Owner().SetLocalScale(Random::Range(m_min, m_max));
}

void SmoothSplineTrail::OnFrame() {
    for (float step = 1; step <= m_steps; ++step) {
        m_time += Time::Delta() / m_steps;
        const Vec3 position = Ptr(Owner().Parent())->ToWorld(m_spline.PositionAt(m_time / m_duration));
        if (step == m_steps) {
            Owner().SetPosition(position);
        } else {
            m_trail->AddPosition(position);
        }
    }
}

void Shortcuts::Scroll(float value) {
    for (ScrollView* view : Scenes::FindAll<ScrollView>()) {
        view->SetNormalizedPosition(1, view->NormalizedPosition(1) + value);
    }
}
