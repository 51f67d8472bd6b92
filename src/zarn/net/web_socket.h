#pragma once

#include "engine/async/task.h"
#include "platform/net/web_socket_client.h"
#include "zarn/protocol/message_serializer.h"

#include <deque>
#include <mutex>

namespace Zarn {

// Carries messages over one socket at a time. Frames are decoded on the socket's thread and wait in a queue for the
// main thread, which is the only one to call anything but Send. Owned by a shared pointer, which its tasks pin.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    enum class DisconnectReason { Close, ConnectingFailed, Disconnection };

    // Sees every message first, on the socket's thread. True consumes it.
    using MessageFilter = std::function<bool(const Message&)>;

    // A socket that stays silent for this long is closed.
    static inline std::chrono::milliseconds TimeoutInterval = std::chrono::seconds(15);

    Signal<> OnConnect;
    Signal<const Message&> OnMessage;
    // Once for each socket, after all the messages that it received.
    Signal<DisconnectReason> OnDisconnect;

    WebSocket(std::string url, const MessageSerializer& serializer, MessageFilter messageFilter);

    // Closes the current socket first. Ends when the new one is open or has been reported as failed.
    Task<> Connect(HttpHeaders headers);
    // Writes what was sent before. Ends when the socket's end has been reported.
    Task<> Close();
    // Closes at once and reports nothing more. Afterwards neither the serializer nor the filter is used.
    void Dispose();

    // The message is lost unless a socket is open.
    void Send(const Message& message);
    // Raises OnMessage until the queue is empty, or until a subscriber throws.
    void Dispatch();

    bool IsConnected() const;
    std::shared_ptr<const WebSocket> Pin() const { return shared_from_this(); }

private:
    using State = WebSocketClient::State;

    Task<> ConnectingAsync(HttpHeaders headers);
    Task<> ConnectedAsync();
    void End(DisconnectReason reason);

    State SocketState() const;
    void ReleaseSocket();
    void Receive(std::string_view frame);
    Message TakeReceived();

    const std::string m_uri;
    const MessageSerializer& m_serializer;
    const MessageFilter m_messageFilter;
    Task<> m_connecting;
    Task<> m_connected;
    // Set by Close, where it overrules whatever else ends the socket.
    std::optional<DisconnectReason> m_disconnectReason;

    // Guards the queue, and the socket against being replaced while another thread sends.
    std::mutex m_mutex;
    std::deque<Message> m_receiveQueue;
    std::unique_ptr<WebSocketClient> m_socket;
};

} // namespace Zarn
