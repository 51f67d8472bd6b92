#pragma once

#include "engine/scene/object.h"

namespace Zarn {

class ToggleButtonGroup;

// One of several choices, with a look for being the chosen one and, optionally, one for not being it.
class ToggleButton : public Component {
public:
    Ref<ToggleButtonGroup> Group;
    Signal<> m_onClick;
    Ref<Object> m_activeContent;
    Ref<Object> m_inactiveContent;
    bool m_allowClickWhenActive = false;

    // For the click of the button on the same object.
    void OnClick();
    // Makes this the chosen one without running its action.
    void Activate();
    // Only switches the look.
    void SetActive(bool active);
};

// Keeps one of its toggle buttons chosen.
class ToggleButtonGroup : public Component {
public:
    ToggleButton* Active() const { return m_active.Get(); }
    void OnToggle(ToggleButton& toggle);

private:
    Ref<ToggleButton> m_active;
};

// Chooses a toggle button whenever it is enabled.
class SetActiveToggleButton : public Component {
public:
    Ref<ToggleButton> m_toggleButton;

protected:
    void OnEnable() override { m_toggleButton->Activate(); }
};

} // namespace Zarn
