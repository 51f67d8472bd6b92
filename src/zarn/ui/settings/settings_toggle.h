#pragma once

#include "engine/async/task.h"
#include "engine/ui/widgets/toggle.h"
#include "zarn/ui/settings/settings_control.h"

namespace Zarn {

// A setting that is on or off. It listens to its toggle by itself.
class SettingsToggle : public SettingsControl {
public:
    Ref<Toggle> m_toggle;

protected:
    void OnEnable() override;
    void OnValueChanged(int64_t value) override { m_toggle->SetIsOnWithoutNotify(value != 0); }

private:
    virtual void OnToggle(bool on) { Store(on); }
};

// A toggle that reads as off while notifications are not allowed, and asks for permission when it is switched on.
class SettingsNotificationsToggle : public SettingsToggle {
private:
    void OnSettingChange(int id, int64_t value) override;
    void OnToggle(bool on) override;

    Task<> EnableAsync();
};

} // namespace Zarn
