/*
 * Relays pauses by two routes: the engine's OnApplicationPause raises OnPause, while the
 * activity's start and stop events raise OnPauseThreaded.
 */
#include "zarn/core/host/lifecycle.h"

#include "platform/device.h"
#include "platform/services/phone.h"

namespace Zarn {

void Lifecycle::OnCreate() {
    ActivityService& activity = Phone::Services().Activity;
    // The signal is static, so the lambda needs nothing from this component; `this` only
    // identifies the subscriber.
    activity.OnStarted.Subscribe(this, [] { OnPauseThreaded.Raise(false); });
    activity.OnStopped.Subscribe(this, [] { OnPauseThreaded.Raise(true); });
}

void Lifecycle::OnApplicationPause(bool paused) {
    OnPause.Raise(paused);
}

std::string DeviceID::Get() {
    return Device::Identifier();
}

int VersionCode::GetVersionCode() {
    return Device::AppVersionCode;
}

} // namespace Zarn
