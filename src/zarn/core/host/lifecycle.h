#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Zarn {

// Tells when the application goes to the background (true) and comes back (false).
class Lifecycle : public Component {
public:
    static inline Signal<bool> OnPause;
    // Raised on the operating system's thread, which still runs when frames have stopped.
    static inline Signal<bool> OnPauseThreaded;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

namespace DeviceID {

std::string Get();

} // namespace DeviceID

namespace VersionCode {

int GetVersionCode();

} // namespace VersionCode
} // namespace Zarn
