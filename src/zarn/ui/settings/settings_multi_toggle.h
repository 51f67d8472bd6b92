#pragma once

#include "engine/scene/template.h"
#include "engine/ui/widgets/toggle.h"
#include "zarn/ui/settings/settings_control.h"

namespace Zarn {

// One choice of a SettingsMultiToggle. It listens to its toggle by itself.
class SettingsMultiToggleButton : public Component {
public:
    Ref<Toggle> m_toggle;
    Ref<TextLocalizer> m_text;

    void Prepare(ToggleGroup* toggleGroup, Ptr<const SettingsRow> data, const std::string& name, int64_t value);
    void Show(int64_t settingValue) { m_toggle->SetIsOnWithoutNotify(settingValue == m_value); }

private:
    void OnEnable() override;
    void OnToggle(bool on);
    void ShowCurrentValue();

    Ptr<const SettingsRow> m_data;
    int64_t m_value = 0;
};

// A setting with a button for each of the row's ValueNames. A choice stands for its entry of Values, or else its index.
class SettingsMultiToggle : public SettingsControl {
public:
    Template<SettingsMultiToggleButton> m_buttonTemplate;
    Ref<Object> m_container;
    Ref<ToggleGroup> m_toggleGroup;

    void Prepare(Ptr<const SettingsRow> data, SettingsControl* parent) override;

private:
    void OnValueChanged(int64_t value) override;
};

} // namespace Zarn
