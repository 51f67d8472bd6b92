#pragma once

#include "protocol/account.h"
#include "protocol/battles.h"
#include "protocol/items.h"
#include "zarn/protocol/message.h"

namespace Protocol {

struct BattleLogPlayerEntry {
    static const Zarn::MessageSchema Schema;
    Shared<PlayerProfile> Profile;
    float RatingDelta = 0;
    std::vector<ItemLevelPair> Items;
};

// The first player is the attacker.
struct BattleLogEntry {
    static const Zarn::MessageSchema Schema;
    int64_t ID = 0;
    DateTime Timestamp;
    BattleResult Result{};
    float Progress = 0;
    std::vector<BattleLogPlayerEntry> Players;
};

struct BattleLog {
    static const Zarn::MessageSchema Schema;
    std::vector<BattleLogEntry> Entries;
};

// With no field set, asks for the latest page.
struct GetBattleLog {
    static const Zarn::MessageSchema Schema;
    std::optional<int32_t> Count;
    std::optional<int64_t> NewestID;
    std::optional<int64_t> OldestID;
};

} // namespace Protocol
