#include "zarn/net/web_socket.h"

#include "base/log.h"

namespace Zarn {

WebSocket::WebSocket(std::string url, const MessageSerializer& serializer, MessageFilter messageFilter)
    : m_uri(std::move(url)), m_serializer(serializer), m_messageFilter(std::move(messageFilter)) {}

Task<> WebSocket::Connect(HttpHeaders headers) {
    while (m_socket) {
        co_await Close();
    }
    m_connecting = ConnectingAsync(std::move(headers));
    co_await m_connecting;
}

Task<> WebSocket::Close() {
    if (!m_socket) {
        co_return;
    }
    m_disconnectReason = DisconnectReason::Close;
    m_socket->Close();
    co_await m_connecting;
    co_await m_connected;
}

void WebSocket::Dispose() {
    OnConnect.Clear();
    OnDisconnect.Clear();
    ReleaseSocket();
    m_receiveQueue.clear();
}

void WebSocket::Send(const Message& message) {
    std::string frame = m_serializer.Serialize(message);
    const std::lock_guard lock(m_mutex);
    if (m_socket) {
        m_socket->Send(std::move(frame));
    }
}

void WebSocket::Dispatch() {
    while (const Message message = TakeReceived()) {
        OnMessage.Raise(message);
    }
}

bool WebSocket::IsConnected() const {
    return SocketState() == State::Open && !m_disconnectReason;
}

Task<> WebSocket::ConnectingAsync(HttpHeaders headers) {
    {
        // The socket's thread starts at once, and may want to answer its first frame before the pointer is stored.
        const std::lock_guard lock(m_mutex);
        m_socket = std::make_unique<WebSocketClient>(WebSocketClient::Options{
            .url = m_uri,
            .headers = std::move(headers),
            .timeout = TimeoutInterval,
            .onMessage = [this](std::string_view frame) { Receive(frame); },
        });
    }
    // Subscribers may call Close or Connect, so nothing is raised before the caller has stored this task.
    co_await NextFrame();
    co_await WaitWhile([this] { return SocketState() == State::Opening; });
    if (SocketState() == State::OpeningFailed) {
        End(DisconnectReason::ConnectingFailed);
    } else {
        m_connected = ConnectedAsync();
    }
}

Task<> WebSocket::ConnectedAsync() {
    OnConnect.Raise();
    co_await WaitWhile([this] { return SocketState() == State::Open; });
    // The server's last words say why it closed, and must be heard before anyone decides to reconnect.
    while (const Message message = TakeReceived()) {
        Log::Guard([&] { OnMessage.Raise(message); });
    }
    End(DisconnectReason::Disconnection);
}

void WebSocket::End(DisconnectReason reason) {
    ReleaseSocket();
    OnDisconnect.Raise(std::exchange(m_disconnectReason, std::nullopt).value_or(reason));
}

WebSocket::State WebSocket::SocketState() const {
    return m_socket ? m_socket->GetState() : State::Ended;
}

void WebSocket::ReleaseSocket() {
    // Destroying the socket waits for its thread, which may need the lock.
    std::unique_ptr<WebSocketClient> socket;
    const std::lock_guard lock(m_mutex);
    socket = std::move(m_socket);
}

void WebSocket::Receive(std::string_view frame) {
    Message message = m_serializer.Deserialize(frame);
    if (message && !m_messageFilter(message)) {
        const std::lock_guard lock(m_mutex);
        m_receiveQueue.push_back(std::move(message));
    }
}

Message WebSocket::TakeReceived() {
    const std::lock_guard lock(m_mutex);
    if (m_receiveQueue.empty()) {
        return {};
    }
    Message message = std::move(m_receiveQueue.front());
    m_receiveQueue.pop_front();
    return message;
}

} // namespace Zarn
