/*
 * Settles, when a drag begins, whether a nested scroll view keeps it or the handler around it
 * takes over. The potential drag stores and warns the outer handler, and the beginning of the drag
 * uses that reference up.
 */
#include "game/ui/common/scrolling/nested_scrolling.h"

#include "engine/input/event_system.h"

Object* OfferDragAround(const Object& object, PointerEvent& event) {
    Object* around = EventSystem::FindHandler<IDragHandler>(object.Parent());
    EventSystem::Send(around, &IDragHandler::OnPotentialDrag, event);
    return around;
}

void HandDragOver(Object& target, PointerEvent& event) {
    event.DragReceiver = target;
    EventSystem::Send(&target, &IDragHandler::OnBeginDrag, event);
}

void ScrollRectNested::OnPotentialDrag(PointerEvent& event) {
    RerouteTarget = OfferDragAround(Owner(), event);
    ScrollView::OnPotentialDrag(event);
}

void ScrollRectNested::OnBeginDrag(PointerEvent& event) {
    const Vec2 moved = glm::abs(event.Delta);
    // In a vertical list a delta of (8, 3) goes outward, while (3, 8) and an exact diagonal stay.
    const bool across = (!m_horizontal && moved.x > moved.y) || (!m_vertical && moved.y > moved.x);
    if (const Ref<Object> target = std::exchange(RerouteTarget, nullptr); across && target) {
        HandDragOver(*target, event);
    } else {
        ScrollView::OnBeginDrag(event);
    }
}
