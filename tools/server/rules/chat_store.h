#pragma once

#include "protocol/chat.h"
#include "server/world.h"

#include <optional>
#include <vector>

namespace Server::ChatStore {

// The groups that are not kept as rows: their IDs follow from who is asking.
inline constexpr int64_t GlobalGroupID = 1;
inline constexpr int64_t PublicInboxID = 2;
inline constexpr int64_t PersonalInboxBase = 1'000'000'000;
inline constexpr int64_t GuildChatBase = 2'000'000'000;
// The newest ones of a group that are kept.
inline constexpr int KeptMessages = 250;

int64_t PersonalInboxOf(int userID);
int64_t GuildChatOf(int64_t guildID);

// All the groups that the player belongs to, with their unseen counts.
std::vector<Protocol::ChatGroup> GroupsOf(World& world, int userID);
// Empty when the player may not see the group.
std::optional<Protocol::ChatGroup> Find(World& world, int userID, int64_t groupID);
// Those of its members who are players, online or not; for the groups of everyone, every player online.
std::vector<int> MembersOf(World& world, int64_t groupID);

// Keeps it, trims the group to the newest messages and returns it with its new ID.
Protocol::ChatMessage Post(World& world, int64_t groupID, int userID, std::string userName, std::string text,
                           std::vector<Zarn::Bytes> attachments = {});
// Sends it to every member who is online.
void Deliver(World& world, int64_t groupID, const Protocol::ChatMessage& message);

bool IsModerator(World& world, int userID);

// A player who has just come into a guild, or left it, gains or loses its chat at once, when online.
void EnterGuildChat(World& world, int userID, int64_t guildID);
void LeaveGuildChat(World& world, int userID, int64_t guildID);

// The private group of two players, made on the first call.
int64_t PrivateGroupOf(World& world, int userA, int userB);
Protocol::ChatGroup PrivateGroup(World& world, int64_t groupID);

// A message's attachments as they are kept.
std::string PackAttachments(const std::vector<Zarn::Bytes>& attachments);
std::vector<Zarn::Bytes> UnpackAttachments(std::string_view packed);

} // namespace Server::ChatStore
