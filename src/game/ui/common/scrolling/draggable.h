#pragma once

#include "engine/input/pointer_event.h"

// Lets a long press pick up a copy of its object, which follows the pointer above the main canvas's "Content". A short
// press stays a click, and a swipe goes to the scroll view around it.
class Draggable : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static constexpr float DefaultLongPressDuration = 0.5f;

    static inline Signal<Draggable&> OnDragBegin;
    // Raised while IsDragging still holds.
    static inline Signal<Draggable&> OnDragEnd;
    static inline Signal<Draggable&, Component&> OnDrop;

    // Seconds; with none, the press itself begins the drag. Whoever changes it sets it back.
    static inline float LongPressDuration = DefaultLongPressDuration;

    static bool IsDragging() { return sm_isDragging; }

    void EndDrag();
    // For the drop target over which the copy was released.
    void SetDropped(Component& receiver) { OnDrop.Raise(*this, receiver); }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { EndDrag(); }

private:
    void OnDisable() override { EndDrag(); }

    Routine AwaitLongPress();
    void BeginDrag(PointerEvent& event);
    void MoveClone(Vec2 screenPoint);

    static inline bool sm_isDragging = false;

    // The copy itself may be gone first, when its scene ends.
    bool m_dragging = false;
    Ref<RectTransform> m_currentDragClone;
    // Where the element was grabbed, in its own space.
    Vec2 m_offset{0};
    RoutineHandle m_longPress;
    Ref<Object> m_rerouteTarget;
};

// Sets how far a press must travel to become a drag, by the screen's physical size.
class DPIAwareDragThreshold : public Component {
public:
    float m_millimeters = 3;
    int m_minThresholdPixels = 5;

private:
    void OnStart() override;
};
