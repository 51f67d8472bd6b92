#pragma once

#include <cstdint>

namespace Protocol {

// The game's modules: the high byte of an opcode.
enum class Opcode : uint8_t {
    Account = 1,
    Quests = 2,
    Leaderboards = 3,
    Matchmaking = 4,
    Upgrades = 5,
    Events = 6,
    Offers = 7,
    Campaigns = 8,
    BattleLog = 9,
    Chat = 10,
    ChatAttachments = 11,
    LootBoxes = 12,
    Battles = 13,
    Tutorials = 14,
    ItemGenerators = 15,
    Moderation = 16,
    Minigames = 18,
    Guilds = 17,
};

} // namespace Protocol
