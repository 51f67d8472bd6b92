/*
 * Lets an object be dragged by means of a copy. A press, or a long press if a duration is set,
 * starts BeginDrag, which hides the original and makes a clone that OnDrag moves; EndDrag reverses
 * this. A drag gesture that comes before the long press is over goes to a surrounding target
 * instead.
 */
#include "game/ui/common/scrolling/draggable.h"

#include "engine/input/event_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/ui/common/scrolling/nested_scrolling.h"

void Draggable::EndDrag() {
    // Also cancels a long press that has not yet become a drag.
    m_longPress.Stop();
    // Clearing the flag here lets a repeated call return early, so OnDragEnd is raised once for
    // each drag.
    if (!std::exchange(m_dragging, false)) {
        return;
    }
    Owner().Get<CanvasGroup>().SetAlpha(1);
    if (const Ref<RectTransform> clone = std::exchange(m_currentDragClone, nullptr)) {
        clone->Owner().Destroy();
    }
    OnDragEnd.Raise(*this);
    // Cleared after the event, so listeners of OnDragEnd still see a drag in progress.
    sm_isDragging = false;
}

void Draggable::OnPotentialDrag(PointerEvent& event) {
    m_rerouteTarget = OfferDragAround(Owner(), event);
}

void Draggable::OnPointerDown(PointerEvent& event) {
    if (LongPressDuration > 0) {
        m_longPress = StartRoutine(AwaitLongPress());
    } else {
        BeginDrag(event);
    }
}

void Draggable::OnBeginDrag(PointerEvent& event) {
    m_longPress.Stop();
    // The target is forgotten either way, but used only if this object is not being dragged
    // itself.
    if (const Ref<Object> target = std::exchange(m_rerouteTarget, nullptr); target && !m_dragging) {
        HandDragOver(*target, event);
    }
}

void Draggable::OnDrag(PointerEvent& event) {
    if (m_currentDragClone) {
        MoveClone(event.Position);
    }
}

Routine Draggable::AwaitLongPress() {
    co_await WaitRealSeconds(LongPressDuration);
    // Asks for the current event, since the one given to OnPointerDown is not kept across the
    // wait.
    BeginDrag(EventSystem::Current());
}

void Draggable::BeginDrag(PointerEvent& event) {
    event.EligibleForClick = false;
    // Where the press hit the object, so that the clone stays held at that point and does not jump
    // to the pointer.
    m_offset = Owner().GetRect().FromScreen(event.PressPosition);

    Object& clone = CopyAppearance(Owner(), *Ptr(Scenes::FindObject("Canvas/Content")));
    // Otherwise the clone, lying under the pointer, would hide drop targets from it.
    clone.GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);
    clone.SetLocalRotation(Math::RotationZ(0));
    clone.SetLocalScale(1);
    m_currentDragClone = clone.GetRect();
    m_currentDragClone->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    m_currentDragClone->SetSizeDelta(Owner().GetRect().Size());
    MoveClone(event.Position);
    // Made transparent and not deactivated, so the object can go on receiving the drag.
    Owner().GetOrAdd<CanvasGroup>().SetAlpha(0);

    m_dragging = sm_isDragging = true;
    OnDragBegin.Raise(*this);
}

void Draggable::MoveClone(Vec2 screenPoint) {
    m_currentDragClone->Owner().SetLocalPosition(m_currentDragClone->ParentRect()->FromScreen(screenPoint) - m_offset);
}

void DPIAwareDragThreshold::OnStart() {
    constexpr float InchesPerMillimeter = 0.03937008f;
    // 5 millimetres at 160 dpi give 31.5, rounded to 31 pixels. Where the screen reports a dpi of
    // 0, the minimum below applies.
    const int pixels = Math::RoundToEven(Screen::Dpi * m_millimeters * InchesPerMillimeter);
    EventSystem::DragThreshold = static_cast<float>(std::max(m_minThresholdPixels, pixels));
}
