#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

// Registered, but unused by this client, like the rest of its module.
struct UpgradeState {
    static const Zarn::MessageSchema Schema;
    int32_t ID = 0;
    int32_t Level = 0;
    std::optional<DateTime> CompletesAt;
};

struct UpgradeStates {
    static const Zarn::MessageSchema Schema;
    std::vector<UpgradeState> Upgrades;
};

struct StartUpgrade {
    static const Zarn::MessageSchema Schema;
    int32_t ID = 0;
};

struct HurryUpgrade {
    static const Zarn::MessageSchema Schema;
    int32_t ID = 0;
    int32_t TypeID = 0;
    int32_t Count = 0;
};

} // namespace Protocol
