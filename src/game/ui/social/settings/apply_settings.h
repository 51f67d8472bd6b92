#pragma once

#include "engine/scene/component.h"

// Hands the settings that concern the engine on to it, and says what to do when notifications are refused.
class ApplySettings : public Component {
protected:
    void OnEnable() override;

private:
    void OnChange(int id, int64_t value);
    void OnNotificationsDenied();
};
