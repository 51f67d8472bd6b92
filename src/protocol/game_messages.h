#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

// Every message of the game that has an opcode.
Zarn::MessageSet GameMessages();

} // namespace Protocol
