/*
 * Clicks and setters meet in Set, which records the state, turns off the group's previous toggle,
 * then updates the display and notifies.
 */
#include "engine/ui/widgets/toggle.h"

Toggle* ToggleGroup::ActiveToggle() const {
    // Switching off leaves m_active in place, so its state must be checked too.
    return m_active && m_active->IsOn() ? m_active.Get() : nullptr;
}

void Toggle::OnPointerClick(PointerEvent&) {
    const bool mustStayOn = m_isOn && m_group && !m_group->m_allowSwitchOff;
    if (IsInteractable() && !mustStayOn) {
        SetIsOn(!m_isOn);
    }
}

void Toggle::Set(bool on, bool notify) {
    // An unchanged state raises no signal.
    if (std::exchange(m_isOn, on) == on) {
        return;
    }
    if (on && m_group) {
        const Ref<Toggle> previous = std::exchange(m_group->m_active, this);
        if (previous && previous != this) {
            previous->Set(false, notify);
        }
    }
    ShowState();
    if (notify) {
        OnValueChanged.Raise(on);
    }
}

void Toggle::ShowState() {
    if (m_onContent) {
        m_onContent->SetActive(m_isOn);
    }
    if (m_offContent) {
        m_offContent->SetActive(!m_isOn);
    }
}
