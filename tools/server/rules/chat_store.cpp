/*
 * Keeps chat groups and their messages in the database, works out who belongs to a group and hands
 * messages to connected players. A group's kind follows from the range its ID falls in, so the
 * global chat, the inboxes and the guild chats need no group row, while a private chat's ID is its
 * row number above a base. Storing and sending are separate: Post saves a message and returns it
 * with its ID, and Deliver sends such a message to those whom MembersOf finds. GroupsOf decides
 * what a player may see, and Find and EnterGuildChat rely on it.
 */
#include "server/rules/chat_store.h"

#include "game/data/rows/chat_rows.h"
#include "server/database.h"
#include "server/session.h"

namespace Server::ChatStore {
namespace {

// Private chats lie above the guild chats, so guild IDs must stay below 1,000,000,000 for the two
// ranges not to meet. Row 12 of chat_private is group 3,000,000,012.
constexpr int64_t PrivateBase = 3'000'000'000;

using MessageFlags = Protocol::ChatMessage::MessageFlags;

int TypeOf(World& world, const Ptr<const ChatGroupRow>& row) {
    return world.Sheets.Tables().WellKnown[row]->ID;
}

std::optional<int64_t> GuildOf(World& world, int userID) {
    return world.Data.Int("SELECT guild_id FROM members WHERE user_id = ?", userID);
}

// Gives an empty name for a player who is not found or has no name.
std::string NameOf(World& world, int userID) {
    const Shared<Player> player = world.Players.Find(userID);
    return player && player->UserName ? *player->UserName : std::string();
}

// The unseen count keeps its default here; GroupsOf fills it in for its own list.
Protocol::ChatGroup Private(World& world, int64_t privateID, int a, int b) {
    return {.GroupID = PrivateBase + privateID,
            .TypeID = static_cast<int16_t>(TypeOf(world, ChatGroupRow::ChatPrivate)),
            .Participants = {{.UserID = a, .UserName = NameOf(world, a)}, {.UserID = b, .UserName = NameOf(world, b)}}};
}

// Inboxes keep flags for each message and player in chat_flags, while the other groups keep just
// the last message seen in chat_seen. True for 2 and for 1,000,000,000 up to 1,999,999,999.
bool IsReadPerMessage(int64_t groupID) {
    return groupID == PublicInboxID || (groupID >= PersonalInboxBase && groupID < GuildChatBase);
}

int UnseenIn(World& world, int userID, int64_t groupID) {
    if (IsReadPerMessage(groupID)) {
        // The left join keeps messages without a flags row, whose flags then count as 0 and so as
        // unseen. A message marked as removed is left out even if it was not read.
        return static_cast<int>(world.Data
                                    .Int("SELECT COUNT(*) FROM chat_messages m LEFT JOIN chat_flags f ON "
                                         "f.message_id = m.message_id AND f.user_id = ? WHERE m.group_id = ? AND "
                                         "(IFNULL(f.flags, 0) & ?) = 0",
                                         userID, groupID, static_cast<int>(MessageFlags::Read | MessageFlags::Removed))
                                    .value_or(0));
    }
    // A player who has seen nothing has no row, and 0 makes the count start from the group's first
    // message.
    const int64_t seen =
        world.Data.Int("SELECT message_id FROM chat_seen WHERE group_id = ? AND user_id = ?", groupID, userID)
            .value_or(0);
    // The player's own messages and those of people he has blocked do not count. With 40 as the
    // last one seen, 41 his own, 42 from a blocked player and 43 from someone else, the result is
    // 1.
    return static_cast<int>(world.Data
                                .Int("SELECT COUNT(*) FROM chat_messages WHERE group_id = ? AND message_id > ? AND "
                                     "user_id != ? AND user_id NOT IN (SELECT blocked_id FROM chat_blocks WHERE "
                                     "user_id = ?)",
                                     groupID, seen, userID, userID)
                                .value_or(0));
}

} // namespace

int64_t PersonalInboxOf(int userID) {
    return PersonalInboxBase + userID;
}

int64_t GuildChatOf(int64_t guildID) {
    return GuildChatBase + guildID;
}

// The counts are filled in last, in one pass, because they need the final group IDs and the same
// rule for fixed and private groups alike.
std::vector<Protocol::ChatGroup> GroupsOf(World& world, int userID) {
    std::vector<Protocol::ChatGroup> groups;
    const auto add = [&](int64_t id, const Ptr<const ChatGroupRow>& row) {
        groups.push_back({.GroupID = id, .TypeID = static_cast<int16_t>(TypeOf(world, row))});
    };
    add(GlobalGroupID, ChatGroupRow::ChatGlobal);
    add(PublicInboxID, ChatGroupRow::InboxPublic);
    add(PersonalInboxOf(userID), ChatGroupRow::InboxPersonal);
    if (const std::optional<int64_t> guild = GuildOf(world, userID)) {
        add(GuildChatOf(*guild), ChatGroupRow::GuildChat);
    }
    world.Data.ForEach(
        "SELECT private_id, user_a, user_b FROM chat_private WHERE user_a = ? OR user_b = ? ORDER BY private_id",
        [&](const Database::Row& row) {
            groups.push_back(Private(world, row.Int(0), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2))));
        },
        userID, userID);
    for (Protocol::ChatGroup& group : groups) {
        group.UnseenMessageCount = UnseenIn(world, userID, group.GroupID);
    }
    return groups;
}

// Tests membership by building the player's whole list, so an ID that GroupsOf leaves out gives
// nothing, even when the group exists. The unseen counts of the other groups are worked out on the
// way.
std::optional<Protocol::ChatGroup> Find(World& world, int userID, int64_t groupID) {
    for (Protocol::ChatGroup& group : GroupsOf(world, userID)) {
        if (group.GroupID == groupID) {
            return std::move(group);
        }
    }
    return std::nullopt;
}

// The player's row in members must be written before this call: Find asks the database for his
// guild, and without that row nothing is sent.
void EnterGuildChat(World& world, int userID, int64_t guildID) {
    const auto session = world.Sessions.find(userID);
    if (session == world.Sessions.end()) {
        return;
    }
    if (std::optional<Protocol::ChatGroup> group = Find(world, userID, GuildChatOf(guildID))) {
        session->second->Notify(Protocol::AddChatGroup{.Group = MakeShared<Protocol::ChatGroup>(std::move(*group))});
    }
}

// Does not read the database, so it may be called before or after the members row is deleted.
void LeaveGuildChat(World& world, int userID, int64_t guildID) {
    if (const auto session = world.Sessions.find(userID); session != world.Sessions.end()) {
        session->second->Notify(Protocol::RemoveChatGroup{.GroupID = GuildChatOf(guildID)});
    }
}

// The ranges are tested from the highest base down, as each test has just a lower bound: guild
// chat 2,000,000,007 would also pass as a personal inbox if that came first. An ID in no range
// gives an empty list.
std::vector<int> MembersOf(World& world, int64_t groupID) {
    std::vector<int> members;
    if (groupID == GlobalGroupID || groupID == PublicInboxID) {
        for (const auto& [userID, session] : world.Sessions) {
            members.push_back(userID);
        }
    } else if (groupID >= PrivateBase) {
        world.Data.ForEach(
            "SELECT user_a, user_b FROM chat_private WHERE private_id = ?",
            [&](const Database::Row& row) {
                members = {static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1))};
            },
            groupID - PrivateBase);
    } else if (groupID >= GuildChatBase) {
        world.Data.ForEach(
            "SELECT user_id FROM members WHERE guild_id = ?",
            [&](const Database::Row& row) { members.push_back(static_cast<int>(row.Int(0))); },
            groupID - GuildChatBase);
    } else if (groupID >= PersonalInboxBase) {
        members.push_back(static_cast<int>(groupID - PersonalInboxBase));
    }
    return members;
}

// Attachments are kept as one blob: each frame after its length in four bytes.
std::string PackAttachments(const std::vector<Zarn::Bytes>& attachments) {
    std::string packed;
    for (const Zarn::Bytes& frame : attachments) {
        const auto length = static_cast<uint32_t>(frame.size());
        // The lowest byte goes first, whatever the machine's own order: a frame of 300 bytes
        // follows the bytes 44, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) {
            packed.push_back(static_cast<char>((length >> shift) & 0xFF));
        }
        packed += frame;
    }
    return packed;
}

std::vector<Zarn::Bytes> UnpackAttachments(std::string_view packed) {
    std::vector<Zarn::Bytes> attachments;
    while (packed.size() >= 4) {
        uint32_t length = 0;
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned char keeps a byte above 127 from spreading its sign into the
            // higher bits of the length.
            length |= static_cast<uint32_t>(static_cast<unsigned char>(packed[i])) << (8 * i);
        }
        packed.remove_prefix(4);
        // A length greater than what remains means a cut-off blob. Reading stops there, and the
        // frames before it are still returned.
        if (length > packed.size()) {
            break;
        }
        attachments.emplace_back(packed.substr(0, length));
        packed.remove_prefix(length);
    }
    return attachments;
}

Protocol::ChatMessage Post(World& world, int64_t groupID, int userID, std::string userName, std::string text,
                           std::vector<Zarn::Bytes> attachments) {
    const DateTime now = Clock::UtcNow();
    world.Data.Run("INSERT INTO chat_messages (group_id, time, user_id, user_name, message, attachments) VALUES (?, "
                   "?, ?, ?, ?, ?)",
                   groupID, now.Ticks, userID, userName, text, Database::Blob{PackAttachments(attachments)});
    // Must be read before another insert on this connection replaces it.
    const int64_t messageID = world.Data.LastInsertID();
    // The inner query picks the newest IDs of this group and the rest of the group goes, so the
    // 251st message pushes out the oldest. The outer condition on the group matters: without it
    // the messages of other groups would be deleted too.
    world.Data.Run("DELETE FROM chat_messages WHERE group_id = ? AND message_id NOT IN (SELECT message_id FROM "
                   "chat_messages WHERE group_id = ? ORDER BY message_id DESC LIMIT ?)",
                   groupID, groupID, KeptMessages);
    return {.MessageID = messageID,
            .Time = now,
            .UserID = userID,
            .UserName = std::move(userName),
            .Message = std::move(text),
            .Attachments = std::move(attachments)};
}

void Deliver(World& world, int64_t groupID, const Protocol::ChatMessage& message) {
    const Protocol::ReceiveChatMessage receive{.GroupID = groupID,
                                               .Message = MakeShared<Protocol::ChatMessage>(message)};
    // Members are looked up anew for each message, so a change of guild counts from the next one.
    // A session that has not joined yet is passed over.
    for (const int member : MembersOf(world, groupID)) {
        if (const auto found = world.Sessions.find(member);
            found != world.Sessions.end() && found->second->IsJoined()) {
            found->second->Send(receive);
        }
    }
}

bool IsModerator(World& world, int userID) {
    return world.Data.Int("SELECT 1 FROM chat_moderators WHERE user_id = ?", userID).has_value();
}

int64_t PrivateGroupOf(World& world, int userA, int userB) {
    // The smaller ID goes first, so a call for players 7 and 3 finds the row made for 3 and 7 and
    // the pair keeps a single group.
    const int a = std::min(userA, userB);
    const int b = std::max(userA, userB);
    if (const auto found =
            world.Data.Int("SELECT private_id FROM chat_private WHERE user_a = ? AND user_b = ?", a, b)) {
        return PrivateBase + *found;
    }
    world.Data.Run("INSERT INTO chat_private (user_a, user_b) VALUES (?, ?)", a, b);
    return PrivateBase + world.Data.LastInsertID();
}

// Gives a default group when the ID matches no row.
Protocol::ChatGroup PrivateGroup(World& world, int64_t groupID) {
    Protocol::ChatGroup group;
    world.Data.ForEach(
        "SELECT private_id, user_a, user_b FROM chat_private WHERE private_id = ?",
        [&](const Database::Row& row) {
            group = Private(world, row.Int(0), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)));
        },
        groupID - PrivateBase);
    return group;
}

} // namespace Server::ChatStore
