/*
 * Runs the game's client against a server in the same process and steps it until a condition
 * holds. Observers on the connection record what the client sends and receives, and observers on
 * the server record what gets there. Waiting goes through Await, which throws on a timeout. To
 * know that earlier traffic is done, the code sends a marker behind it and waits for that: one way
 * in AwaitArrival, there and back in Sync.
 */
#include "support/client_test.h"

#include "content/content.h"
#include "engine/frame_loop.h"
#include "zarn/core/configs.h"
#include "zarn/core/init_scheduler.h"
#include "zarn/net/account_store.h"

using Zarn::Connection;

namespace {

// A reply to no request, which both sides ignore. It cannot overtake what was sent before it.
const Zarn::Protocol::RPC Marker{.SequenceID = -1};

} // namespace

ClientTest::ClientTest() : m_serverOptions{.dataFolder = m_serverFolder.Path()} {
    Connection::OnSend.Subscribe(&m_listener, [this](const Zarn::Message& message) { m_sent.Add(message); });
    Connection::OnReceive.Subscribe(&m_listener,
                                    [this](const Zarn::Message& message, auto) { m_received.Add(message); });
    StartServer();
    // Has to follow StartServer, as there is no server to ask for its address before that.
    Zarn::BackendConfig::Instance().Url = m_server->Url();
}

ClientTest::~ClientTest() {
    // The configuration is shared by the process, so later tests would otherwise be pointed at
    // this test's server.
    Zarn::BackendConfig::Install(Zarn::BackendConfig::Load());
}

void ClientTest::Boot() {
    if (!Zarn::AccountStore::HasAccount()) {
        GiveAccount();
    }
    StartClient();
    Await(&IsStarted);
    // Start-up sends messages of its own; their answers are handled before the test goes on.
    Sync();
}

void ClientTest::Reboot() {
    FrameLoop::Shutdown();
    Boot();
}

void ClientTest::StartClient() {
    InstallContent();
    StartGame();
}

void ClientTest::GiveAccount() {
    const EcdsaKey key = EcdsaKey::Generate();
    int userID = 0;
    std::string token;
    m_server->WithWorld([&](Server::World& world) {
        userID = world.CreatePlayer(key.PublicKey()).UserID;
        token = world.Players.IssueToken(userID);
    });
    // Relies on WithWorld returning only after the work has run, since the work fills in both
    // variables.
    Zarn::AccountStore::Save(userID, key, token);
}

void ClientTest::StartServer() {
    // The old server has to let go of the port before the new one takes it.
    StopServer();
    m_server = std::make_unique<Server::StandInServer>(m_serverOptions);
    m_serverOptions.port = m_server->Port();
    // Subscriptions belong to the server object and are made again for each one, while the
    // recordings carry on across restarts.
    m_server->OnRequestSeen.Subscribe([this](const Server::Request& request) { m_requests.Add(request); });
    m_server->OnMessageSeen.Subscribe([this](const Zarn::Message& message) { m_arrived.Add(message); });
}

void ClientTest::WithPlayer(const std::function<void(Server::Player&)>& work) {
    const int userID = Zarn::AccountStore::UserID();
    // The device must have an account whose player exists on this server.
    m_server->WithWorld([&](Server::World& world) { work(*world.Players.Find(userID)); });
}

void ClientTest::Push(const Zarn::Message& message) {
    const auto count = [&] {
        return std::ranges::count(m_received.Items(), &message.Schema(), [](const auto& m) { return &m.Schema(); });
    };
    // Counted before sending, so that earlier messages of the same type do not end the wait.
    const auto before = count();
    m_server->Push(message);
    Await([&] { return count() > before; });
}

void ClientTest::AwaitArrival() {
    const size_t before = Arrived<Zarn::Protocol::RPC>().size();
    Connection::Send(Marker);
    Await([&] { return Arrived<Zarn::Protocol::RPC>().size() > before; });
}

void ClientTest::EndStall() {
    const int64_t before = m_server->IgnoredFrames();
    Connection::Send(Marker);
    Await([&] { return m_server->IgnoredFrames() > before; });
    m_server->SetStalled(false);
}

void ClientTest::Sync() {
    // Once the server has handled the earlier requests, the marker pushed below follows the
    // answers it sent to them.
    AwaitArrival();
    Tracked waiting;
    bool returned = false;
    // Listening starts before the push so that the marker cannot be missed. The flag is only ever
    // raised, so a later reply with another ID does not clear it.
    Connection::Listen<Zarn::Protocol::RPC>(
        &waiting, [&](const Zarn::Protocol::RPC& reply) { returned |= reply.SequenceID == Marker.SequenceID; });
    m_server->Push(Marker);
    Await([&] { return returned; });
}

void ClientTest::Await(const std::function<bool()>& condition, std::source_location where) {
    if (!StepUntil(condition)) {
        throw std::runtime_error(fmt::format("{}:{}: the wait timed out", where.file_name(), where.line()));
    }
}

bool ClientTest::IsStarted() {
    // There may be no scheduler yet while the client is starting, so the pointer is tested first.
    return Zarn::InitScheduler::Instance && Zarn::InitScheduler::Instance->IsInitialized();
}

std::vector<Server::Request> ClientTest::Requests(std::string_view path) const {
    std::vector<Server::Request> requests = m_requests.Items();
    std::erase_if(requests, [path](const Server::Request& request) { return request.Path != path; });
    return requests;
}
