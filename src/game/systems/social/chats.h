#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_table.h"
#include "game/systems/system_base.h"
#include "protocol/chat.h"

#include <tsl/ordered_map.h>

// A channel, a conversation or an inbox.
class ChatGroup {
public:
    using GroupFlags = Protocol::ChatGroup::GroupFlags;

    // Throws for a type that the game data lacks.
    explicit ChatGroup(const Protocol::ChatGroup& message);

    const Protocol::ChatGroup& InternalState() const { return m_state; }
    int64_t GroupID() const { return m_state.GroupID; }
    int TypeID() const { return m_state.TypeID; }
    GroupFlags Flags() const;
    const std::vector<Protocol::ChatParticipant>& Participants() const { return m_state.Participants; }
    // Its kind's name, or else its participants'.
    std::string Name() const;
    std::string NotificationPath() const;

    int UnseenMessageCount() const { return m_state.UnseenMessageCount; }
    // Stops at 0.
    void SetUnseenMessageCount(int64_t count);
    // Whoever sent it.
    bool IsUnseen(const Protocol::ChatMessage& message) const;

    Ptr<const ChatGroupRow> Data;
    std::optional<int64_t> LastSeenMessageID;
    bool HistoryFetched = false;
    // An answer to a history request has come, an empty one included.
    bool HistoryAnswered = false;

private:
    Protocol::ChatGroup m_state;
};

// The player's chat groups, the messages that have arrived in them, and the players whom they have blocked.
class Chats : public SystemBase<Chats> {
public:
    // A message's attachment, which is a message of its own. Throws when it cannot be read.
    static Zarn::Message DecodeAttachment(const Zarn::Bytes& attachment);

    using MessageList = std::vector<Shared<Protocol::ChatMessage>>;
    using ChatGroupDelegate = Signal<const Shared<ChatGroup>&>;
    using MessageDelegate = Signal<const Shared<ChatGroup>&, const Shared<Protocol::ChatMessage>&>;
    using BlockedDelegate = Signal<int>;
    using ErrorDelegate = Signal<const Protocol::ChatError&>;

    static inline ChatGroupDelegate OnAddGroup;
    static inline ChatGroupDelegate OnRemoveGroup;
    // A page has been merged in.
    static inline ChatGroupDelegate OnHistory;
    // The server's messages about blocked players raise neither of these.
    static inline MessageDelegate OnMessage;
    static inline MessageDelegate OnMessageRemoved;
    static inline ChatGroupDelegate OnUnseenCountChanged;
    static inline Signal<> OnBlockedPlayers;
    static inline BlockedDelegate OnPlayerBlocked;
    static inline BlockedDelegate OnPlayerUnblocked;
    static inline ErrorDelegate OnError;

    const RecordTable<ChatGroup>& Groups() const { return m_groups; }
    // By group, oldest first. A removed group's messages stay.
    const tsl::ordered_map<int64_t, MessageList>& Messages() const { return m_messages; }
    const RecordTable<Protocol::PlayerBlocked, int32_t>& BlockedPlayers() const { return m_blockedPlayers; }
    // Without those that are removed or from a blocked player.
    MessageList FilteredMessages(const ChatGroup& group) const;
    // Empty when there is no conversation with the player.
    Shared<ChatGroup> TryGetPrivateChat(int userID) const;

    // These only ask the server.
    void Join(const ChatGroup& group);
    void Leave(const ChatGroup& group);
    void Send(const ChatGroup& group, std::string message);
    void BlockPlayer(int userID);
    void UnblockPlayer(int userID);
    void ReportPlayer(int userID, std::string reason, const ChatGroup* group, const Protocol::ChatMessage* message);
    void OpenPrivateChat(int userID);
    // The first call asks for older messages, and later ones for newer.
    void GetChatHistory(ChatGroup& group);

    // Does nothing to a group whose messages are seen one by one.
    void SetSeen(Shared<ChatGroup> group);
    // In any other group, marks all of it.
    void SetSeen(Shared<ChatGroup> group, Protocol::ChatMessage& message);
    void ConsumeAttachments(const ChatGroup& group, Protocol::ChatMessage& message);
    // Flags the message, which stays in the list until the server removes it.
    void RemoveMessage(Shared<ChatGroup> group, Shared<Protocol::ChatMessage> message);

private:
    void AddListeners() override;
    void Clear() override;

    const MessageList& Stored(int64_t groupID) const;
    Shared<Protocol::ChatMessage> FindMessage(int64_t groupID, int64_t messageID) const;
    void TakeOut(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& message);
    void CountUnseenOf(int userID, int change);

    void OnChatGroupsHandler(const Protocol::ChatGroups& message);
    void OnAddChatGroupHandler(const Protocol::AddChatGroup& message);
    void OnRemoveChatGroupHandler(const Protocol::RemoveChatGroup& message);
    void OnChatHistoryHandler(const Protocol::ChatHistory& message);
    void OnReceiveChatMessageHandler(const Protocol::ReceiveChatMessage& message);
    void OnRemoveChatMessageHandler(const Protocol::RemoveChatMessage& message);
    void OnRemoveChatMessagesHandler(const Protocol::RemoveChatMessages& message);
    void OnBlockedPlayersHandler(const Protocol::BlockedPlayers& message);
    void OnPlayerBlockedHandler(const Protocol::PlayerBlocked& message);
    void OnPlayerUnblockedHandler(const Protocol::PlayerUnblocked& message);
    void OnChatAttachmentsConsumedHandler(const Protocol::ChatAttachmentsConsumed& message);
    void OnChatErrorHandler(const Protocol::ChatError& message);

    RecordTable<ChatGroup> m_groups;
    tsl::ordered_map<int64_t, MessageList> m_messages;
    RecordTable<Protocol::PlayerBlocked, int32_t> m_blockedPlayers;
};
