/*
 * Turns drags that are long and fast enough into swipe signals, measured from the press.
 */
#include "game/ui/common/buttons/input_detection.h"

#include "engine/async/time.h"

void InputDetection::OnPointerDown(PointerEvent& event) {
    m_downPos = event.Position;
    m_swipeStartTime = Time::Now();
}

void InputDetection::OnDrag(PointerEvent& event) {
    const Vec2 travel = event.Position - m_downPos;
    const float distance = glm::length(travel);
    // With the defaults, 60 pixels pass after 0.05 seconds, where over 50 are needed, but not
    // after 0.1.
    if (distance >= m_minSwipeDistance && distance > m_minVelocityThreshold * (Time::Now() - m_swipeStartTime)) {
        m_swipeStartTime = Time::Now();
        SwipeAlong(travel).Raise();
    }
}

const Signal<>& InputDetection::SwipeAlong(Vec2 travel) const {
    // An exact diagonal counts as vertical.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        return travel.x >= 0 ? m_onSwipeRight : m_onSwipeLeft;
    }
    return travel.y >= 0 ? m_onSwipeUp : m_onSwipeDown;
}
