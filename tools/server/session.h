#pragma once

#include "server/world.h"
#include "zarn/protocol/connection.h"

namespace Server {

class Socket;

// One player's open connection.
class Session {
public:
    Session(World& world, Socket& socket, Shared<Player> player)
        : m_world(world), m_socket(socket), m_player(std::move(player)) {}

    World& GetWorld() const { return m_world; }
    Player& GetPlayer() const { return *m_player; }
    const GameTables& Tables() const { return m_world.Sheets.Tables(); }

    void Send(const Zarn::Message& message);
    // Reports a change of state, unless the join is still to come and will bring it.
    void Notify(const Zarn::Message& message);
    void SetJoined() { m_joined = true; }
    bool IsJoined() const { return m_joined; }
    // From now on, what the client sends is still handled, but nothing reaches it: a line that is about to break.
    void Mute() { m_muted = true; }
    // Tells the client why, and closes the socket.
    void Close(Zarn::Protocol::ConnectionClosed::ReasonCode reason);

private:
    World& m_world;
    Socket& m_socket;
    Shared<Player> m_player;
    bool m_joined = false;
    bool m_muted = false;
};

} // namespace Server
