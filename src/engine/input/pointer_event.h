#pragma once

#include "engine/scene/object.h"

// The pointer's present gesture. Handlers may change the last three fields, which hold until the pointer is released.
struct PointerEvent {
    // In screen pixels.
    Vec2 Position;
    Vec2 PressPosition;
    // Since the last move; when a drag begins, since the press.
    Vec2 Delta;
    // Wheel notches to the right and upwards.
    Vec2 Scroll;
    // The point of the world's plane that lies under the pointer.
    Vec3 WorldPosition;
    // What lies under the pointer.
    Ref<Object> Hit;
    bool Dragging = false;

    Ref<Object> DragReceiver;
    bool EligibleForClick = false;
    bool UseDragThreshold = true;
};

// A component takes a kind of event by inheriting its interface. An event goes to the nearest object, from the one hit
// upwards, that has an enabled handler for it.

struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to the object that took the press: at the release, or when a drag takes the gesture to another object.
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Also sent before every press.
struct IPointerMoveHandler {
    virtual void OnPointerMove(PointerEvent& event) = 0;
};

// These two go to every ancestor that the pointer enters or leaves.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual void OnScroll(PointerEvent& event) = 0;
};

// The nearest object with one of these becomes the drag receiver at the press.
struct IDragHandler {
    virtual void OnPotentialDrag([[maybe_unused]] PointerEvent& event) {}
    virtual void OnBeginDrag([[maybe_unused]] PointerEvent& event) {}
    virtual void OnDrag([[maybe_unused]] PointerEvent& event) {}
    virtual void OnEndDrag([[maybe_unused]] PointerEvent& event) {}
};
