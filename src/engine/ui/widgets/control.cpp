/*
 * Keeps the pressed and interactable flags and raises OnStateChanged when one of them changes.
 */
#include "engine/ui/widgets/control.h"

#include "engine/ui/canvas_group.h"

bool Control::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Control::SetInteractable(bool interactable) {
    SetState(m_interactable, interactable);
}

void Control::OnPointerDown(PointerEvent&) {
    SetState(m_pressed, IsInteractable());
}

void Control::OnPointerUp(PointerEvent&) {
    SetState(m_pressed, false);
}

void Control::OnDisable() {
    // A control disabled while held must not come back pressed.
    SetState(m_pressed, false);
}

void Control::SetState(bool& field, bool value) {
    // The field is stored before the signal, so listeners read the new state. Setting the same
    // value raises nothing.
    if (std::exchange(field, value) != value) {
        OnStateChanged.Raise();
    }
}
