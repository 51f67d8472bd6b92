#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// Asks for the player's whole state, which arrives between JoiningInstance and InstanceJoined.
struct JoinInstance {
    static const MessageSchema Schema;
};

struct JoiningInstance {
    static const MessageSchema Schema;
};

struct InstanceJoined {
    static const MessageSchema Schema;
};

} // namespace Zarn::Protocol
