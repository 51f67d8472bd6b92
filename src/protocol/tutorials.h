/*
 * Plain message structs for completed tutorials and seen level blocks, each with a static Schema
 * beside its data. The debug message has no fields, because its type says everything.
 */
#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

struct Tutorials {
    static const Zarn::MessageSchema Schema;
    std::vector<int16_t> Completed;
};

struct CompleteTutorial {
    static const Zarn::MessageSchema Schema;
    int32_t TutorialID = 0;
};

struct SeenLevelBlocks {
    static const Zarn::MessageSchema Schema;
    std::vector<int32_t> Blocks;
};

struct SetLevelBlockSeen {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
};

struct DebugClearSeenLevelBlocks {
    static const Zarn::MessageSchema Schema;
};

} // namespace Protocol
