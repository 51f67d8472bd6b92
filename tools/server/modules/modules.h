#pragma once

#include "server/handlers.h"

#include <optional>

struct GuildGiftRow;
struct ItemRow;

namespace Server {

struct World;

void RegisterEnvironments(Handlers& handlers);
void RegisterAccount(Handlers& handlers);
void RegisterConnection(Handlers& handlers);
void RegisterGameData(Handlers& handlers);
void RegisterInstance(Handlers& handlers);
void RegisterProfiles(Handlers& handlers);
void RegisterSettings(Handlers& handlers);
void RegisterInventory(Handlers& handlers);
void RegisterGenerators(Handlers& handlers);
void RegisterLiveOps(Handlers& handlers);
void RegisterCampaigns(Handlers& handlers);
void RegisterTutorials(Handlers& handlers);
void RegisterBattles(Handlers& handlers);
void RegisterShop(Handlers& handlers);
void RegisterLiveEvents(Handlers& handlers);
void RegisterGuilds(Handlers& handlers);
void RegisterChat(Handlers& handlers);
void RegisterModeration(Handlers& handlers);

// A gift for the guild of the player, if any: won in a battle, or bought with the offer of that ID.
void GiveGuildGift(World& world, int userID, const GuildGiftRow& gift, std::optional<int> offerID = std::nullopt);
// Adds guild keys or shards, which the members are told of and which may raise or open the main chest. False for
// another item, or a player in no guild.
bool AddToGuildInventory(World& world, int userID, const ItemRow& item, int count);

// In the order in which they send their state to a player who joins.
inline constexpr std::array Modules{
    &RegisterEnvironments, &RegisterAccount,   &RegisterConnection, &RegisterGameData,   &RegisterInstance,
    &RegisterProfiles,     &RegisterSettings,  &RegisterInventory,  &RegisterGenerators, &RegisterLiveOps,
    &RegisterShop,         &RegisterCampaigns, &RegisterTutorials,  &RegisterBattles,    &RegisterLiveEvents,
    &RegisterGuilds,       &RegisterChat,      &RegisterModeration,
};

} // namespace Server
