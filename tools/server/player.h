#pragma once

#include "protocol/battle_log.h"
#include "protocol/campaigns.h"
#include "protocol/events.h"
#include "protocol/item_generators.h"
#include "protocol/loot_boxes.h"
#include "protocol/matchmaking.h"
#include "protocol/minigames.h"
#include "protocol/offers.h"
#include "protocol/quests.h"
#include "zarn/protocol/inventory.h"

namespace Server {

// Everything that is saved of one player. It is stored like a message, so the protocol's structs can be fields as they
// are. A new field needs a row with a new tag in player.cpp; older files then load with its default.
struct Player {
    static const Zarn::MessageSchema Schema;

    int32_t UserID = 0;
    std::optional<std::string> PublicKey;
    std::vector<std::pair<int32_t, int64_t>> Settings;

    std::optional<std::string> UserName;
    // Who the player is to each sign-in service that they have linked.
    std::optional<std::string> AppleID;
    std::optional<std::string> PlayGamesID;
    float Rating = 0;
    int32_t FurthestArenaIndex = 0;
    int32_t LastClaimedLevelReward = 1;

    std::vector<Zarn::Protocol::Item> Items;
    int64_t LastItemID = 0;
    std::vector<Protocol::ItemGenerator> Generators;
    std::vector<std::string> Transactions;
    std::vector<int16_t> Tutorials;
    std::vector<int32_t> SeenBlocks;

    std::vector<Protocol::Campaign> Campaigns;
    // The level that is paid for and has not ended yet.
    Shared<Protocol::StartCampaignLevel> StartedLevel;

    // A ranked battle has a match from the search to the result, and a state once it has begun.
    Shared<Protocol::OpponentFound> Match;
    Shared<Protocol::BattleState> Battle;
    Shared<Protocol::PlayerProfile> LastOpponent;

    std::vector<Protocol::Offer> Offers;
    // A developer has asked for every offer, whatever its prerequisites.
    bool AllOffers = false;
    // The real-money offer that waits for the store's receipt.
    std::optional<int64_t> PendingOfferID;
    // The choices that a selection box has offered and that are still to be made.
    Shared<Protocol::LootBoxOpenResult> PendingSelection;
    // The battle log and the bots' attacks on the player. Tags from 150 on.
    std::vector<Protocol::BattleLogEntry> BattleLog;
    int64_t LastBattleLogID = 0;
    std::optional<DateTime> NextDefenceAt;
    // The events that run for the player now, with their quests and minigames.
    std::vector<Protocol::Event> LiveEvents;
    std::vector<Protocol::Quest> EventQuests;
    std::vector<Protocol::Minigame> Minigames;
    std::optional<DateTime> EventEpoch;
    // Events that a developer has started outside their schedule, kept until their removal time.
    std::vector<Protocol::Event> TriggeredEvents;
    // Bots are players that nobody logs in as: the ranked opponents and the members of the bot guilds.
    bool IsBot = false;
    std::optional<std::string> CountryCode;
    DateTime LastSeen;
};

} // namespace Server
