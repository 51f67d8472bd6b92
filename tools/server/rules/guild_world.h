#pragma once

#include "protocol/guilds.h"
#include "server/session.h"

// The guilds of the stand-in's world, as the database holds them. Other modules (chat, for one) ask here who belongs
// where and reach a guild's members through Tell.
namespace Server::GuildWorld {

using RoleType = Protocol::Guilds::Member::RoleType;

struct Membership {
    int64_t GuildID = 0;
    RoleType Role{};
};

std::optional<Membership> MembershipOf(World& world, int userID);
// In the order in which they joined.
std::vector<int> MemberIDs(World& world, int64_t guildID);
bool Exists(World& world, int64_t guildID);
std::optional<int64_t> FindByTag(World& world, const std::string& tag);
std::string TagOf(int64_t guildID);

using OnlineStatusType = Protocol::Guilds::Member::OnlineStatusType;

// Offline without a connection, playing during a battle. A bot's is the world's to decide.
OnlineStatusType PresenceOf(World& world, const Player& player);
// Marks the start and the end of a player's battle, and tells his guild.
void SetPlaying(World& world, int userID, bool playing);
// Tells the guild of a changed presence.
void TellPresence(World& world, const Player& player);

Protocol::Guilds::Member MemberOf(World& world, const Player& player, RoleType role);
// Empty when there is no such guild.
Shared<Protocol::Guilds::Guild> Load(World& world, int64_t guildID);
Protocol::Guilds::GuildInfo InfoOf(World& world, const Protocol::Guilds::Guild& guild);

// Sends to the connected members who have joined and hold at least the role; `except` is left out.
void Tell(World& world, int64_t guildID, const Zarn::Message& message, RoleType minimumRole = RoleType::Member,
          int except = 0);
void TellPlayer(World& world, int userID, const Zarn::Message& message);

} // namespace Server::GuildWorld
