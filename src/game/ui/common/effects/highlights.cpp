/*
 * Animates highlights on UI elements: colours that follow a gradient or swing between two values,
 * and a marker that runs round a frame. The flash is driven by a tween, the gradient loop by the
 * frame update, and the other two by endless routines that start on enabling and stop on
 * disabling.
 */
#include "game/ui/common/effects/highlights.h"

#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

void Flash::Play() {
    if (m_graphic) {
        m_graphic->SetEnabled(true);
        m_tween = Tween::Value(this, 0.0f, 1, {.duration = m_duration}, &Flash::Paint).OnComplete([this] { Hide(); });
    }
}

void Flash::Paint(float progress) {
    if (m_graphic) {
        m_graphic->SetColor(m_gradient.Evaluate(progress));
    }
}

void Flash::Hide() {
    if (m_graphic) {
        m_graphic->SetEnabled(false);
    }
}

void AnimatedGradientColor::OnFrame() {
    m_timer += Time::Delta() / m_evaluationTime;
    const Color color = m_gradient.Evaluate(m_timer);
    for (const Ref<Graphic>& graphic : m_graphics) {
        graphic->SetColor(color);
    }
    // Starts over from 0, dropping what the last frame ran past 1.
    if (m_timer > 1) {
        m_timer = 0;
    }
}

Routine HighlightImage::Pulse() {
    // The phase runs from 0 to 2 and the blend rises and falls with it: 0.5 at phase 0.5, 1 at 1,
    // and 0.5 again at 1.5.
    for (float phase = 0;; phase = std::fmod(phase + Time::UnscaledDelta() / m_time, 2.0f)) {
        m_image->SetColor(Math::Lerp(m_startColor, m_endColor, 1 - std::abs(phase - 1)));
        co_await NextFrame();
    }
}

void FrameHighlight::OnEnable() {
    m_speed = Random::Range(m_speedMinMax.x, m_speedMinMax.y);
    StartRoutine(Circle());
}

// The frame is measured for each round, since it may not have been laid out by the first.
Routine FrameHighlight::Circle() {
    while (true) {
        const Rect frame = m_rect->LocalRect();
        const std::array corners{frame.PointAt({0, 1}), frame.Max, frame.PointAt({1, 0}), frame.Min};
        for (size_t i = 0; i < corners.size(); ++i) {
            co_await Travel(corners[i], corners[(i + 1) % corners.size()]);
        }
        m_object->Owner().SetLocalPosition(corners.front());
        // A frame without size has sides of no length, which take no frames to travel. Without
        // this wait the loop would then never yield.
        co_await NextFrame();
    }
}

Routine FrameHighlight::Travel(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // A side of no length is skipped, which also avoids dividing by zero.
    for (float covered = 0; covered < length; covered += m_speed * Time::Delta()) {
        m_object->Owner().SetLocalPosition(Math::Lerp(from, to, covered / length));
        co_await NextFrame();
    }
}
