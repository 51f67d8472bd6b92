/*
 * Tests chat between two players through a running server. The player under test uses the game's
 * own chat system, while the second, Bertil, is a bare web socket whose frames are stored as they
 * come and decoded on demand. SetUp puts both into one guild and waits until both are connected,
 * so each test starts with a working guild chat. Most steps send something from one side and then
 * wait for its effect on the other.
 */
#include "game/data/rows/chat_rows.h"
#include "game/systems/social/chats.h"
#include "platform/net/web_socket_client.h"
#include "protocol/game_messages.h"
#include "protocol/guilds.h"
#include "protocol/moderation.h"
#include "server/database.h"
#include "server/rules/chat_store.h"
#include "support/client_test.h"
#include "zarn/net/base_account.h"
#include "zarn/protocol/instance.h"

#include <mutex>

namespace {

// The game's client against a second player who speaks the protocol by hand, both on one stand-in.
class ChatServerTest : public ClientTest {
protected:
    // The order matters: the member rows need the user ID that GiveAccount provides and the guild
    // ID from the first insert, and they are written before Boot, so the client is already a guild
    // member when it starts.
    void SetUp() override {
        GiveAccount();
        m_server->WithWorld([&](Server::World& world) {
            Server::Player& other = world.CreatePlayer("second");
            other.UserName = "Bertil";
            m_otherID = other.UserID;
            m_otherToken = world.Players.IssueToken(m_otherID);
            world.Data.Run("INSERT INTO guilds (tag, settings, name, join_mode, rating_requirement, invite_token, "
                           "created_at, contributions_since) VALUES ('CHAT', ?, 'Chatters', 0, 0, 'token', 0, 0)",
                           Server::Database::Blob{});
            m_guildID = world.Data.LastInsertID();
        });
        m_server->WithWorld([&](Server::World& world) {
            for (const int member : {Zarn::BaseAccount::UserID(), m_otherID}) {
                world.Data.Run("INSERT INTO members (user_id, guild_id, role, joined_at) VALUES (?, ?, 0, 0)", member,
                               m_guildID);
            }
        });
        Boot();
        m_serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages());
        m_other = std::make_unique<WebSocketClient>(WebSocketClient::Options{
            .url = fmt::format("ws://127.0.0.1:{}/ws", m_server->Port()),
            .headers = {{"Authorization", "Bearer " + m_otherToken}},
            .timeout = std::chrono::seconds(15),
            .onMessage =
                [this](std::string_view frame) {
                    // The callback adds frames while the test reads them, so both sides take
                    // m_mutex.
                    const std::scoped_lock lock(m_mutex);
                    m_otherFrames.emplace_back(frame);
                },
        });
        // The line is open once the server has said something.
        Await([&] {
            const std::scoped_lock lock(m_mutex);
            return !m_otherFrames.empty();
        });
        SendAsOther(Zarn::Protocol::JoinInstance{});
        // Bertil must have joined before a test begins, or messages sent to the guild could miss
        // him.
        Await([&] { return !OtherReceived<Zarn::Protocol::InstanceJoined>().empty(); });
        // Sets the clock to its own present reading. From here SendAsOther and Say move it on by a
        // second for each message.
        Clock::Set(Clock::UtcNow());
    }

    void TearDown() override {
        // Fields are destroyed in reverse order, so without this reset m_otherFrames and m_mutex
        // would be gone before the connection whose callback uses them.
        m_other.reset();
        ClientTest::TearDown();
    }

    void SendAsOther(const Zarn::Message& message) {
        // The server refuses messages that follow each other too closely.
        Clock::Set(Clock::UtcNow() + TimeSpan{TimeSpan::TicksPerSecond});
        m_other->Send(m_serializer.Serialize(message));
    }

    // Decodes the stored frames anew on each call and returns every message of type T since the
    // connection opened, oldest first. Nothing is used up, so counts in the tests are totals for
    // the whole test, and index 0 is the first one ever received.
    template <class T>
    std::vector<T> OtherReceived() {
        const std::scoped_lock lock(m_mutex);
        std::vector<T> found;
        for (const std::string& frame : m_otherFrames) {
            if (const Zarn::Message message = m_serializer.Deserialize(frame); const T* match = message.As<T>()) {
                found.push_back(*match);
            }
        }
        return found;
    }

    // Gives null when the client has no group of that kind, which the tests use to see that a
    // group has gone.
    static Shared<ChatGroup> GroupOf(const Ptr<const ChatGroupRow>& row) {
        return Chats::Instance->Groups().FindFirst([&](const ChatGroup& group) { return group.Data == row; });
    }

    // Lists what the player would see, after the filter for blocked players. A message without
    // text counts as an empty string, so the size still matches the number of messages.
    static std::vector<std::string> Texts(const ChatGroup& group) {
        std::vector<std::string> texts;
        for (const auto& message : Chats::Instance->FilteredMessages(group)) {
            texts.push_back(message->Message.value_or(""));
        }
        return texts;
    }

    void Say(const ChatGroup& group, std::string text) {
        // Moves the clock for the same reason as SendAsOther: two messages in a row must not look
        // too close together to the server.
        Clock::Set(Clock::UtcNow() + TimeSpan{TimeSpan::TicksPerSecond});
        Chats::Instance->Send(group, std::move(text));
        Sync();
    }

    Zarn::MessageSerializer m_serializer;
    std::unique_ptr<WebSocketClient> m_other;
    std::mutex m_mutex;
    std::vector<std::string> m_otherFrames;
    int m_otherID = 0;
    std::string m_otherToken;
    int64_t m_guildID = 0;
};

TEST_F(ChatServerTest, TwoPlayersChatBlockAndAreModerated) {
    const Shared<ChatGroup> guild = GroupOf(ChatGroupRow::GuildChat);
    ASSERT_TRUE(guild);
    Chats::Instance->GetChatHistory(*guild);
    Say(*guild, "hello <b>guild</b>");
    Await([&] { return !OtherReceived<Protocol::ReceiveChatMessage>().empty(); });
    // Kept for later, as its MessageID names the message that is to be removed at the end.
    const Protocol::ReceiveChatMessage heard = OtherReceived<Protocol::ReceiveChatMessage>()[0];
    EXPECT_EQ(heard.GroupID, guild->GroupID());
    // The markup arrives as it was typed; neither the server nor the protocol strips or escapes
    // it.
    EXPECT_EQ(heard.Message->Message, "hello <b>guild</b>");

    SendAsOther(Protocol::SendChatMessage{.GroupID = guild->GroupID(), .Message = "hi 世界 🎉"});
    // The player's own line and Bertil's make two.
    Await([&] { return Texts(*guild).size() == 2; });

    // A private group reaches both, and its messages only them.
    Chats::Instance->OpenPrivateChat(m_otherID);
    // Waits for both ends, since the client's group and Bertil's notice of it can arrive in either
    // order.
    Await([&] { return GroupOf(ChatGroupRow::ChatPrivate) && !OtherReceived<Protocol::AddChatGroup>().empty(); });
    const Shared<ChatGroup> direct = GroupOf(ChatGroupRow::ChatPrivate);
    Chats::Instance->GetChatHistory(*direct);
    SendAsOther(Protocol::SendChatMessage{.GroupID = direct->GroupID(), .Message = "just us"});
    Await([&] { return Texts(*direct) == std::vector<std::string>{"just us"}; });

    // Blocked, he is no longer seen, and cannot write to the player directly.
    Chats::Instance->BlockPlayer(m_otherID);
    Await([&] { return Chats::Instance->BlockedPlayers().Contains(m_otherID); });
    // Bertil's line is hidden from the list, not deleted: the count falls from 2 to 1 here and
    // returns to 2 once he is unblocked.
    EXPECT_EQ(Texts(*guild), std::vector<std::string>{"hello <b>guild</b>"});
    SendAsOther(Protocol::SendChatMessage{.GroupID = direct->GroupID(), .Message = "again"});
    Await([&] { return !OtherReceived<Protocol::ChatError>().empty(); });
    EXPECT_EQ(OtherReceived<Protocol::ChatError>()[0].Error, Protocol::ChatError::ErrorType::Blocked);
    Chats::Instance->UnblockPlayer(m_otherID);
    Await([&] { return Texts(*guild).size() == 2; });

    // Only a moderator's removal counts, and it leaves both lists.
    const int64_t removed = heard.Message->MessageID;
    SendAsOther(Protocol::ModerationRemoveChatMessage{.GroupID = guild->GroupID(), .MessageID = removed});
    // A refused removal changes nothing that could be waited for. The message is therefore given
    // time to arrive and be handled before the list is checked, or the check would pass merely by
    // being early.
    AwaitArrival();
    Sync();
    EXPECT_EQ(Texts(*guild).size(), 2u);
    m_server->WithWorld([&](Server::World& world) {
        // Makes the client's player a moderator, so the same request that failed for Bertil now
        // succeeds.
        world.Data.Run("INSERT INTO chat_moderators (user_id) VALUES (?)", Zarn::BaseAccount::UserID());
    });
    Zarn::Connection::Send(Protocol::ModerationRemoveChatMessage{.GroupID = guild->GroupID(), .MessageID = removed});
    Await([&] { return !OtherReceived<Protocol::RemoveChatMessage>().empty(); });
    // Bertil's line is the one left, which shows that the removal took out the right message.
    Await([&] { return Texts(*guild) == std::vector<std::string>{"hi 世界 🎉"}; });
    EXPECT_EQ(OtherReceived<Protocol::RemoveChatMessage>()[0].MessageID, removed);
}

// The guild's chat comes and goes with the guild at once, also for a member whom another one removes.
TEST_F(ChatServerTest, TheGuildChatFollowsLeavingAndJoining) {
    const Shared<ChatGroup> guild = GroupOf(ChatGroupRow::GuildChat);
    ASSERT_TRUE(guild);
    // The ID is noted now because the client drops the group later, and Bertil still needs it to
    // write to the chat.
    const int64_t guildChatID = guild->GroupID();
    Chats::Instance->GetChatHistory(*guild);
    Say(*guild, "before");
    m_server->WithWorld([&](Server::World& world) {
        // SetUp gave both members role 0. Bertil is made leader before he removes the player.
        world.Data.Run("UPDATE members SET role = ? WHERE user_id = ?", Protocol::Guilds::Member::RoleType::Leader,
                       m_otherID);
    });

    SendAsOther(Protocol::Guilds::RemoveMember{.UserID = Zarn::BaseAccount::UserID()});
    Await([&] { return !GroupOf(ChatGroupRow::GuildChat); });
    // The test's own pointer keeps the group object alive after the client has dropped it, so it
    // can still be asked for messages and must have none.
    EXPECT_TRUE(Chats::Instance->FilteredMessages(*guild).empty());
    SendAsOther(Protocol::SendChatMessage{.GroupID = guildChatID, .Message = "behind your back"});
    // The other one's own message comes back to him; the removed member hears nothing of it.
    Await([&] { return OtherReceived<Protocol::ReceiveChatMessage>().size() == 2; });
    Sync();
    // The one message is the player's own "before". The Sync above gives a wrongly delivered
    // second one time to show up.
    EXPECT_EQ(Received<Protocol::ReceiveChatMessage>().size(), 1u);

    Zarn::Connection::Send(Protocol::Guilds::Join{.GuildID = m_guildID});
    Await([&] { return GroupOf(ChatGroupRow::GuildChat) != nullptr; });
    const Shared<ChatGroup> again = GroupOf(ChatGroupRow::GuildChat);
    EXPECT_EQ(again->GroupID(), guildChatID);
    // Of the two messages in the chat, only "behind your back" was sent while the player was away,
    // so it alone counts as unseen.
    EXPECT_EQ(again->UnseenMessageCount(), 1);
    Chats::Instance->GetChatHistory(*again);
    Await([&] { return Texts(*again) == std::vector<std::string>{"before", "behind your back"}; });

    // Naming oneself in RemoveMember is how a player leaves.
    Zarn::Connection::Send(Protocol::Guilds::RemoveMember{.UserID = Zarn::BaseAccount::UserID()});
    Await([&] { return !GroupOf(ChatGroupRow::GuildChat); });
    // One for the removal by Bertil and one for leaving just now.
    EXPECT_EQ(Received<Protocol::RemoveChatGroup>().size(), 2u);
    // Those who stay keep theirs.
    EXPECT_TRUE(OtherReceived<Protocol::RemoveChatGroup>().empty());
}

TEST_F(ChatServerTest, AGroupKeepsItsNewestMessagesAndAnInboxGiftIsGivenOnce) {
    m_server->WithWorld([&](Server::World& world) {
        // The messages are numbered from 0 and run five past the limit, so 0 to 4 must be dropped
        // and 5 becomes the oldest one kept.
        for (int i = 0; i < Server::ChatStore::KeptMessages + 5; ++i) {
            Server::ChatStore::Post(world, Server::ChatStore::GlobalGroupID, m_otherID, "Bertil", std::to_string(i));
        }
        EXPECT_EQ(
            world.Data.Int("SELECT COUNT(*) FROM chat_messages WHERE group_id = ?", Server::ChatStore::GlobalGroupID),
            Server::ChatStore::KeptMessages);
        // The cast makes the minimum numeric. Compared as text, "10" would come before "5".
        EXPECT_EQ(world.Data.Text("SELECT MIN(CAST(message AS INTEGER)) FROM chat_messages WHERE group_id = ?",
                                  Server::ChatStore::GlobalGroupID),
                  "5");
    });

    const Shared<ChatGroup> inbox = GroupOf(ChatGroupRow::InboxPersonal);
    ASSERT_TRUE(inbox);
    Chats::Instance->GetChatHistory(*inbox);
    Sync();
    const Chats::MessageList messages = Chats::Instance->FilteredMessages(*inbox);
    ASSERT_FALSE(messages.empty());
    const int64_t gift = messages.front()->MessageID;
    // Both requests go out before the Sync, so the second is sent without knowing the outcome of
    // the first. A single answer shows that the gift was given once.
    for (int i = 0; i < 2; ++i) {
        Zarn::Connection::Send(Protocol::ConsumeChatAttachments{.GroupID = inbox->GroupID(), .MessageID = gift});
    }
    Sync();
    EXPECT_EQ(Received<Protocol::ChatAttachmentsConsumed>().size(), 1u);
}

} // namespace
