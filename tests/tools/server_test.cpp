/*
 * Tests the server where it meets the outside: HTTP logins, the socket, script commands and the
 * files in its data folder. Post and Login build their requests by hand, so that a test can send a
 * wrong key, time or body that the client itself would not produce. Most other tests watch the
 * messages that reach a normally booted client. The last test checks the conversion of frames
 * written as hex text and needs neither client nor server.
 */
#include "platform/net/http_transfer.h"
#include "platform/net/web_socket_client.h"
#include "server/script_commands.h"
#include "support/client_test.h"
#include "zarn/core/configs.h"
#include "zarn/net/account_store.h"
#include "zarn/protocol/account.h"
#include "zarn/protocol/instance.h"
#include "zarn/protocol/settings.h"

#include <future>
#include <thread>

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StandInServerTest : public ClientTest {
protected:
    int Post(const std::string& path, std::string body) {
        HttpTransfer transfer({.method = HttpMethod::Post, .url = m_server->Url() + path, .body = std::move(body)});
        Await([&] { return transfer.Poll(); });
        return transfer.Response().Status;
    }

    // Signs one time and claims another, so that a test can make the two disagree. The public key
    // sent is always the account's own, whoever signs.
    int Login(const EcdsaKey& signer, DateTime signedTime, DateTime claimedTime) {
        return Post("/account/login", ProtoBuf::Encode(Protocol::LoginAccount{
                                          .UserID = AccountStore::UserID(),
                                          .PublicKey = AccountStore::PrivateKey()->PublicKey(),
                                          .Timestamp = claimedTime.Ticks,
                                          .Signature = signer.Sign(std::to_string(signedTime.Ticks)),
                                          .Environment = "local",
                                      }));
    }
};

TEST_F(StandInServerTest, AdmitsOnlyAFreshSignatureByTheAccountsKey) {
    GiveAccount();
    const EcdsaKey key = *AccountStore::PrivateKey();
    const DateTime now = Clock::UtcNow();
    const DateTime yesterday = now - TimeSpan::FromDays(1);
    EXPECT_EQ(Login(key, now, now), 200);
    EXPECT_EQ(Login(EcdsaKey::Generate(), now, now), 401);
    // The signature is genuine but covers another time than the one claimed.
    EXPECT_EQ(Login(key, yesterday, now), 401);
    // Here signature and claim agree, and only the age of the time is left to refuse.
    EXPECT_EQ(Login(key, yesterday, yesterday), 401);
    EXPECT_EQ(Post("/account/login", "\x0A\xFF"), 400);
    EXPECT_EQ(Post("/account/create", ""), 400);
}

TEST_F(StandInServerTest, APlayerSurvivesARestartAndOldPlayerFilesMoveIntoTheDatabase) {
    Boot();
    Connection::Send(Protocol::SetSetting{.ID = 900, .Value = 1});
    // The second write to the same ID must win, and 5 is looked for after the restarts.
    Connection::Send(Protocol::SetSetting{.ID = 900, .Value = 5});
    Sync();
    Files::Write(m_serverFolder.Path() / "players/1007.player",
                 ProtoBuf::Encode(Server::Player{.UserID = 1007, .UserName = "Old"}));
    Files::Write(m_serverFolder.Path() / "players/1009.player", "\x0A\xFF");
    // Taken by a player of the database, so it must stay where it is.
    Files::Write(m_serverFolder.Path() / "players/1.player",
                 ProtoBuf::Encode(Server::Player{.UserID = 1, .UserName = "Clash"}));
    // Player files are taken in at the start of the server. A file that was taken in disappears,
    // while one that cannot be read or whose ID is in use stays and is logged.
    StartServer();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("1.player"), HasSubstr("1009.player")));
    EXPECT_FALSE(std::filesystem::exists(m_serverFolder.Path() / "players/1007.player"));
    EXPECT_TRUE(std::filesystem::exists(m_serverFolder.Path() / "players/1009.player"));
    EXPECT_TRUE(std::filesystem::exists(m_serverFolder.Path() / "players/1.player"));

    Reboot();
    m_log.TakeErrors();
    Connection::Send<Protocol::JoinInstance>();
    Sync();
    EXPECT_THAT(Received<Protocol::Settings>().back().Values, testing::Contains(std::pair<int32_t, int64_t>(900, 5)));
    m_server->WithWorld([](Server::World& world) {
        EXPECT_EQ(world.Players.Find(1007)->UserName, "Old");
        EXPECT_NE(world.Players.Find(1)->UserName, "Clash");
        // The next ID lies above 1009 although that file was not taken in, so a new player does
        // not claim the ID of a file that is still waiting.
        EXPECT_EQ(world.CreatePlayer("").UserID, 1010);
    });
}

TEST_F(StandInServerTest, AStallIgnoresWhatWasSentDuringItHoweverLateTheServerReadsIt) {
    Boot();
    AwaitArrival();
    m_server->SetStalled(true);
    // The server's thread is held up, so that it reads the frame only once the stall is to end.
    std::promise<void> entered;
    std::promise<void> release;
    std::thread busy([&] {
        m_server->WithWorld([&](Server::World&) {
            entered.set_value();
            release.get_future().wait();
        });
    });
    // The frame may be sent only once the thread holds the world, or the server could read it too
    // early.
    entered.get_future().wait();
    const Zarn::Protocol::RPC sentDuringTheStall{.SequenceID = 7};
    Connection::Send(sentDuringTheStall);
    // Lets the client run a few frames, so that the message leaves while the stall still lasts.
    Step(3);
    release.set_value();
    EndStall();
    // The thread refers to the promises on this stack, so it must end before they do.
    busy.join();
    AwaitArrival();
    for (const Zarn::Protocol::RPC& arrived : Arrived<Zarn::Protocol::RPC>()) {
        EXPECT_NE(arrived.SequenceID, sentDuringTheStall.SequenceID);
    }
}

TEST_F(StandInServerTest, ASecondConnectionReplacesTheFirstAndABrokenFrameEndsIt) {
    Boot();
    Recording<std::string> frames;
    // Signs in with the same access token as the client, so the server sees one account connecting
    // twice.
    WebSocketClient second({.url = fmt::format("ws://127.0.0.1:{}/ws", m_server->Port()),
                            .headers = {{"Authorization", "Bearer " + AccountStore::AccessToken()}},
                            .timeout = std::chrono::seconds(15),
                            .onMessage = [&](std::string_view frame) { frames.Add(std::string(frame)); }});
    // Waits for both sides: the first connection has to be told why it ends, and the second has to
    // be in use.
    Await([&] { return !Received<Protocol::ConnectionClosed>().empty() && !frames.Items().empty(); });
    EXPECT_EQ(Received<Protocol::ConnectionClosed>()[0].Reason,
              Protocol::ConnectionClosed::ReasonCode::AnotherConnection);

    second.Send("\xFC\x02\x08");
    Await([&] { return second.GetState() == WebSocketClient::State::Ended; });
    EXPECT_EQ(frames.Items().back(), "\xFF\x01\x08\x08");
    EXPECT_EQ(m_log.TakeErrors().size(), 1u);
}

TEST_F(StandInServerTest, AScriptCanPushDropStopAndStart) {
    GiveAccount();
    // The scripted server takes over the same folder, so the account given above is known to it.
    StopServer();
    Server::ScriptedServer server(m_serverFolder.Path());
    // Has to be set before the client starts, as this server has its own address.
    BackendConfig::Instance().Url = server.Url();
    StartClient();
    Await(&IsStarted);

    server.Run("push FF 03 0a04 08 06 10 01");
    Await([&] { return !Received<Protocol::TimeOffset>().empty(); });
    server.Run("drop");
    // One join from the start and one after the drop, which shows that the client reconnects by
    // itself.
    Await([&] { return Received<Protocol::InstanceJoined>().size() == 2; });
    server.Run("stop");
    EXPECT_THROW(server.Run("drop"), std::runtime_error);
    server.Run("start");
    Await([&] { return Received<Protocol::InstanceJoined>().size() == 3; });

    // "start" is wrong because the server is already running, and "push F" because a byte needs
    // two digits.
    for (const char* wrong : {"", "start", "dance", "push", "push F"}) {
        EXPECT_THROW(server.Run(wrong), std::runtime_error) << wrong;
    }
}

TEST(RecodeTest, WritesAFrameAsTheClientWould) {
    // More than a change of spelling: besides the lower case and the missing spaces, 1A 02 00 03
    // comes out as 18 00 18 03.
    EXPECT_EQ(Server::Recode("02 01 08 2A 1A 02 00 03 20 00"), "0201082a180018032000");
    // Among the refused inputs are an odd number of digits, a byte split by a space and a letter
    // that is no hex digit.
    for (const char* wrong : {"", "FF", "7F7F", "FF 03 0A 7F", "FF 0", "F F04", "FF0G"}) {
        EXPECT_THROW(Server::Recode(wrong), std::runtime_error) << wrong;
    }
}

} // namespace
} // namespace Zarn
