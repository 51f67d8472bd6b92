/*
 * Connects toggles to settings, with a notification variant that filters what is shown and delays
 * what is stored until permission is given.
 */
#include "zarn/ui/settings/settings_toggle.h"

#include "zarn/core/utils/task_ex.h"
#include "zarn/net/services/notifications.h"

namespace Zarn {

void SettingsToggle::OnEnable() {
    SettingsControl::OnEnable();
    Observe(m_toggle->OnValueChanged, &SettingsToggle::OnToggle);
}

void SettingsNotificationsToggle::OnSettingChange(int id, int64_t value) {
    const bool allowed = Notifications::Instance && Notifications::Instance->Allowed();
    // Only the shown value becomes 0; the stored one is left alone.
    SettingsToggle::OnSettingChange(id, allowed ? value : 0);
}

void SettingsNotificationsToggle::OnToggle(bool on) {
    if (on) {
        TaskEx::Run(EnableAsync());
    } else {
        Store(0);
    }
}

Task<> SettingsNotificationsToggle::EnableAsync() {
    if (co_await Notifications::Instance->RequestAuthorizationAsync({}, true)) {
        Store(1);
    }
    if (IsAlive()) {
        // A refusal stores nothing, so the toggle that the player switched on has to be put back.
        ShowCurrentValue();
    }
}

} // namespace Zarn
