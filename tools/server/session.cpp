/*
 * Sends messages to one player's socket; Notify and Close both go through Send, so muting silences
 * them too.
 */
#include "server/session.h"

#include "server/network.h"

namespace Server {

void Session::Send(const Zarn::Message& message) {
    if (!m_muted) {
        m_socket.Send(m_world.Serializer.Serialize(message));
    }
}

void Session::Notify(const Zarn::Message& message) {
    if (m_joined) {
        Send(message);
    }
}

void Session::Close(Zarn::Protocol::ConnectionClosed::ReasonCode reason) {
    // The reason has to go out before the socket closes.
    Send(Zarn::Protocol::ConnectionClosed{.Reason = reason});
    m_socket.Close();
}

} // namespace Server
