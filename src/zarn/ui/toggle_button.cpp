/*
 * Passes a click through the group, which moves the active look to the chosen button.
 */
#include "zarn/ui/toggle_button.h"

namespace Zarn {

void ToggleButton::OnClick() {
    if (m_allowClickWhenActive || Group->Active() != this) {
        Activate();
        m_onClick.Raise();
    }
}

void ToggleButton::Activate() {
    Group->OnToggle(*this);
}

void ToggleButton::SetActive(bool active) {
    m_activeContent->SetActive(active);
    if (m_inactiveContent) {
        m_inactiveContent->SetActive(!active);
    }
}

void ToggleButtonGroup::OnToggle(ToggleButton& toggle) {
    // Switching off comes first, so choosing the active button again still leaves it on.
    if (m_active) {
        m_active->SetActive(false);
    }
    m_active = toggle;
    toggle.SetActive(true);
}

} // namespace Zarn
