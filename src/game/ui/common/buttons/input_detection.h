#pragma once

#include "engine/input/pointer_event.h"

// Reports the clicks and swipes on an area. One long drag may swipe several times.
class InputDetection : public Component, public IPointerDownHandler, public IDragHandler, public IPointerClickHandler {
public:
    Signal<> m_onClick;
    Signal<> m_onSwipeUp;
    Signal<> m_onSwipeDown;
    Signal<> m_onSwipeLeft;
    Signal<> m_onSwipeRight;
    // In screen pixels, and in those a second.
    float m_minSwipeDistance = 50;
    float m_minVelocityThreshold = 1000;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent&) override { m_onClick.Raise(); }

private:
    const Signal<>& SwipeAlong(Vec2 travel) const;

    Vec2 m_downPos{0};
    double m_swipeStartTime = 0;
};
