#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

struct ItemGenerator {
    static const Zarn::MessageSchema Schema;
    int64_t GeneratorID = 0;
    int32_t TypeID = 0;
    DateTime LastTimestamp;
};

struct ItemGenerators {
    static const Zarn::MessageSchema Schema;
    std::vector<ItemGenerator> AllGenerators;
};

struct ItemGeneratorChanged {
    static const Zarn::MessageSchema Schema;
    int64_t GeneratorID = 0;
    DateTime LastTimestamp;
};

struct RemoveItemGenerator {
    static const Zarn::MessageSchema Schema;
    int64_t GeneratorID = 0;
};

} // namespace Protocol
