/*
 * Declares the messages of the chat: groups and their members, history, sending and receiving,
 * read marks, attachments, blocking and reports. A ChatMessage does not say which group it belongs
 * to, so the messages that carry one add the GroupID. Requests and notices often have the same
 * fields, and only their types tell them apart.
 */
#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

struct ChatParticipant {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> UserName;
};

struct ChatGroup {
    // The behaviour of a kind of group. Set in the game data; not a field of any message.
    enum class GroupFlags {
        // The other values are powers of two, so they combine: Open and ReadOnly together are 10.
        // The bit with value 1 has no name.
        None = 0,
        Open = 2,
        Everyone = 4,
        ReadOnly = 8,
        Ephemeral = 16,
        ReadStatusEphemeral = 32,
        ReadStatusPerGroup = 64,
        ReadStatusPerMessage = 128,
        Private = 256,
        NoParticipantListing = 512,
        NoLeave = 1024
    };
    BOOST_DESCRIBE_NESTED_ENUM(GroupFlags, None, Open, Everyone, ReadOnly, Ephemeral, ReadStatusEphemeral,
                               ReadStatusPerGroup, ReadStatusPerMessage, Private, NoParticipantListing, NoLeave)

    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    // Only 16 bits wide, so a type above 32767 does not fit.
    int16_t TypeID = 0;
    int32_t UnseenMessageCount = 0;
    std::vector<ChatParticipant> Participants;
};
// Stands outside the struct and names the nested enum in full.
FLAGS_ENUM(ChatGroup::GroupFlags)

struct ChatGroups {
    static const Zarn::MessageSchema Schema;
    std::vector<ChatGroup> Groups;
};

// Carries the whole group, while RemoveChatGroup needs only its ID.
struct AddChatGroup {
    static const Zarn::MessageSchema Schema;
    Shared<ChatGroup> Group;
};

struct RemoveChatGroup {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
};

struct GetChatMessages {
    enum class DirectionType { Newer, Older };
    BOOST_DESCRIBE_NESTED_ENUM(DirectionType, Newer, Older)

    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    // Unset, the request names no message to page from. Direction starts as Newer, so paging back
    // through history has to set Older.
    std::optional<int64_t> MessageID;
    DirectionType Direction{};
};

// Each attachment is a complete frame of the ChatAttachments module.
struct ChatMessage {
    // Flags that combine: a message both read and consumed has the value 3.
    enum class MessageFlags { None = 0, Read = 1, Consumed = 2, Removed = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(MessageFlags, None, Read, Consumed, Removed)

    static const Zarn::MessageSchema Schema;
    int64_t MessageID = 0;
    DateTime Time;
    int32_t UserID = 0;
    std::optional<std::string> UserName;
    std::optional<std::string> Message;
    MessageFlags Flags{};
    // Raw bytes at this level: each entry has to be decoded on its own.
    std::vector<Zarn::Bytes> Attachments;
};
FLAGS_ENUM(ChatMessage::MessageFlags)

struct ChatHistory {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    std::vector<ChatMessage> Messages;
    // Refers to a message by ID, which need not be among the Messages of this page.
    std::optional<int64_t> LastSeenMessageID;
};

// Has no sender, time or MessageID; those appear in the ChatMessage that ReceiveChatMessage
// carries.
struct SendChatMessage {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    std::optional<std::string> Message;
    std::vector<Zarn::Bytes> Attachments;
};

struct ReceiveChatMessage {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    Shared<ChatMessage> Message;
};

struct RemoveChatMessage {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    int64_t MessageID = 0;
};

struct SetChatMessageSeen {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    int64_t MessageID = 0;
};

struct ChatError {
    enum class ErrorType { Blocked, Banned };
    BOOST_DESCRIBE_NESTED_ENUM(ErrorType, Blocked, Banned)

    static const Zarn::MessageSchema Schema;
    ErrorType Error{};
    std::optional<std::string> Message;
    // Optional, so a reader has to handle an error that gives no end.
    std::optional<DateTime> EndTime;
};

// Has the same fields as ChatAttachmentsConsumed, so the two are easily swapped by mistake.
struct ConsumeChatAttachments {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    int64_t MessageID = 0;
};

struct ChatAttachmentsConsumed {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    int64_t MessageID = 0;
};

// Also serves as the entry type of BlockedPlayers, so a change here alters that list too.
struct PlayerBlocked {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> UserName;
};

struct BlockedPlayers {
    static const Zarn::MessageSchema Schema;
    std::vector<PlayerBlocked> Players;
};

struct BlockPlayer {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct UnblockPlayer {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct PlayerUnblocked {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct OpenPrivateChat {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct ReportPlayer {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> Reason;
    // GroupID and MessageID are optional separately, so one can be present without the other;
    // check both before looking up a message.
    std::optional<int64_t> GroupID;
    std::optional<int64_t> MessageID;
};

struct JoinChatGroup {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
};

struct LeaveChatGroup {
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
};

// Gives no name, unlike ChatParticipant, so a name to show has to come from elsewhere.
struct UserJoinedGroup {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    int64_t GroupID = 0;
};

struct UserLeftGroup {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    int64_t GroupID = 0;
};

// Removes all that one player wrote since a time.
struct RemoveChatMessages {
    // Lists no message IDs: the receiver finds the messages by comparing the sender and time of
    // those it holds, within this one group.
    static const Zarn::MessageSchema Schema;
    int64_t GroupID = 0;
    int32_t SenderUserID = 0;
    DateTime Since;
};

} // namespace Protocol
