#pragma once

#include "protocol/bundles.h"
#include "zarn/protocol/message.h"

namespace Protocol {

struct Minigame {
    static const Zarn::MessageSchema Schema;
    int64_t MinigameID = 0;
    int32_t TypeID = 0;
    int64_t EventID = 0;
    int32_t PlayCount = 0;
};

struct Minigames {
    static const Zarn::MessageSchema Schema;
    std::vector<Minigame> States;
};

struct UpdateMinigame {
    static const Zarn::MessageSchema Schema;
    int64_t MinigameID = 0;
    int32_t PlayCount = 0;
};

struct RemoveMinigame {
    static const Zarn::MessageSchema Schema;
    int64_t MinigameID = 0;
};

struct PlayMinigame {
    static const Zarn::MessageSchema Schema;
    int64_t MinigameID = 0;
    bool BatchPlay = false;
};

struct MinigameRewards {
    static const Zarn::MessageSchema Schema;
    std::vector<BundleContent> Rewards;
};

} // namespace Protocol
