#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// Every message of the framework that has an opcode.
MessageSet FrameworkMessages();

} // namespace Zarn::Protocol
