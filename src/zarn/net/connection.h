#pragma once

#include "platform/net/http_headers.h"
#include "zarn/core/singleton_behaviour.h"
#include "zarn/net/client_message_dispatcher.h"
#include "zarn/protocol/message_serializer.h"

namespace Zarn {

class WebSocket;

namespace Protocol {
struct ConnectionClosed;
struct ConnectionOpened;
struct ConnectionParameters;
struct MessageBundle;
struct RPC;
} // namespace Protocol

// The client's one connection to the game server. Its start-up step ends when the server has first accepted it.
class Connection : public InitializableSingletonBehaviour<Connection> {
public:
    enum class ConnectionStatus { Connecting, Connected, Disconnecting, Disconnected };

    static inline Signal<> OnConnecting;
    static inline Signal<const Protocol::ConnectionOpened&> OnConnection;
    // The connection is over for good: the server said so, or the socket was lost and no retry is left.
    static inline Signal<const Protocol::ConnectionClosed&> OnDisconnection;
    // These two may be raised on any thread. The number is that of the bundle which the message came in.
    static inline Signal<const Message&> OnSend;
    static inline Signal<const Message&, std::optional<int>> OnReceive;

    // The messages that the game adds to the framework's, which this layer cannot name.
    static void SetGameMessages(MessageSet messages) { sm_gameMessages = messages; }

    // Nothing waits for an answer, and a message that is sent while no socket is open is lost.
    static void Send(const Message& message);
    template <ProtocolStruct T>
    static void Send(T message = {}) {
        Send(Message(std::move(message)));
    }
    // Calls `response` with the server's reply to this one request.
    template <ProtocolStruct TRequest, ProtocolStruct TResponse>
    static void SendRPC(TRequest request, std::function<void(const TResponse&)> response) {
        SendRPC(Message(std::move(request)), [response = std::move(response)](const Message& reply) {
            response(*Ptr<const TResponse>(reply.As<TResponse>()));
        });
    }

    // Calls the handler for every T until `target` removes its listeners or is destroyed. Listeners outlast the
    // connection. A method that takes the message names the type: Listen(this, &Quests::OnQuestHandler).
    template <class Target, class Result, class Self, ProtocolStruct T>
    static void Listen(Target* target, Result (Self::*handler)(const T&)) {
        Listen<T>(static_cast<Self*>(target), handler);
    }
    // For a lambda, or a method that leaves out the message: Listen<Protocol::Quest>(this, &QuestList::Refresh).
    template <ProtocolStruct T, class Target, class Handler>
    static void Listen(Target* target, Handler handler) {
        sm_dispatcher.Listen(T::Schema, target, [target, handler = std::move(handler)](const Message& message) {
            CallHandler(target, handler, *message.As<T>());
        });
    }
    // For a reply type that is known only at run time.
    static void Listen(const MessageSchema& type, const Tracked* target, std::function<void(const Message&)> handler) {
        sm_dispatcher.Listen(type, target, std::move(handler));
    }
    template <ProtocolStruct T>
    static void RemoveListener(const Tracked* target) {
        sm_dispatcher.RemoveListener(T::Schema, target);
    }
    static void RemoveListeners(const Tracked* context) { sm_dispatcher.RemoveListeners(context); }
    // Announces a message as received and hands it to its listeners.
    static void Deliver(const Message& message, std::optional<int> messageBundleID = std::nullopt);

    // The server's clock, which every timed value is compared with. Without a connection it is the device's.
    static DateTime UtcNow();
    static bool IsConnected();
    static Protocol::ConnectionParameters GetConnectionParameters();

    // Closes the current socket and opens a new one.
    Task<> Connect();
    Task<> Disconnect();
    // Ends the connection for something unusable that the server sent. It is lost with an error, so that the player is
    // offered a retry.
    void Abandon();

    const std::string& AccessToken() const { return m_accessToken; }
    void SetAccessToken(std::string token) { m_accessToken = std::move(token); }

    // Frames, as in MessageSerializer.
    std::string Serialize(const Message& message) const { return m_serializer.Serialize(message); }
    Message Deserialize(std::string_view frame) const { return m_serializer.Deserialize(frame); }

private:
    using ReplyHandler = std::function<void(const Message&)>;

    static void SendRPC(const Message& request, ReplyHandler handler);

    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnApplicationQuit() override;

    HttpHeaders GetHeaders() const;
    void SendOnSocket(const Message& message);
    bool HandleInternalMessages(const Message& message);
    void OnPauseThreaded(bool pause);
    void OnWebSocketMessage(const Message& message);
    void OnWebSocketDisconnect(bool requested);

    void OnConnectionOpenedHandler(const Protocol::ConnectionOpened& message);
    void OnConnectionClosedHandler(const Protocol::ConnectionClosed& message);
    void OnMessageBundleHandler(const Protocol::MessageBundle& bundle);
    void OnRPCHandler(const Protocol::RPC& reply);

    static inline ClientMessageDispatcher sm_dispatcher;
    static inline MessageSet sm_gameMessages;

    std::shared_ptr<WebSocket> m_websocket;
    MessageSerializer m_serializer;
    int m_rpcSequenceID = 0;
    std::unordered_map<int, ReplyHandler> m_RPCHandlers;
    ConnectionStatus m_status = ConnectionStatus::Connecting;
    std::atomic<TimeSpan> m_timeSyncOffset;
    std::atomic<TimeSpan> m_timeOffset;
    int m_retryCounter = 0;
    int m_maxRetries = 0;
    // Counts the calls of Connect and Disconnect, so that one which had to wait can tell that it was overtaken.
    int m_requestCounter = 0;
    std::atomic<bool> m_disableKeepAlive = false;
    int m_messageBundleID = 0;
    std::string m_accessToken;
};

} // namespace Zarn
