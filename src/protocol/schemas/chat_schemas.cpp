/*
 * Builds the constant tables for chat, chat attachments and moderation. GroupID names a
 * conversation and MessageID a message in it, so requests about one message carry both. A
 * message's attachments go in a single Binary field, while the kinds of attachment have opcodes in
 * a module of their own. ChatGroup, ChatParticipant and ChatMessage use NoOpcode and serve as
 * parts of other messages.
 */
#include "protocol/chat.h"
#include "protocol/chat_attachments.h"
#include "protocol/moderation.h"
#include "protocol/opcode.h"
#include "zarn/protocol/codec/field_table.h"

namespace Protocol {

using namespace Zarn::FieldTable;
using Zarn::MessageSchema;
using Zarn::OpcodeAttribute;

// Gives the whole list of groups. AddChatGroup then brings one full Group, while RemoveChatGroup
// needs no more than the GroupID.
constinit const MessageSchema ChatGroups::Schema{
    ClassOf<ChatGroups>("Protocol.ChatGroups"),
    OpcodeAttribute(Opcode::Chat, 0),
    {Field<&ChatGroups::Groups>(1, "Groups")},
};

constinit const MessageSchema AddChatGroup::Schema{
    ClassOf<AddChatGroup>("Protocol.AddChatGroup"),
    OpcodeAttribute(Opcode::Chat, 1),
    {Field<&AddChatGroup::Group>(1, "Group")},
};

constinit const MessageSchema RemoveChatGroup::Schema{
    ClassOf<RemoveChatGroup>("Protocol.RemoveChatGroup"),
    OpcodeAttribute(Opcode::Chat, 2),
    {Field<&RemoveChatGroup::GroupID>(1, "GroupID")},
};

// MessageID and Direction work together: one gives a place in the history and the other the way to
// read from it.
constinit const MessageSchema GetChatMessages::Schema{
    ClassOf<GetChatMessages>("Protocol.GetChatMessages"),
    OpcodeAttribute(Opcode::Chat, 3),
    {
        Field<&GetChatMessages::GroupID>(1, "GroupID"),
        Field<&GetChatMessages::MessageID>(2, "MessageID"),
        Field<&GetChatMessages::Direction>(3, "Direction"),
    },
};

// LastSeenMessageID comes with the messages, so a reader can tell where the unseen part of the
// history begins.
constinit const MessageSchema ChatHistory::Schema{
    ClassOf<ChatHistory>("Protocol.ChatHistory"),
    OpcodeAttribute(Opcode::Chat, 4),
    {
        Field<&ChatHistory::GroupID>(1, "GroupID"),
        Field<&ChatHistory::Messages>(2, "Messages"),
        Field<&ChatHistory::LastSeenMessageID>(3, "LastSeenMessageID"),
    },
};

// Has no sender and no time; those are fields of ChatMessage, so the client cannot state them
// here. Attachments is entered with Binary, as in ChatMessage, and the two entries should be
// changed together. Its number differs, though: 3 here and 7 there.
constinit const MessageSchema SendChatMessage::Schema{
    ClassOf<SendChatMessage>("Protocol.SendChatMessage"),
    OpcodeAttribute(Opcode::Chat, 5),
    {
        Field<&SendChatMessage::GroupID>(1, "GroupID"),
        Field<&SendChatMessage::Message>(2, "Message"),
        Binary<&SendChatMessage::Attachments>(3, "Attachments"),
    },
};

// ChatMessage has no GroupID of its own, so the group has to be given beside the message.
constinit const MessageSchema ReceiveChatMessage::Schema{
    ClassOf<ReceiveChatMessage>("Protocol.ReceiveChatMessage"),
    OpcodeAttribute(Opcode::Chat, 6),
    {
        Field<&ReceiveChatMessage::GroupID>(1, "GroupID"),
        Field<&ReceiveChatMessage::Message>(2, "Message"),
    },
};

constinit const MessageSchema RemoveChatMessage::Schema{
    ClassOf<RemoveChatMessage>("Protocol.RemoveChatMessage"),
    OpcodeAttribute(Opcode::Chat, 7),
    {
        Field<&RemoveChatMessage::GroupID>(1, "GroupID"),
        Field<&RemoveChatMessage::MessageID>(2, "MessageID"),
    },
};

// Has the same two fields under the same numbers as RemoveChatMessage. Just the opcode separates
// them, 0x0A08 against 0x0A07, so a wrong number here would turn marking as seen into a removal.
constinit const MessageSchema SetChatMessageSeen::Schema{
    ClassOf<SetChatMessageSeen>("Protocol.SetChatMessageSeen"),
    OpcodeAttribute(Opcode::Chat, 8),
    {
        Field<&SetChatMessageSeen::GroupID>(1, "GroupID"),
        Field<&SetChatMessageSeen::MessageID>(2, "MessageID"),
    },
};

constinit const MessageSchema ChatError::Schema{
    ClassOf<ChatError>("Protocol.ChatError"),
    OpcodeAttribute(Opcode::Chat, 9),
    {
        Field<&ChatError::Error>(1, "Error"),
        Field<&ChatError::Message>(2, "Message"),
        Field<&ChatError::EndTime>(3, "EndTime"),
    },
};

// No field picks out one attachment, so the request covers the message's attachments as a whole.
constinit const MessageSchema ConsumeChatAttachments::Schema{
    ClassOf<ConsumeChatAttachments>("Protocol.ConsumeChatAttachments"),
    OpcodeAttribute(Opcode::Chat, 10),
    {
        Field<&ConsumeChatAttachments::GroupID>(1, "GroupID"),
        Field<&ConsumeChatAttachments::MessageID>(2, "MessageID"),
    },
};

// Repeats the ids of ConsumeChatAttachments under an opcode of its own, so the result can be
// matched to its message without keeping track of requests.
constinit const MessageSchema ChatAttachmentsConsumed::Schema{
    ClassOf<ChatAttachmentsConsumed>("Protocol.ChatAttachmentsConsumed"),
    OpcodeAttribute(Opcode::Chat, 11),
    {
        Field<&ChatAttachmentsConsumed::GroupID>(1, "GroupID"),
        Field<&ChatAttachmentsConsumed::MessageID>(2, "MessageID"),
    },
};

constinit const MessageSchema BlockedPlayers::Schema{
    ClassOf<BlockedPlayers>("Protocol.BlockedPlayers"),
    OpcodeAttribute(Opcode::Chat, 12),
    {Field<&BlockedPlayers::Players>(1, "Players")},
};

// Only the UserID goes in; PlayerBlocked adds the UserName, so the new entry can be shown without
// a lookup.
constinit const MessageSchema BlockPlayer::Schema{
    ClassOf<BlockPlayer>("Protocol.BlockPlayer"),
    OpcodeAttribute(Opcode::Chat, 13),
    {Field<&BlockPlayer::UserID>(1, "UserID")},
};

constinit const MessageSchema UnblockPlayer::Schema{
    ClassOf<UnblockPlayer>("Protocol.UnblockPlayer"),
    OpcodeAttribute(Opcode::Chat, 14),
    {Field<&UnblockPlayer::UserID>(1, "UserID")},
};

constinit const MessageSchema PlayerBlocked::Schema{
    ClassOf<PlayerBlocked>("Protocol.PlayerBlocked"),
    OpcodeAttribute(Opcode::Chat, 15),
    {
        Field<&PlayerBlocked::UserID>(1, "UserID"),
        Field<&PlayerBlocked::UserName>(2, "UserName"),
    },
};

// The UserID is enough to find the entry to drop, so no name is sent, unlike in PlayerBlocked.
constinit const MessageSchema PlayerUnblocked::Schema{
    ClassOf<PlayerUnblocked>("Protocol.PlayerUnblocked"),
    OpcodeAttribute(Opcode::Chat, 16),
    {Field<&PlayerUnblocked::UserID>(1, "UserID")},
};

// Takes a UserID, not a GroupID: the sender knows the person, and the group has to be found or
// made from that.
constinit const MessageSchema OpenPrivateChat::Schema{
    ClassOf<OpenPrivateChat>("Protocol.OpenPrivateChat"),
    OpcodeAttribute(Opcode::Chat, 17),
    {Field<&OpenPrivateChat::UserID>(1, "UserID")},
};

// The reported player is named directly, not worked out from the message, and GroupID with
// MessageID points to the place in the chat.
constinit const MessageSchema ReportPlayer::Schema{
    ClassOf<ReportPlayer>("Protocol.ReportPlayer"),
    OpcodeAttribute(Opcode::Chat, 18),
    {
        Field<&ReportPlayer::UserID>(1, "UserID"),
        Field<&ReportPlayer::Reason>(2, "Reason"),
        Field<&ReportPlayer::GroupID>(3, "GroupID"),
        Field<&ReportPlayer::MessageID>(4, "MessageID"),
    },
};

// Holds no user, so the one who joins is the sender. UserJoinedGroup adds the UserID for those who
// need to know who it was.
constinit const MessageSchema JoinChatGroup::Schema{
    ClassOf<JoinChatGroup>("Protocol.JoinChatGroup"),
    OpcodeAttribute(Opcode::Chat, 19),
    {Field<&JoinChatGroup::GroupID>(1, "GroupID")},
};

constinit const MessageSchema LeaveChatGroup::Schema{
    ClassOf<LeaveChatGroup>("Protocol.LeaveChatGroup"),
    OpcodeAttribute(Opcode::Chat, 20),
    {Field<&LeaveChatGroup::GroupID>(1, "GroupID")},
};

// UserID is 1 and GroupID 2, the reverse of messages such as RemoveChatMessage. UserLeftGroup uses
// this same order.
constinit const MessageSchema UserJoinedGroup::Schema{
    ClassOf<UserJoinedGroup>("Protocol.UserJoinedGroup"),
    OpcodeAttribute(Opcode::Chat, 21),
    {
        Field<&UserJoinedGroup::UserID>(1, "UserID"),
        Field<&UserJoinedGroup::GroupID>(2, "GroupID"),
    },
};

constinit const MessageSchema UserLeftGroup::Schema{
    ClassOf<UserLeftGroup>("Protocol.UserLeftGroup"),
    OpcodeAttribute(Opcode::Chat, 22),
    {
        Field<&UserLeftGroup::UserID>(1, "UserID"),
        Field<&UserLeftGroup::GroupID>(2, "GroupID"),
    },
};

// Selects messages by sender and start time within one group, where RemoveChatMessage names a
// single message.
constinit const MessageSchema RemoveChatMessages::Schema{
    ClassOf<RemoveChatMessages>("Protocol.RemoveChatMessages"),
    OpcodeAttribute(Opcode::Chat, 23),
    {
        Field<&RemoveChatMessages::GroupID>(1, "GroupID"),
        Field<&RemoveChatMessages::SenderUserID>(2, "SenderUserID"),
        Field<&RemoveChatMessages::Since>(3, "Since"),
    },
};

// ChatAttachments is module 11, so this is 0x0B00. The opcode lets the kinds of attachment be told
// apart, and the separate module leaves the numbers of Chat free for real chat messages.
constinit const MessageSchema ChatAttachmentItem::Schema{
    ClassOf<ChatAttachmentItem>("Protocol.ChatAttachmentItem"),
    OpcodeAttribute(Opcode::ChatAttachments, 0),
    {
        Field<&ChatAttachmentItem::ItemTypeID>(1, "ItemTypeID"),
        Field<&ChatAttachmentItem::Count>(2, "Count"),
    },
};

constinit const MessageSchema ChatAttachmentExternalLink::Schema{
    ClassOf<ChatAttachmentExternalLink>("Protocol.ChatAttachmentExternalLink"),
    OpcodeAttribute(Opcode::ChatAttachments, 1),
    {
        Field<&ChatAttachmentExternalLink::Text>(1, "Text"),
        Field<&ChatAttachmentExternalLink::URL>(2, "URL"),
    },
};

constinit const MessageSchema ChatAttachmentGuildInvite::Schema{
    ClassOf<ChatAttachmentGuildInvite>("Protocol.ChatAttachmentGuildInvite"),
    OpcodeAttribute(Opcode::ChatAttachments, 2),
    {Field<&ChatAttachmentGuildInvite::GuildID>(1, "GuildID")},
};

// Its fields match RemoveChatMessage number for number, but the Moderation module makes it 0x1000,
// so a moderator's request cannot be taken for the plain chat message.
constinit const MessageSchema ModerationRemoveChatMessage::Schema{
    ClassOf<ModerationRemoveChatMessage>("Protocol.ModerationRemoveChatMessage"),
    OpcodeAttribute(Opcode::Moderation, 0),
    {
        Field<&ModerationRemoveChatMessage::GroupID>(1, "GroupID"),
        Field<&ModerationRemoveChatMessage::MessageID>(2, "MessageID"),
    },
};

// Unlike RemoveChatMessages it has no GroupID, so the request cannot be limited to one group.
constinit const MessageSchema ModerationRemoveChatMessages::Schema{
    ClassOf<ModerationRemoveChatMessages>("Protocol.ModerationRemoveChatMessages"),
    OpcodeAttribute(Opcode::Moderation, 1),
    {
        Field<&ModerationRemoveChatMessages::UserID>(1, "UserID"),
        Field<&ModerationRemoveChatMessages::Since>(2, "Since"),
    },
};

// One ban can carry further measures: removing chat messages from a given time on, clearing
// progress, and bans by IP and device. The IP ban has its own length in IPBanDuration, apart from
// Duration. Message and Note are separate texts and must not be swapped.
constinit const MessageSchema ModerationBan::Schema{
    ClassOf<ModerationBan>("Protocol.ModerationBan"),
    OpcodeAttribute(Opcode::Moderation, 2),
    {
        Field<&ModerationBan::UserID>(1, "UserID"),
        Field<&ModerationBan::Duration>(2, "Duration"),
        Field<&ModerationBan::Message>(3, "Message"),
        Field<&ModerationBan::Note>(4, "Note"),
        Field<&ModerationBan::BanType>(5, "BanType"),
        Field<&ModerationBan::RemoveChatMessagesSince>(6, "RemoveChatMessagesSince"),
        Field<&ModerationBan::ClearProgress>(7, "ClearProgress"),
        Field<&ModerationBan::IPBanDuration>(8, "IPBanDuration"),
        Field<&ModerationBan::BanDeviceID>(9, "BanDeviceID"),
    },
};

// The unseen count is sent ready-made, since the group row holds no messages from which it could
// be counted.
constinit const MessageSchema ChatGroup::Schema{
    ClassOf<ChatGroup>("Protocol.ChatGroup"),
    NoOpcode,
    {
        Field<&ChatGroup::GroupID>(1, "GroupID"),
        Field<&ChatGroup::TypeID>(2, "TypeID"),
        Field<&ChatGroup::UnseenMessageCount>(3, "UnseenMessageCount"),
        Field<&ChatGroup::Participants>(4, "Participants"),
    },
};

constinit const MessageSchema ChatParticipant::Schema{
    ClassOf<ChatParticipant>("Protocol.ChatParticipant"),
    NoOpcode,
    {
        Field<&ChatParticipant::UserID>(1, "UserID"),
        Field<&ChatParticipant::UserName>(2, "UserName"),
    },
};

// UserName is kept with each message beside UserID, so a message can be shown even when its sender
// is not among the group's participants.
constinit const MessageSchema ChatMessage::Schema{
    ClassOf<ChatMessage>("Protocol.ChatMessage"),
    NoOpcode,
    {
        Field<&ChatMessage::MessageID>(1, "MessageID"),
        Field<&ChatMessage::Time>(2, "Time"),
        Field<&ChatMessage::UserID>(3, "UserID"),
        Field<&ChatMessage::UserName>(4, "UserName"),
        Field<&ChatMessage::Message>(5, "Message"),
        Field<&ChatMessage::Flags>(6, "Flags"),
        Binary<&ChatMessage::Attachments>(7, "Attachments"),
    },
};

} // namespace Protocol
