/*
 * Mirrors the player's chat groups, messages and blocked players, and sends the player's own
 * actions to the server. Groups and messages live in separate stores joined by the group's
 * identifier, so messages may be held for a group that is not. Messages of blocked players stay
 * stored but are filtered out of views and counts, which lets unblocking bring them back. Unseen
 * counts are adjusted step by step as messages arrive, are seen or are removed, so each path that
 * changes visibility must also correct the count.
 */
#include "game/systems/social/chats.h"

#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "zarn/data/localization.h"
#include "zarn/net/connection.h"

Zarn::Message Chats::DecodeAttachment(const Zarn::Bytes& attachment) {
    return Zarn::Connection::Instance->Deserialize(attachment);
}

namespace {

using Protocol::ChatMessage;
using GroupFlags = ChatGroup::GroupFlags;
using MessageFlags = ChatMessage::MessageFlags;

int64_t IDOf(const Shared<ChatMessage>& message) {
    return message->MessageID;
}

// Such a group tracks reading by a flag on each message, and not by a position in the list.
bool IsSeenOneByOne(const ChatGroup& group) {
    return HasFlag(group.Flags(), GroupFlags::ReadStatusPerMessage);
}

// Both kinds compare with the last seen message. They differ in ReportSeen, which keeps an
// ephemeral position on the client.
bool IsSeenUpToAMessage(const ChatGroup& group) {
    return HasFlag(group.Flags(), GroupFlags::ReadStatusEphemeral) ||
           HasFlag(group.Flags(), GroupFlags::ReadStatusPerGroup);
}

void ChangeUnseenCount(const Shared<ChatGroup>& group, int change) {
    // Widened before adding, so that a full count plus one cannot overflow; the setter then clamps
    // the result. A count of 0 changed by -1 stays 0.
    group->SetUnseenMessageCount(int64_t{group->UnseenMessageCount()} + change);
    Chats::OnUnseenCountChanged.Raise(group);
}

void ReportSeen(const ChatGroup& group, int64_t messageID) {
    if (!HasFlag(group.Flags(), GroupFlags::ReadStatusEphemeral)) {
        Zarn::Connection::Send(Protocol::SetChatMessageSeen{.GroupID = group.GroupID(), .MessageID = messageID});
    }
}

// Searches from end to end, since nothing makes the server deliver in order.
void Insert(Chats::MessageList& stored, const ChatMessage& message) {
    // Finds the first stored message with a greater identifier. Into 10 and 30, message 20 goes
    // between them, 40 goes to the end, and a second 30 is dropped by the check below.
    const auto next = std::ranges::find_if(
        stored, [&](int64_t id) { return id > message.MessageID; }, IDOf);
    if (std::ranges::find(stored, message.MessageID, IDOf) == stored.end()) {
        stored.insert(next, MakeShared<ChatMessage>(message));
    }
}

} // namespace

ChatGroup::ChatGroup(const Protocol::ChatGroup& message)
    : Data(Zarn::RowWithID(GameData::ChatGroups, message.TypeID)), m_state(message) {}

GroupFlags ChatGroup::Flags() const {
    return Data->Flags;
}

std::string ChatGroup::Name() const {
    if (!Data->Name.empty()) {
        return Zarn::Localization::Get(Data->Name);
    }
    std::vector<std::string> names;
    // A group whose row has no name is called after its participants, joined by commas.
    for (const Protocol::ChatParticipant& participant : Participants()) {
        names.push_back(participant.UserName.value_or(""));
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string ChatGroup::NotificationPath() const {
    return fmt::format("{}/{}", Data->NotificationPath, GroupID());
}

void ChatGroup::SetUnseenMessageCount(int64_t count) {
    // Keeps the count from 0 to the greatest 32-bit value, so the narrowing cast loses nothing.
    m_state.UnseenMessageCount = static_cast<int>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

bool ChatGroup::IsUnseen(const ChatMessage& message) const {
    // With 50 as the last seen message, 51 is unseen and 50 is not. Until a last seen message is
    // known, nothing counts as unseen by position, and a group with no read status has no unseen
    // messages at all.
    return (IsSeenOneByOne(*this) && !HasFlag(message.Flags, MessageFlags::Read)) ||
           (IsSeenUpToAMessage(*this) && LastSeenMessageID && message.MessageID > *LastSeenMessageID);
}

Chats::MessageList Chats::FilteredMessages(const ChatGroup& group) const {
    // Works on a copy of the list, so the filter leaves the store whole. The messages themselves
    // are shared with it.
    MessageList messages = Stored(group.GroupID());
    std::erase_if(messages, [this](const Shared<ChatMessage>& message) {
        return HasFlag(message->Flags, MessageFlags::Removed) || m_blockedPlayers.Contains(message->UserID);
    });
    return messages;
}

Shared<ChatGroup> Chats::TryGetPrivateChat(int userID) const {
    return m_groups.FindFirst([userID](const ChatGroup& group) {
        return HasFlag(group.Flags(), GroupFlags::Private) &&
               std::ranges::count(group.Participants(), userID, &Protocol::ChatParticipant::UserID) > 0;
    });
}

void Chats::Join(const ChatGroup& group) {
    Zarn::Connection::Send(Protocol::JoinChatGroup{.GroupID = group.GroupID()});
}

void Chats::Leave(const ChatGroup& group) {
    Zarn::Connection::Send(Protocol::LeaveChatGroup{.GroupID = group.GroupID()});
}

void Chats::Send(const ChatGroup& group, std::string message) {
    Zarn::Connection::Send(Protocol::SendChatMessage{.GroupID = group.GroupID(), .Message = std::move(message)});
}

void Chats::BlockPlayer(int userID) {
    Zarn::Connection::Send(Protocol::BlockPlayer{.UserID = userID});
}

void Chats::UnblockPlayer(int userID) {
    Zarn::Connection::Send(Protocol::UnblockPlayer{.UserID = userID});
}

void Chats::ReportPlayer(int userID, std::string reason, const ChatGroup* group, const ChatMessage* message) {
    // The group and the message are optional context; a null pointer leaves its identifier out of
    // the report.
    Zarn::Connection::Send(Protocol::ReportPlayer{
        .UserID = userID,
        .Reason = std::move(reason),
        .GroupID = group ? std::optional(group->GroupID()) : std::nullopt,
        .MessageID = message ? std::optional(message->MessageID) : std::nullopt,
    });
}

void Chats::OpenPrivateChat(int userID) {
    if (!TryGetPrivateChat(userID)) {
        Zarn::Connection::Send(Protocol::OpenPrivateChat{.UserID = userID});
    }
}

void Chats::GetChatHistory(ChatGroup& group) {
    using Direction = Protocol::GetChatMessages::DirectionType;
    // The first call asks for messages older than the oldest one stored, and later calls for those
    // newer than the last. With 10 to 30 stored, that is Older from 10, then Newer from 30. The
    // flag records the request and not its answer. An empty store sends no starting point.
    const bool newer = std::exchange(group.HistoryFetched, true);
    const MessageList& stored = Stored(group.GroupID());
    Zarn::Connection::Send(Protocol::GetChatMessages{
        .GroupID = group.GroupID(),
        .MessageID = stored.empty() ? std::nullopt : std::optional(IDOf(newer ? stored.back() : stored.front())),
        .Direction = newer ? Direction::Newer : Direction::Older,
    });
}

void Chats::SetSeen(Shared<ChatGroup> group) {
    const MessageList& stored = Stored(group->GroupID());
    // Where messages are seen one by one, the overload that takes a message must be used. An empty
    // list has no last message to mark.
    if (IsSeenOneByOne(*group) || stored.empty()) {
        return;
    }
    group->SetUnseenMessageCount(0);
    group->LastSeenMessageID = stored.back()->MessageID;
    ReportSeen(*group, *group->LastSeenMessageID);
    OnUnseenCountChanged.Raise(group);
}

void Chats::SetSeen(Shared<ChatGroup> group, ChatMessage& message) {
    if (!IsSeenOneByOne(*group)) {
        // The position covers the whole list, so whichever message was passed, everything up to
        // the last stored one becomes seen.
        SetSeen(group);
    } else if (!HasFlag(message.Flags, MessageFlags::Read)) {
        // The flag is what stops a second call from lowering the count again.
        message.Flags |= MessageFlags::Read;
        ReportSeen(*group, message.MessageID);
        ChangeUnseenCount(group, -1);
    }
}

void Chats::ConsumeAttachments(const ChatGroup& group, ChatMessage& message) {
    // Set without waiting for the server, whose confirmation sets the same flag again to no
    // effect.
    message.Flags |= MessageFlags::Consumed;
    Zarn::Connection::Send(
        Protocol::ConsumeChatAttachments{.GroupID = group.GroupID(), .MessageID = message.MessageID});
}

void Chats::RemoveMessage(Shared<ChatGroup> group, Shared<ChatMessage> message) {
    // Hides the message from FilteredMessages at once but leaves it stored. The server's removal
    // message is what takes it out of the list.
    message->Flags |= MessageFlags::Removed;
    Zarn::Connection::Send(Protocol::RemoveChatMessage{.GroupID = group->GroupID(), .MessageID = message->MessageID});
    OnMessageRemoved.Raise(group, message);
}

void Chats::AddListeners() {
    Listen(&Chats::OnChatGroupsHandler);
    Listen(&Chats::OnAddChatGroupHandler);
    Listen(&Chats::OnRemoveChatGroupHandler);
    Listen(&Chats::OnChatHistoryHandler);
    Listen(&Chats::OnReceiveChatMessageHandler);
    Listen(&Chats::OnRemoveChatMessageHandler);
    Listen(&Chats::OnRemoveChatMessagesHandler);
    Listen(&Chats::OnBlockedPlayersHandler);
    Listen(&Chats::OnPlayerBlockedHandler);
    Listen(&Chats::OnPlayerUnblockedHandler);
    Listen(&Chats::OnChatAttachmentsConsumedHandler);
    Listen(&Chats::OnChatErrorHandler);
}

void Chats::Clear() {
    m_groups.Clear();
    m_messages.clear();
    m_blockedPlayers.Clear();
}

const Chats::MessageList& Chats::Stored(int64_t groupID) const {
    // One shared empty list lets this return a reference for an unknown group, and looking does
    // not create an entry as indexing would.
    static const MessageList None;
    const auto found = m_messages.find(groupID);
    return found != m_messages.end() ? found->second : None;
}

Shared<ChatMessage> Chats::FindMessage(int64_t groupID, int64_t messageID) const {
    const MessageList& stored = Stored(groupID);
    const auto found = std::ranges::find(stored, messageID, IDOf);
    return found != stored.end() ? *found : nullptr;
}

void Chats::TakeOut(const Shared<ChatGroup>& group, const Shared<ChatMessage>& message) {
    // The message must not be a reference into the stored list itself, since erasing would shift
    // it away while it is still in use. The callers pass their own shared pointers.
    std::erase(m_messages[group->GroupID()], message);
    // A blocked player's message was already out of the count and out of view, so removing it
    // changes neither.
    if (m_blockedPlayers.Contains(message->UserID)) {
        return;
    }
    if (group->IsUnseen(*message)) {
        ChangeUnseenCount(group, -1);
    }
    OnMessageRemoved.Raise(group, message);
}

void Chats::CountUnseenOf(int userID, int change) {
    // Runs over a copy, because listeners to the count signal may change the stored messages. With
    // three unseen messages from a player in a group that counts 5, blocking leaves 2 and
    // unblocking restores 5, with one signal per message.
    for (const auto& [groupID, stored] : tsl::ordered_map(m_messages)) {
        const Shared<ChatGroup> group = m_groups.Find(groupID);
        for (const Shared<ChatMessage>& message : stored) {
            // The group can be empty here: a new group list replaces the groups but leaves the
            // messages of dropped ones stored.
            if (group && message->UserID == userID && group->IsUnseen(*message)) {
                ChangeUnseenCount(group, change);
            }
        }
    }
}

// A kind of group that the game data lacks is left out, and the others stay.
static bool IsKnownType(int typeID) {
    return std::ranges::any_of(GameData::ChatGroups, [&](const auto& row) { return row->ID == typeID; });
}

void Chats::OnChatGroupsHandler(const Protocol::ChatGroups& message) {
    RecordTable<ChatGroup> groups;
    for (const Protocol::ChatGroup& group : message.Groups) {
        if (IsKnownType(group.TypeID)) {
            // Set and not Add, so a group listed twice keeps its last entry instead of throwing.
            groups.Set(group.GroupID, MakeShared<ChatGroup>(group));
        }
    }
    // The new groups go in first, so that the check below compares each former group with the new
    // list.
    const auto previous = std::exchange(m_groups, std::move(groups));
    // A list raises no event, so nothing else would clear the badge of a group that it leaves out.
    for (const Shared<ChatGroup>& group : previous) {
        if (!m_groups.Contains(group->GroupID())) {
            NotificationBadges::Instance->Clear(group->NotificationPath());
        }
    }
    if (const auto global =
            m_groups.FindFirst([](const ChatGroup& group) { return group.Data == ChatGroupRow::ChatGlobal; })) {
        Join(*global);
    }
}

void Chats::OnAddChatGroupHandler(const Protocol::AddChatGroup& message) {
    // Add throws on a taken identifier, so a group already held is ignored here and keeps its
    // state.
    if (!message.Group || !IsKnownType(message.Group->TypeID) || m_groups.Contains(message.Group->GroupID)) {
        return;
    }
    OnAddGroup.Raise(m_groups.Add(message.Group->GroupID, MakeShared<ChatGroup>(*message.Group)));
}

// A group that goes takes its messages and its badge with it, so that nothing of it shows should it come back.
void Chats::OnRemoveChatGroupHandler(const Protocol::RemoveChatGroup& message) {
    if (const auto group = m_groups.Remove(message.GroupID)) {
        // The messages and the badge go before the signal, so listeners find nothing left of the
        // group.
        m_messages.erase(message.GroupID);
        NotificationBadges::Instance->Clear(group->NotificationPath());
        OnRemoveGroup.Raise(group);
    }
}

// On the wire an empty page is an absent one. A first page is kept in the order given.
void Chats::OnChatHistoryHandler(const Protocol::ChatHistory& message) {
    const auto group = m_groups.Find(message.GroupID);
    if (!group) {
        return;
    }
    // An empty page merges nothing, but it is an answer: a list that waited for the first one now knows it is empty.
    if (message.Messages.empty()) {
        if (!std::exchange(group->HistoryAnswered, true)) {
            OnHistory.Raise(group);
        }
        return;
    }
    group->HistoryAnswered = true;
    MessageList& stored = m_messages[message.GroupID];
    // Must be read before the loop, which fills the list. If a live message came in before the
    // first history page, the list is no longer empty and the page is merged by identifier instead
    // of appended.
    const bool firstPage = stored.empty();
    for (const ChatMessage& entry : message.Messages) {
        firstPage ? stored.push_back(MakeShared<ChatMessage>(entry)) : Insert(stored, entry);
    }
    group->LastSeenMessageID = message.LastSeenMessageID;
    OnHistory.Raise(group);
}

void Chats::OnReceiveChatMessageHandler(const Protocol::ReceiveChatMessage& message) {
    const auto group = m_groups.Find(message.GroupID);
    if (!group) {
        return;
    }
    const auto received = MakeShared<ChatMessage>(*message.Message);
    // Stored even when the sender is blocked, so that unblocking can show and count it.
    m_messages[message.GroupID].push_back(received);
    if (m_blockedPlayers.Contains(received->UserID)) {
        return;
    }
    // A group with no read status keeps no count, but its message is still announced.
    if (IsSeenOneByOne(*group) || IsSeenUpToAMessage(*group)) {
        ChangeUnseenCount(group, 1);
    }
    OnMessage.Raise(group, received);
}

void Chats::OnRemoveChatMessageHandler(const Protocol::RemoveChatMessage& message) {
    const auto group = m_groups.Find(message.GroupID);
    // A removal for a group or message that is not held is ignored.
    if (const auto removed = FindMessage(message.GroupID, message.MessageID); group && removed) {
        TakeOut(group, removed);
    }
}

void Chats::OnRemoveChatMessagesHandler(const Protocol::RemoveChatMessages& message) {
    const auto group = m_groups.Find(message.GroupID);
    if (!group) {
        return;
    }
    const MessageList& stored = Stored(message.GroupID);
    // TakeOut erases from the stored list, so the loop needs its own copy. It runs from the back
    // of the list to the front, and a message sent exactly at the given time is removed too.
    for (const Shared<ChatMessage>& entry : MessageList(stored.rbegin(), stored.rend())) {
        if (entry->UserID == message.SenderUserID && entry->Time >= message.Since) {
            TakeOut(group, entry);
        }
    }
}

void Chats::OnBlockedPlayersHandler(const Protocol::BlockedPlayers& message) {
    m_blockedPlayers = decltype(m_blockedPlayers)::From(message.Players, &Protocol::PlayerBlocked::UserID);
    OnBlockedPlayers.Raise();
}

void Chats::OnPlayerBlockedHandler(const Protocol::PlayerBlocked& message) {
    // The check keeps a repeated message from lowering the counts twice.
    if (!m_blockedPlayers.Contains(message.UserID)) {
        m_blockedPlayers.Add(message.UserID, MakeShared<Protocol::PlayerBlocked>(message));
        OnPlayerBlocked.Raise(message.UserID);
        // Counting does not look at the blocked list, so it still finds this player's messages
        // after the block is in place.
        CountUnseenOf(message.UserID, -1);
    }
}

void Chats::OnPlayerUnblockedHandler(const Protocol::PlayerUnblocked& message) {
    // Nothing is removed for a player who was not blocked, so the counts rise only if a block had
    // lowered them.
    if (m_blockedPlayers.Remove(message.UserID)) {
        OnPlayerUnblocked.Raise(message.UserID);
        CountUnseenOf(message.UserID, 1);
    }
}

void Chats::OnChatAttachmentsConsumedHandler(const Protocol::ChatAttachmentsConsumed& message) {
    if (const auto consumed = FindMessage(message.GroupID, message.MessageID)) {
        // Changes the shared message in place and raises no signal, so a screen sees it when it
        // next reads the flag.
        consumed->Flags |= MessageFlags::Consumed;
    }
}

void Chats::OnChatErrorHandler(const Protocol::ChatError& message) {
    OnError.Raise(message);
}
