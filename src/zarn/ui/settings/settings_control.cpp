/*
 * Binds a widget to a settings row and passes that setting's values to OnValueChanged. Both
 * Prepare and OnEnable show the current value, because either may come first and the calls do
 * nothing until a row is bound.
 */
#include "zarn/ui/settings/settings_control.h"

#include "engine/ui/canvas_group.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/services/settings.h"

namespace Zarn {
namespace {

constexpr float GreyedAlpha = 0.4f;

} // namespace

void SettingsControl::Prepare(Ptr<const SettingsRow> data, SettingsControl* parent) {
    m_data = data;
    m_parent = parent;
    if (m_text) {
        m_text->SetTextID(data->Name);
    }
    ShowCurrentValue();
}

void SettingsControl::OnEnable() {
    Observe(Settings::OnChange, &SettingsControl::OnSettingChange);
    ShowCurrentValue();
}

void SettingsControl::OnSettingChange(int id, int64_t value) {
    if (!m_data) {
        return;
    }
    if (id == m_data->ID) {
        m_value = value;
        OnValueChanged(value);
    }
    // The parent's setting arrives through the same signal, and a change to it only affects the
    // greying.
    if (m_parent && m_parent->m_data && id == m_parent->m_data->ID) {
        FollowParent();
    }
}

void SettingsControl::ShowCurrentValue() {
    if (m_data && Settings::Instance) {
        // Goes through the virtual handler, so that an override can alter the value before it is
        // kept and shown.
        OnSettingChange(m_data->ID, Settings::Instance->Get(m_data->ID));
        FollowParent();
    }
}

void SettingsControl::Store(int64_t value, bool save) const {
    if (m_data && Settings::Instance) {
        Settings::Instance->Set(m_data->ID, value, save);
    }
}

void SettingsControl::FollowParent() {
    if (m_parent && m_canvasGroup) {
        // Any parent value other than 0 counts as on.
        Extensions::SetInteractable(*m_canvasGroup, m_parent->Value() != 0, GreyedAlpha);
    }
}

} // namespace Zarn
