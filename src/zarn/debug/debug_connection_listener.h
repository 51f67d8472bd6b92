#pragma once

#include "engine/scene/component.h"

namespace Zarn {

namespace Protocol {
struct DebugMessage;
}

// Writes the traffic to the log, with its secrets masked, and the server's notes for developers as errors.
class DebugConnectionListener : public Component {
public:
    bool m_logInBuild = true;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnDebugMessageHandler(const Protocol::DebugMessage& message);
};

} // namespace Zarn
