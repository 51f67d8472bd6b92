/*
 * Moves, fades, swings, blinks, tints and scales objects without outside control. Continuous looks
 * run as routines or in OnFrame, while values that are fixed for an object's life are drawn in
 * OnStart. The routines are stopped and started afresh in OnEnable, so an object that is enabled
 * again does not run two of them. The random draws go through one shared generator, Looks.
 */
#include "game/battle/fx/idle_animations.h"

#include "engine/async/time.h"
#include "engine/render/world/line_renderer.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "zarn/core/utils/xoshiro128.h"

namespace {

// smoothstep clamps its input, so a timer that overshoots to 1.03 still lands exactly on the end.
float Smooth(float t) {
    return glm::smoothstep(0.0f, 1.0f, t);
}

// The looks draw from a source of their own: however many of them a battle shows, its chance rolls and spawn delays,
// which come from the ordinary source, fall out the same.
Zarn::Xoshiro128& Looks() {
    static Zarn::Xoshiro128 looks(0x5eed1e55u);
    return looks;
}

float Draw(float min, float max) {
    return Looks().Range(min, max);
}

float Draw01() {
    return Looks().Single();
}

float RandomWithin(Vec2 minMax) {
    return Draw(minMax.x, minMax.y);
}

} // namespace

void LocalMoveAnimation::OnEnable() {
    StopRoutines();
    StartRoutine(Move());
}

Routine LocalMoveAnimation::Move() {
    for (float timer = 0; m_type != Type::Once || timer < 1;) {
        if (m_type == Type::PingPong) {
            // The timer runs from 0 to 2 in m_duration, there and back, and is folded into 0 to 1:
            // 0.5 gives 0.5, 1 gives 1, and 1.5 gives 0.5 again.
            timer = std::fmod(timer + Time::Delta() / (m_duration * 0.5f), 2.0f);
            Place(1 - std::abs(timer - 1));
        } else {
            // A looping timer past 1 begins again at 0, while Once leaves the loop after the
            // placement that reaches 1.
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
    // Read before any fade has changed it, since Fade scales up to this value: with 0.8, half of
    // the time gives 0.4.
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
    m_timer = m_randomizeStartOffset ? Draw01() : 0;
    const float angle = RandomWithin(m_angleMinMax);
    // Both ends are taken around the rotation at the start, before OnFrame begins to change it.
    m_minRotation = Owner().LocalRotation() * Math::RotationZ(-angle);
    m_maxRotation = Owner().LocalRotation() * Math::RotationZ(angle);
    m_fromRotation = m_minRotation;
    m_toRotation = m_maxRotation;
    m_speed = RandomWithin(m_speedMinMax);
}

void RotateAnimation::OnFrame() {
    // A linear blend of two different unit quaternions is shorter than unit length between the
    // ends, hence the normalizing.
    Owner().SetLocalRotation(glm::normalize(glm::lerp(m_fromRotation, m_toRotation, Math::Clamp01(Smooth(m_timer)))));
    m_timer += Time::Delta() * m_speed;
    if (m_timer > 1) {
        // Each end of the swing turns into the other.
        const auto other = [this](Quat end) {
            // A quaternion and its negative are the same rotation, so the absolute dot product is
            // compared.
            return std::abs(glm::dot(end, m_minRotation)) > 0.999999f ? m_maxRotation : m_minRotation;
        };
        m_fromRotation = other(m_fromRotation);
        m_toRotation = other(m_toRotation);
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
        co_await WaitSeconds(Draw(0.1f, 3.0f));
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
    const Color color = m_gradient.Evaluate(Draw01()).WithAlpha(1);
    for (const Ref<Image>& image : m_images) {
        image->SetColor(color);
    }
    for (const Ref<SpriteRenderer>& sprite : m_spriteRenderers) {
        sprite->SetColor(color);
    }
}

void RandomMirror::OnStart() {
    auto& sprite = Owner().Get<SpriteRenderer>();
    sprite.m_flipX = m_x && Draw01() > 0.5f;
    sprite.m_flipY = m_y && Draw01() > 0.5f;
}

void RandomizeScale::OnStart() {
    Owner().SetLocalScale(Draw(m_min, m_max));
}

void SmoothSplineTrail::OnFrame() {
    for (float step = 1; step <= m_steps; ++step) {
        // Splits the frame's time evenly: with 4 steps and a frame of 0.02 seconds, each step
        // advances 0.005, three points go to the trail and the last one moves the object. m_steps
        // must be a whole number, or no step equals it.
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
