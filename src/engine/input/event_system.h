#pragma once

#include "engine/input/pointer_event.h"

// Turns what the pointer does into events for the objects under it.
class EventSystem {
public:
    static constexpr float DefaultDragThreshold = 10;

    // How many pixels a press must travel to become a drag.
    static inline float DragThreshold = DefaultDragThreshold;

    // Raised with what is hit, if anything, before the handlers get a press.
    static inline Signal<const Ref<Object>&> OnPress;

    // The front-most graphic that takes the pointer there; else a collider of the world that has a pointer handler.
    static Object* HitTest(Vec2 screenPoint);

    // The nearest object with an enabled Handler, from `start` upwards.
    template <class Handler>
    static Object* FindHandler(Object* start) {
        for (Object* object = start; object; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                    return object;
                }
            }
        }
        return nullptr;
    }

    // Calls `method` of each enabled handler on `object`, which may be null.
    template <class Handler>
    static void Send(Object* object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
        if (!object) {
            return;
        }
        for (Component* component : object->FindAll<Component>()) {
            if (Handler* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr) {
                try {
                    (handler->*method)(event);
                } catch (...) {
                    component->LogFailure();
                }
            }
        }
    }

    // Sends to the nearest object that takes the event.
    template <class Handler>
    static void Bubble(Object* start, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
        Send(FindHandler<Handler>(start), method, event);
    }

    // The one event that all handlers are given, for a gesture that is followed over several frames.
    static PointerEvent& Current();

    // While the pointer is down, makes `object` the one that gets its release. The one that had the press loses it.
    static void TakePress(Object& object);

    // For Input.
    static void Move(Vec2 position);
    static void Press();
    static void Release();
    static void Leave();
    static void Scroll(Vec2 notches);
    static void Reset();
};
