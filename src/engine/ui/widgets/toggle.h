#pragma once

#include "engine/ui/widgets/control.h"

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    // Lets a click switch off the one that is on.
    bool m_allowSwitchOff = false;

    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    Ref<Toggle> m_active;
};

// A switch that a click turns over.
class Toggle : public Control, public IPointerClickHandler {
public:
    // Both optional: shown while on, and while off.
    Ref<Object> m_onContent;
    Ref<Object> m_offContent;
    Ref<ToggleGroup> m_group;

    Signal<bool> OnValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override { ShowState(); }

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool m_isOn = false;
};
