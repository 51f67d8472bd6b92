#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// The device's push-messaging token.
struct RemoteNotificationToken {
    static const MessageSchema Schema;
    std::optional<std::string> Token;
};

} // namespace Zarn::Protocol
