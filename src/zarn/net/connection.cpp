/*
 * Drives the socket through its connection states and sorts what arrives on it. InitAsync creates
 * the socket and connects, then waits until the server's ConnectionOpened message, not merely an
 * open socket, has turned the status to Connected. Ordinary messages pass through Deliver, which
 * announces and dispatches them; replies and bundles are dispatched unannounced, and their
 * handlers here announce the contents. Connect, Disconnect and Abandon share m_requestCounter, so
 * that a call resuming after a wait can see that a later one took over.
 */
#include "zarn/net/connection.h"

#include "base/strings.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "zarn/core/configs.h"
#include "zarn/core/host/lifecycle.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/net/base_account.h"
#include "zarn/net/rest_client.h"
#include "zarn/net/web_socket.h"
#include "zarn/protocol/connection.h"

namespace Zarn {
namespace {

using FocusStatus = Protocol::FocusChange::FocusStatus;
using ReasonCode = Protocol::ConnectionClosed::ReasonCode;

// Lives while a bundle is delivered. A bundle may hold bundles, so without a limit one frame could overflow the stack.
class BundleScope {
public:
    BundleScope() {
        // A seventeenth nested scope throws before the count is raised. A constructor that throws
        // gets no destructor call, so the count stays balanced.
        if (sm_depth == MaxDepth) {
            throw DecodeError("Message bundles are nested too deeply");
        }
        ++sm_depth;
    }
    ~BundleScope() { --sm_depth; }

private:
    static constexpr int MaxDepth = 16;
    static inline int sm_depth = 0;
};

std::string SocketUrl() {
    const std::string url = BackendConfig::Instance().Url + "/ws";
    return Strings::Replace(Strings::Replace(url, "https://", "wss://"), "http://", "ws://");
}

Protocol::Platform CurrentPlatform() {
    switch (Device::CurrentPlatform) {
    case Device::Platform::IOS: return Protocol::Platform::iOS;
    case Device::Platform::Android: return Protocol::Platform::Android;
    // Whatever is neither iOS nor Android is reported to the server as Windows.
    default: return Protocol::Platform::Windows;
    }
}

} // namespace

void Connection::Send(const Message& message) {
    if (Instance && Instance->m_websocket) {
        Instance->SendOnSocket(message);
    }
}

void Connection::SendRPC(const Message& request, ReplyHandler handler) {
    // Without a socket the request is dropped and the handler is never called, so callers cannot
    // rely on an answer.
    if (!Instance || !Instance->m_websocket) {
        return;
    }
    Connection& connection = *Instance;
    // Observers get the request itself. Going through SendOnSocket would announce the RPC envelope
    // instead.
    OnSend.Raise(request);
    const int sequenceID = connection.m_rpcSequenceID++;
    connection.m_RPCHandlers[sequenceID] = std::move(handler);
    connection.m_websocket->Send(Protocol::RPC{.SequenceID = sequenceID, .Payload = connection.Serialize(request)});
}

void Connection::Deliver(const Message& message, std::optional<int> messageBundleID) {
    OnReceive.Raise(message, messageBundleID);
    sm_dispatcher.Dispatch(message);
}

DateTime Connection::UtcNow() {
    const DateTime now = Clock::UtcNow();
    return Instance ? now + Instance->m_timeSyncOffset + Instance->m_timeOffset : now;
}

bool Connection::IsConnected() {
    return Instance && Instance->m_status == ConnectionStatus::Connected;
}

Protocol::ConnectionParameters Connection::GetConnectionParameters() {
    return {
        .Platform = CurrentPlatform(),
        .ClientVersion = fmt::format("{}({})", Device::AppVersion, VersionCode::GetVersionCode()),
        .DeviceModel = Device::Model(),
        .DeviceName = Device::Name(),
        .DeviceUUID = DeviceID::Get(),
        .OSVersion = Device::OperatingSystem(),
    };
}

void Connection::DeclareInitRules(InitRules& rules) const {
    rules.After<BaseAccount>();
}

Task<> Connection::InitAsync(CancellationToken token) {
    m_serializer.RegisterTypesWithOpcode(true, sm_gameMessages);
    m_websocket = std::make_shared<WebSocket>(SocketUrl(), m_serializer,
                                              std::bind_front(&Connection::HandleInternalMessages, this));
    m_websocket->OnMessage.Subscribe(this, &Connection::OnWebSocketMessage);
    m_websocket->OnDisconnect.Subscribe(this, [this](WebSocket::DisconnectReason reason) {
        OnWebSocketDisconnect(reason == WebSocket::DisconnectReason::Close);
    });
    co_await Connect();
    co_await TaskEx::WaitUntil([this] { return m_status == ConnectionStatus::Connected; }, token);
}

Task<> Connection::Connect() {
    if (!m_websocket) {
        co_return;
    }
    // Disconnect raises the counter once as it starts, so this is the value it will hold if no
    // other call comes in between.
    const int request = m_requestCounter + 1;
    co_await Disconnect();
    // A socket that the server has said goodbye on may still be open. Its end must pass while the status is the old
    // one, or it would be taken for the loss of the new connection.
    if (request == m_requestCounter) {
        co_await m_websocket->Close();
    }
    if (request != m_requestCounter) {
        co_return;
    }
    m_status = ConnectionStatus::Connecting;
    m_maxRetries = 1;
    OnConnecting.Raise();
    // A listener of OnConnecting may itself have connected or disconnected, and then this attempt
    // must not go on.
    if (request == m_requestCounter) {
        co_await m_websocket->Connect(GetHeaders());
    }
}

Task<> Connection::Disconnect() {
    ++m_requestCounter;
    if (m_websocket && (m_status == ConnectionStatus::Connecting || m_status == ConnectionStatus::Connected)) {
        // With no retries allowed, the end of the socket cannot make OnWebSocketDisconnect connect
        // again.
        m_maxRetries = 0;
        m_status = ConnectionStatus::Disconnecting;
        co_await m_websocket->Close();
    }
}

void Connection::Abandon() {
    ++m_requestCounter;
    m_maxRetries = 0;
    const bool open = m_status == ConnectionStatus::Connecting || m_status == ConnectionStatus::Connected;
    // Set before closing, so that OnWebSocketDisconnect returns early and the loss is not reported
    // a second time. The raised counter likewise stops a Connect that is still waiting.
    m_status = ConnectionStatus::Disconnected;
    if (m_websocket) {
        m_websocket->Close();
    }
    if (open) {
        OnDisconnection.Raise({.Reason = ReasonCode::Error});
    }
}

void Connection::OnEnable() {
    Observe(Lifecycle::OnPauseThreaded, &Connection::OnPauseThreaded);
    Listen(this, &Connection::OnRPCHandler);
    Listen(this, &Connection::OnMessageBundleHandler);
    Listen(this, &Connection::OnConnectionOpenedHandler);
    Listen(this, &Connection::OnConnectionClosedHandler);
}

void Connection::OnDisable() {
    Disconnect();
    RemoveListeners(this);
}

void Connection::OnDestroy() {
    InitializableSingletonBehaviour::OnDestroy();
    if (m_websocket) {
        m_websocket->Dispose();
    }
}

void Connection::OnFrame() {
    if (m_websocket) {
        m_websocket->Dispatch();
    }
}

void Connection::OnApplicationQuit() {
    InitializableSingletonBehaviour::OnApplicationQuit();
    // Has to go out before Disconnect closes the socket.
    Send(Protocol::FocusChange{.Status = FocusStatus::Quit});
    Disconnect();
}

// Built afresh for each attempt, so a token given to SetAccessToken takes effect at the next
// Connect.
HttpHeaders Connection::GetHeaders() const {
    return {
        {"Authorization", "Bearer " + m_accessToken},
        {"User-Agent", RestClient::UserAgent()},
        {"Pellmoor-Parameters", Encoding::ToBase64(Serialize(GetConnectionParameters()))},
    };
}

void Connection::SendOnSocket(const Message& message) {
    OnSend.Raise(message);
    m_websocket->Send(message);
}

// Runs on the socket's thread, so that a busy main thread neither loses the connection nor skews the clock.
bool Connection::HandleInternalMessages(const Message& message) {
    if (message.Is<Protocol::KeepAlive>()) {
        // While the application is paused the echo is withheld, yet the message still counts as
        // handled.
        if (!m_disableKeepAlive) {
            m_websocket->Send(message);
        }
        return true;
    }
    if (const auto* sync = message.As<Protocol::TimeSync>()) {
        const DateTime now = Clock::UtcNow();
        // Takes both directions to be equally slow. With SendTime 100, ReceiveTime 160 and now
        // 104, the offset is (160 - 104) + 4 / 2 = 58, which is the server's 160 less the device's
        // midpoint of 102.
        m_timeSyncOffset = (sync->ReceiveTime - now) + TimeSpan{(now - sync->SendTime).Ticks / 2};
        // A sync that carries no offset resets an earlier TimeOffset to zero.
        m_timeOffset = sync->Offset.value_or(TimeSpan{});
    } else if (const auto* shift = message.As<Protocol::TimeOffset>()) {
        m_timeOffset = shift->Offset;
    } else {
        return false;
    }
    OnReceive.Raise(message, std::nullopt);
    return true;
}

void Connection::OnPauseThreaded(bool pause) {
    if (Initialized()) {
        SendOnSocket(Protocol::FocusChange{.Status = pause ? FocusStatus::Background : FocusStatus::Foreground});
        m_disableKeepAlive = pause;
    }
}

void Connection::OnWebSocketMessage(const Message& message) {
    if (message.Is<Protocol::RPC>() || message.Is<Protocol::MessageBundle>()) {
        sm_dispatcher.Dispatch(message);
    } else {
        Deliver(message);
    }
}

void Connection::OnWebSocketDisconnect(bool requested) {
    // The server's goodbye or Abandon has already reported this loss.
    if (m_status == ConnectionStatus::Disconnected) {
        return;
    }
    // After an accepted connection the counter is 0 and the limit 1: the first loss passes 0 < 1
    // and reconnects. If that attempt is lost too before the server accepts it, 1 < 1 fails and
    // the loss is final.
    if (m_retryCounter++ < m_maxRetries) {
        Connect();
        return;
    }
    m_status = ConnectionStatus::Disconnected;
    OnDisconnection.Raise({.Reason = requested ? ReasonCode::Request : ReasonCode::Unknown});
}

void Connection::OnConnectionOpenedHandler(const Protocol::ConnectionOpened& message) {
    // Sent ahead of OnConnection, so the clock request precedes whatever the listeners send.
    Send(Protocol::TimeSync{.SendTime = Clock::UtcNow()});
    m_status = ConnectionStatus::Connected;
    m_retryCounter = 0;
    OnConnection.Raise(message);
}

void Connection::OnConnectionClosedHandler(const Protocol::ConnectionClosed& message) {
    m_status = ConnectionStatus::Disconnected;
    OnDisconnection.Raise(message);
}

void Connection::OnMessageBundleHandler(const Protocol::MessageBundle& bundle) {
    const BundleScope scope;
    // Kept in a local because a nested bundle raises the member. If this bundle is 5 and one
    // inside it becomes 6, the elements after that one are still delivered as 5.
    const int bundleID = ++m_messageBundleID;
    for (const std::string& frame : bundle.Messages) {
        // A frame that yields no message is skipped, and the rest are still delivered.
        if (const Message element = Deserialize(frame)) {
            Deliver(element, bundleID);
        }
        // A handler may have restarted the client.
        if (!IsAlive()) {
            return;
        }
    }
}

void Connection::OnRPCHandler(const Protocol::RPC& reply) {
    // Taking the entry out first means that a handler runs at most once, that a repeated or
    // unknown number is ignored, and that the handler may send further RPCs without disturbing the
    // entry being used.
    const auto pending = m_RPCHandlers.extract(reply.SequenceID);
    if (!pending) {
        return;
    }
    // If the payload yields no message, the handler is discarded uncalled.
    if (const Message inner = Deserialize(reply.Payload.value_or(""))) {
        OnReceive.Raise(inner, std::nullopt);
        pending.mapped()(inner);
    }
}

} // namespace Zarn
