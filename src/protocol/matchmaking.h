#pragma once

#include "protocol/account.h"
#include "protocol/battles.h"
#include "protocol/items.h"
#include "zarn/protocol/message.h"

namespace Protocol {

struct FindOpponent {
    static const Zarn::MessageSchema Schema;
};

// The opponent's defence, and the rating at stake.
struct OpponentFound {
    static const Zarn::MessageSchema Schema;
    DateTime BattleStartsAt;
    TimeSpan PreBattleDuration;
    Shared<PlayerProfile> Profile;
    std::vector<ItemLevelPair> Items;
    Shared<DefenderLayout> Defenders;
    float WinDelta = 0;
    float LoseDelta = 0;
};

struct CancelMatchmaking {
    static const Zarn::MessageSchema Schema;
};

struct MatchmakingCancelled {
    static const Zarn::MessageSchema Schema;
};

struct MatchmakingError {
    enum class ReasonType { NoOpponents, Shutdown };
    BOOST_DESCRIBE_NESTED_ENUM(ReasonType, NoOpponents, Shutdown)

    static const Zarn::MessageSchema Schema;
    ReasonType Reason{};
};

} // namespace Protocol
