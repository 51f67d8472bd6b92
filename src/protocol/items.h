#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

struct ItemLevelPair {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t Level = 0;
};

struct ItemCountPair {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t Count = 0;
};

} // namespace Protocol
