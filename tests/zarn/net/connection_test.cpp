/*
 * Checks the client's connection against a server that the tests start, stall and stop: dispatch
 * to listeners, reconnecting, keep-alives, the clock, bundles and replies. The socket works beside
 * the main thread, while messages and events are handed out as frames are stepped, so some tests
 * hold the main thread to pile them up. ExpectEvents takes the events since its last call, and
 * BootAndForgetEvents leaves out those of the start along with its requests.
 */
#include "engine/frame_loop.h"
#include "platform/encoding.h"
#include "zarn/core/configs.h"
#include "zarn/net/account_store.h"
#include "zarn/net/net_test.h"
#include "zarn/net/web_socket.h"
#include "zarn/protocol/settings.h"

namespace Zarn {
namespace {

using namespace std::chrono_literals;
using Protocol::FocusChange;
using Protocol::SetSetting;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DispatcherTest, ADispatchCallsTheHandlersThatItBeganWith) {
    Tracked first, second, late;
    auto doomed = std::make_unique<Tracked>();
    std::string calls;
    // The first handler changes the list while it is being walked. The removed second listener is
    // still called, once for each of its two registrations, and late has to wait for the next
    // dispatch. The destroyed one must be skipped, because its object is gone: hence "122".
    Connection::Listen<SetSetting>(&first, [&] {
        calls += '1';
        Connection::RemoveListeners(&first);
        Connection::RemoveListeners(&second);
        Connection::Listen<SetSetting>(&late, [&] { calls += 'L'; });
        doomed.reset();
    });
    Connection::Listen<SetSetting>(&second, [&] { calls += '2'; });
    Connection::Listen<SetSetting>(&second, [&] { calls += '2'; });
    Connection::Listen<SetSetting>(doomed.get(), [&] { calls += 'X'; });

    Connection::Deliver(SetSetting{});
    EXPECT_EQ(calls, "122");
    // Nobody listens for this type, so it adds nothing. The next SetSetting finds only late.
    Connection::Deliver(Protocol::GetSettings{});
    Connection::Deliver(SetSetting{});
    EXPECT_EQ(calls, "122L");
}

TEST(DispatcherTest, AScreenDisabledAndEnabledWithinADispatchStillHears) {
    struct Screen : Tracked {
        void OnSetSettingHandler(const SetSetting& message) {
            Heard.push_back(message.ID);
            // The new registration must not join the running dispatch, or message 1 would be heard
            // again, and each time would register once more.
            Connection::RemoveListeners(this);
            Connection::Listen(this, &Screen::OnSetSettingHandler);
        }
        std::vector<int> Heard;
    } screen;
    Connection::Listen(&screen, &Screen::OnSetSettingHandler);
    Connection::Deliver(SetSetting{.ID = 1});
    Connection::Deliver(SetSetting{.ID = 2});
    EXPECT_THAT(screen.Heard, ElementsAre(1, 2));
}

class ConnectionTest : public NetTest {
protected:
    ~ConnectionTest() override { WebSocket::TimeoutInterval = m_shippedTimeout; }

    static std::string Frame(const Message& message) { return Connection::Instance->Serialize(message); }

    // Holds the main thread, which steps no frame meanwhile.
    static bool StallUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Only other threads make progress here, so a condition that needs a frame would run into
        // the 20 seconds.
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return condition();
    }

    // The interval is static and outlives the test. It is copied before the test body can change
    // it, and the destructor puts it back.
    const std::chrono::milliseconds m_shippedTimeout = WebSocket::TimeoutInterval;
};

TEST_F(ConnectionTest, IntroducesItselfInTheHeaders) {
    Boot();
    ExpectEvents({"Connecting", "Connected"});

    const Server::Request upgrade = Requests("/ws").at(0);
    EXPECT_EQ(upgrade.Header("Authorization"), "Bearer " + AccountStore::AccessToken());
    EXPECT_EQ(upgrade.Header("User-Agent"),
              GameConfig::Instance().ProductID + "/" + BackendConfig::Instance().VersionToken);
    // The header carries an ordinary message frame in Base64, so the client's own Deserialize can
    // read it back.
    const std::string frame = Encoding::FromBase64(upgrade.Header("Pellmoor-Parameters")).value();
    EXPECT_THAT(frame, testing::StartsWith("\xFF\x06\x12"));
    EXPECT_EQ(Connection::Instance->Deserialize(frame).As<Protocol::ConnectionParameters>()->DeviceUUID,
              DeviceID::Get());
}

TEST_F(ConnectionTest, EchoesKeepAlivesWhileTheMainThreadIsStalledButNotInTheBackground) {
    // An hour keeps the server from sending keep-alives of its own, so the pushed ones can be
    // counted exactly.
    m_serverOptions.keepAliveInterval = 1h;
    StartServer();
    Boot();
    m_server->Push(Protocol::KeepAlive{});
    EXPECT_TRUE(StallUntil([&] { return Arrived<Protocol::KeepAlive>().size() == 1; }));

    // Raised off the main thread and joined, so the pause is in force before the next keep-alive
    // is pushed. That one gets no echo, and the count stays at 1.
    std::jthread([] { Lifecycle::OnPauseThreaded.Raise(true); }).join();
    m_server->Push(Protocol::KeepAlive{});
    Sync();
    Lifecycle::OnPauseThreaded.Raise(false);
    Sync();
    EXPECT_EQ(Arrived<Protocol::KeepAlive>().size(), 1u);

    m_server->Push(Protocol::KeepAlive{});
    Await([&] { return Arrived<Protocol::KeepAlive>().size() == 2; });
    // The echoes go out below the level at which sent messages are recorded, which is how they can
    // work without the main thread.
    EXPECT_TRUE(Sent<Protocol::KeepAlive>().empty());
    const auto changes = Arrived<FocusChange>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Status, FocusChange::FocusStatus::Background);
    EXPECT_EQ(changes[1].Status, FocusChange::FocusStatus::Foreground);
}

TEST_F(ConnectionTest, FollowsTheServersClock) {
    const DateTime now = *DateTime::From(2030, 1, 1);
    Clock::Set(now);
    Boot();
    Await([&] { return !Received<Protocol::TimeSync>().empty(); });
    EXPECT_EQ(Connection::UtcNow(), now);

    // Sent at now - 2 s and received by the server at now + 8 s. The round trip took 2 s, so half
    // of it, 1 s, is added to the server's time: now + 9 s. The offset pushed next comes on top.
    const DateTime sent = now - TimeSpan::FromSeconds(2);
    Push(Protocol::TimeSync{.SendTime = sent, .ReceiveTime = sent + TimeSpan::FromSeconds(10)});
    EXPECT_EQ(Connection::UtcNow(), now + TimeSpan::FromSeconds(9));
    Push(Protocol::TimeOffset{.Offset = TimeSpan::FromHours(3)});
    EXPECT_EQ(Connection::UtcNow(), now + TimeSpan::FromSeconds(9) + TimeSpan::FromHours(3));
}

TEST_F(ConnectionTest, ReconnectsOnceAfterALoss) {
    BootAndForgetEvents();
    // A loss earns one new attempt. The first finds the server and the second, after the stop,
    // does not, which ends in Unknown. An explicit Connect then tries once and does not repeat
    // itself.
    m_server->Drop();
    ExpectEvents({"Connecting", "Connected"});
    StopServer();
    ExpectEvents({"Connecting", "Unknown"});

    Connection::Instance->Connect();
    ExpectEvents({"Connecting", "Unknown"});
}

TEST_F(ConnectionTest, SilenceClosesTheSocketAndKeepAlivesDoNot) {
    WebSocket::TimeoutInterval = 1s;
    m_serverOptions.keepAliveInterval = 50ms;
    StartServer();
    BootAndForgetEvents();
    // More than 30 echoes at 50 ms apart take about 1.5 s, longer than the timeout, and yet no
    // event may have occurred.
    Await([&] { return Arrived<Protocol::KeepAlive>().size() > 30; });
    ExpectEvents({});

    m_server->SetStalled(true);
    ExpectEvents({"Connecting", "Unknown"});
    // The single retry did reach the stalled server but was never answered, so it ends by the
    // timeout as well.
    EXPECT_EQ(Requests("/ws").size(), 1u);
}

TEST_F(ConnectionTest, AnyFailureToOpenEndsInADisconnection) {
    GiveAccount();
    // Text that is no URL, a port above 65535, and a path that the running server does not offer.
    for (const std::string& url :
         {std::string("nonsense"), std::string("http://127.0.0.1:99999"), m_server->Url() + "/x"}) {
        BackendConfig::Instance().Url = url;
        StartClient();
        ExpectEvents({"Connecting", "Connecting", "Unknown"});
        FrameLoop::Shutdown();
    }
}

TEST_F(ConnectionTest, ABanIsHeardBeforeTheSocketsEndEvenWhenAHandlerThrows) {
    BootAndForgetEvents();
    Connection::Listen<SetSetting>(&m_listener, [] { throw std::runtime_error("broken handler"); });
    m_server->ForEachSession([](Server::Session& session) {
        session.Send(SetSetting{});
        session.Send(SetSetting{});
        session.Close(ReasonCode::Banned);
    });
    // The main thread waits until the server has let go of the socket, so both messages, the ban
    // and the end are queued together. The ban has to come first, or the loss would start a
    // reconnection. Each of the two exceptions is logged and stops nothing behind it.
    ASSERT_TRUE(StallUntil([&] { return m_server->ConnectionCount() == 0; }));
    ExpectEvents({"Banned"});
    EXPECT_EQ(m_log.TakeErrors().size(), 2u);
}

TEST_F(ConnectionTest, ConnectingAfterTheServersGoodbyeOpensOneSocket) {
    BootAndForgetEvents();
    Push(Protocol::ConnectionClosed{.Reason = ReasonCode::Maintenance});
    // The goodbye has been reported already, so the end of the old socket may neither raise a
    // second event nor start another attempt beside this one.
    Connection::Instance->Connect();
    ExpectEvents({"Maintenance", "Connecting", "Connected"});
    EXPECT_EQ(Requests("/ws").size(), 1u);
}

TEST_F(ConnectionTest, ConnectingTwiceOnAnOpenConnectionReplacesItOnce) {
    BootAndForgetEvents();
    // The first call closes the open connection and begins a new one; the second must not begin
    // another.
    Connection::Instance->Connect();
    Connection::Instance->Connect();
    ExpectEvents({"Request", "Connecting", "Connected"});
    EXPECT_EQ(Requests("/ws").size(), 1u);
}

TEST_F(ConnectionTest, ARequestedCloseIsReportedOnceAndDoesNotCarryOver) {
    BootAndForgetEvents();
    Connection::Instance->Disconnect();
    Connection::Instance->Disconnect();
    ExpectEvents({"Request"});

    StopServer();
    // Nothing answers, yet the outcome is Request and not Unknown, because the client gave up the
    // attempt itself.
    Connection::Instance->Connect();
    Connection::Instance->Disconnect();
    ExpectEvents({"Connecting", "Request"});

    StartServer();
    Connection::Instance->Connect();
    ExpectEvents({"Connecting", "Unauthorized", "Connecting", "Connected"});
    // This loss is followed by a retry, which shows that the earlier requests to close no longer
    // count.
    StopServer();
    ExpectEvents({"Connecting", "Unknown"});
}

TEST_F(ConnectionTest, QuittingWritesWhatWasQueued) {
    Boot();
    // About 600,000 bytes, so that much is likely still waiting when the shutdown begins.
    for (int i = 0; i < 200; ++i) {
        Connection::Send(Protocol::DebugMessage{.Message = std::string(3000, 'x')});
    }
    FrameLoop::Shutdown();
    // The frame loop has ended, so this can only wait for the socket's thread. Quit is sent behind
    // the queue, and once it has arrived the 200 messages must have too.
    ASSERT_TRUE(StallUntil([&] { return !Arrived<FocusChange>().empty(); }));
    EXPECT_EQ(Arrived<FocusChange>()[0].Status, FocusChange::FocusStatus::Quit);
    EXPECT_EQ(Arrived<Protocol::DebugMessage>().size(), 200u);
}

TEST_F(ConnectionTest, AnUnknownOpcodeIsDroppedAndABrokenFrameEndsTheSocket) {
    BootAndForgetEvents();
    // The frame is well formed apart from its opcode, so it is skipped and the socket stays. The
    // large message after it must arrive whole.
    m_server->PushFrame("\x7F\x7F");
    const Protocol::Settings large{.Values = std::vector<std::pair<int32_t, int64_t>>(20'000, {7, 7})};
    Push(large);
    EXPECT_EQ(Received<Protocol::Settings>().back().Values, large.Values);
    ExpectEvents({});

    m_server->PushFrame("\xFF");
    ExpectEvents({"Connecting", "Connected"});
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("missing opcode")));
}

TEST_F(ConnectionTest, DeliversTheElementsOfABundleWithItsNumber) {
    Boot();
    std::vector<std::pair<int, std::optional<int>>> seen;
    Connection::OnReceive.Subscribe(&m_listener, [&](const Message& message, std::optional<int> bundleID) {
        if (const auto* setting = message.As<SetSetting>()) {
            seen.emplace_back(setting->ID, bundleID);
        }
    });
    // The unknown element in the middle is skipped without losing the one behind it. Both
    // neighbours carry the bundle's number, and a message sent by itself carries none. The bundle
    // as such is not handed on.
    m_server->Push(Protocol::MessageBundle{{Frame(SetSetting{.ID = 1}), "\x7F\x7F", Frame(SetSetting{.ID = 2})}});
    m_server->Push(SetSetting{.ID = 3});
    Sync();
    EXPECT_THAT(seen, ElementsAre(std::pair(1, 1), std::pair(2, 1), std::pair(3, std::nullopt)));
    EXPECT_TRUE(Received<Protocol::MessageBundle>().empty());
}

TEST_F(ConnectionTest, BundlesNestedWithoutEndAreRefused) {
    Boot();
    std::string frame = Frame(SetSetting{.ID = 1});
    for (int depth = 0; depth < 100; ++depth) {
        frame = Frame(Protocol::MessageBundle{{frame}});
    }
    m_server->PushFrame(frame);
    // A bundle within a bundle is still allowed, and it gets through after the 100 levels have
    // been refused with a single error.
    m_server->Push(Protocol::MessageBundle{{Frame(Protocol::MessageBundle{{Frame(SetSetting{.ID = 2})}})}});
    Sync();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(testing::HasSubstr("nested too deeply")));
    EXPECT_THAT(Received<SetSetting>(), ElementsAre(testing::Field(&SetSetting::ID, 2)));
}

TEST_F(ConnectionTest, ARestartInsideAHandlerEndsTheDrain) {
    BootAndForgetEvents();
    // The first of three messages restarts the client from inside its handler. The rest of the
    // bundle and the message behind it belong to the old run and must be dropped, so only one is
    // ever received.
    Connection::Listen<SetSetting>(&m_listener, &Bootstrap::Reinit);
    const Protocol::MessageBundle bundle{{Frame(SetSetting{}), Frame(SetSetting{})}};
    m_server->ForEachSession([&](Server::Session& session) {
        session.Send(bundle);
        session.Send(SetSetting{});
    });
    ExpectEvents({"Connecting", "Connected"});
    EXPECT_EQ(Received<SetSetting>().size(), 1u);
}

TEST_F(ConnectionTest, TheTrafficIsLoggedEachWayWithTheShortClassNameAndTheFields) {
    Boot();
    Connection::Send(Protocol::GetSettings{});
    m_server->Push(SetSetting{.ID = 3, .Value = 9});
    Sync();
    const std::vector<std::string> lines = m_log.Lines();
    EXPECT_THAT(lines, testing::Contains("[SEND]: GetSettings\n"));
    EXPECT_THAT(lines, testing::Contains("[RECEIVE]: SetSetting\nID=3 Value=9"));
}

TEST_F(ConnectionTest, MatchesAReplyToItsRequestOnce) {
    Boot();
    std::vector<int> replies;
    // Requests are numbered from 0, so the factor tells which callback ran. Reply 1 belongs to the
    // second request and gives 4 * 10 = 40, its repetition finds nobody waiting, and reply 0 gives
    // 4 * 1 = 4. Matching by arrival would give 4 first.
    for (const int factor : {1, 10}) {
        Connection::SendRPC<Protocol::GetSettings, SetSetting>(
            {}, [&replies, factor](const SetSetting& reply) { replies.push_back(reply.ID * factor); });
    }
    for (const int sequenceID : {1, 1, 0}) {
        m_server->Push(Protocol::RPC{.SequenceID = sequenceID, .Payload = Frame(SetSetting{.ID = 4})});
    }
    Sync();
    EXPECT_THAT(replies, ElementsAre(40, 4));
}

} // namespace
} // namespace Zarn
