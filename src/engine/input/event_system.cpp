/*
 * Follows one pointer through hovering, pressing, dragging and clicking, and sends each stage to
 * the objects concerned. Move updates the shared event, finds the hit and may start or continue a
 * drag; Press picks the receivers from that hit; Release ends the gesture. Press and Release do
 * not move the pointer themselves, so the caller must call Move first. The same event object goes
 * to each handler, so what one changes the next one sees.
 */
#include "engine/input/event_system.h"

#include "base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/world/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

PointerEvent event;
bool isDown = false;
Ref<Object> pressed;
Ref<Object> clickTarget;
// The object under the pointer, and its ancestors.
std::vector<Ref<Object>> hovered;

bool TakesPointer(Object* object) {
    return EventSystem::FindHandler<IPointerDownHandler>(object) ||
           EventSystem::FindHandler<IPointerClickHandler>(object) ||
           EventSystem::FindHandler<IPointerMoveHandler>(object) || EventSystem::FindHandler<IDragHandler>(object);
}

// Moving from one child to its sibling sends an exit to the first and an enter to the second, but
// nothing to their parent, which is in both chains.
void Hover(Object* hit) {
    event.Hit = hit;
    std::vector<Ref<Object>> chain;
    for (Object* object = hit; object; object = object->Parent()) {
        chain.emplace_back(object);
    }
    const std::vector<Ref<Object>> before = std::exchange(hovered, chain);
    for (const Ref<Object>& object : before) {
        if (std::ranges::find(chain, object) == chain.end()) {
            EventSystem::Send(object.Get(), &IPointerExitHandler::OnPointerExit, event);
        }
    }
    for (const Ref<Object>& object : chain) {
        if (std::ranges::find(before, object) == before.end()) {
            EventSystem::Send(object.Get(), &IPointerEnterHandler::OnPointerEnter, event);
        }
    }
}

void EndPress() {
    // The holder is cleared before sending, so a press gets its release only once.
    EventSystem::Send(std::exchange(pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, event);
}

void Drag() {
    if (!event.Dragging) {
        const Vec2 travelled = event.Position - event.PressPosition;
        // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is
        // exactly 10 away.
        if (event.UseDragThreshold && glm::length(travelled) < EventSystem::DragThreshold) {
            return;
        }
        event.Delta = travelled;
        EventSystem::Send(event.DragReceiver.Get(), &IDragHandler::OnBeginDrag, event);
        event.Dragging = true;
        // An object that takes both the press and the drag keeps its press, and can still be
        // clicked after the drag.
        if (pressed != event.DragReceiver) {
            event.EligibleForClick = false;
            EndPress();
        }
    }
    EventSystem::Send(event.DragReceiver.Get(), &IDragHandler::OnDrag, event);
}

} // namespace

Object* EventSystem::HitTest(Vec2 screenPoint) {
    if (const Graphic* graphic = Canvas::HitTest(screenPoint)) {
        return &graphic->Owner();
    }
    if (const Camera* camera = Camera::Main()) {
        const Vec2 point(camera->ScreenToWorld(screenPoint));
        // The first match in the order of enabling wins. A collider with no more than hover or
        // scroll handlers is passed over.
        for (const BoxCollider* collider : BoxCollider::Enabled()) {
            if (collider->Contains(point) && TakesPointer(&collider->Owner())) {
                return &collider->Owner();
            }
        }
    }
    return nullptr;
}

PointerEvent& EventSystem::Current() {
    return event;
}

void EventSystem::Move(Vec2 position) {
    event.Delta = position - event.Position;
    event.Position = position;
    if (const Camera* camera = Camera::Main()) {
        event.WorldPosition = camera->ScreenToWorld(position);
    }
    Hover(HitTest(position));
    Bubble(event.Hit.Get(), &IPointerMoveHandler::OnPointerMove, event);
    if (isDown && event.DragReceiver && event.Delta != Vec2(0)) {
        Drag();
    }
}

void EventSystem::Press() {
    // A release that never arrived is made up for, though not as a click.
    event.EligibleForClick = false;
    Release();
    Log::Guard([] { OnPress.Raise(event.Hit); });

    isDown = true;
    event.PressPosition = event.Position;
    event.EligibleForClick = true;
    event.UseDragThreshold = true;
    Object* hit = event.Hit.Get();
    clickTarget = FindHandler<IPointerClickHandler>(hit);
    Object* downTarget = FindHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks still holds the press, so it gets the release as well.
    pressed = downTarget ? downTarget : clickTarget.Get();
    event.DragReceiver = FindHandler<IDragHandler>(hit);

    Send(downTarget, &IPointerDownHandler::OnPointerDown, event);
    Send(event.DragReceiver.Get(), &IDragHandler::OnPotentialDrag, event);
}

void EventSystem::Release() {
    if (!std::exchange(isDown, false)) {
        return;
    }
    EndPress();
    // A click needs both ends to lead up to the same handler: pressing a button's icon and
    // releasing on its label counts.
    if (event.EligibleForClick && clickTarget == FindHandler<IPointerClickHandler>(event.Hit.Get())) {
        Send(clickTarget.Get(), &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.Dragging) {
        Send(event.DragReceiver.Get(), &IDragHandler::OnEndDrag, event);
    }
    event.Dragging = false;
    event.DragReceiver = nullptr;
}

// The old holder gets its release at once, the new one gets no OnPointerDown, and the click is
// given up.
void EventSystem::TakePress(Object& object) {
    if (isDown && pressed != &object) {
        event.EligibleForClick = false;
        EndPress();
        pressed = object;
    }
}

void EventSystem::Leave() {
    Hover(nullptr);
}

void EventSystem::Scroll(Vec2 notches) {
    event.Scroll = notches;
    Bubble(HitTest(event.Position), &IScrollHandler::OnScroll, event);
}

void EventSystem::Reset() {
    event = {};
    isDown = false;
    hovered.clear();
    DragThreshold = DefaultDragThreshold;
}
