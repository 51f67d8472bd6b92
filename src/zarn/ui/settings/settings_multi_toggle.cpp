/*
 * Builds one button for each value name of a row and keeps their toggles in step with the setting.
 * A click travels from the toggle through the button straight into Settings, while a changed
 * setting comes back through SettingsMultiToggle, which tells its buttons to show it.
 */
#include "zarn/ui/settings/settings_multi_toggle.h"

#include "zarn/core/utils/extensions.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/services/settings.h"

namespace Zarn {

void SettingsMultiToggleButton::Prepare(ToggleGroup* toggleGroup, Ptr<const SettingsRow> data, const std::string& name,
                                        int64_t value) {
    m_data = data;
    m_value = value;
    m_text->SetTextID(name);
    m_toggle->m_group = toggleGroup;
    // Needs m_data and m_value from above, since the toggle is on only if the setting equals this
    // button's value.
    ShowCurrentValue();
}

void SettingsMultiToggleButton::OnEnable() {
    Observe(m_toggle->OnValueChanged, &SettingsMultiToggleButton::OnToggle);
    ShowCurrentValue();
}

void SettingsMultiToggleButton::OnToggle(bool on) {
    // The button that is switched off stores nothing; the newly chosen one writes the value.
    if (on && m_data && Settings::Instance) {
        Settings::Instance->Set(m_data->ID, m_value);
    }
}

void SettingsMultiToggleButton::ShowCurrentValue() {
    if (m_data && Settings::Instance) {
        Show(Settings::Instance->Get(m_data->ID));
    }
}

void SettingsMultiToggle::Prepare(Ptr<const SettingsRow> data, SettingsControl* parent) {
    SettingsControl::Prepare(data, parent);
    Extensions::DestroyAllChildrenWith<SettingsMultiToggleButton>(*m_container);
    for (size_t i = 0; i < data->ValueNames.size(); ++i) {
        // Three names without Values store 0, 1 and 2; with Values of 10, 20 and 30 the second
        // name stores 20.
        const int value = data->Values ? data->Values[i] : static_cast<int>(i);
        m_buttonTemplate.Instantiate(*m_container).Prepare(m_toggleGroup.Get(), data, data->ValueNames[i], value);
    }
}

void SettingsMultiToggle::OnValueChanged(int64_t value) {
    for (auto* button : m_container->FindAllInChildren<SettingsMultiToggleButton>(Inactive::Include)) {
        button->Show(value);
    }
}

} // namespace Zarn
