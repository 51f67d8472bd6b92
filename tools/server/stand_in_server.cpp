/*
 * Runs a small game server whose requests, sockets and ticks arrive as callbacks on the network's
 * thread. The public methods that touch its state hop onto that thread with Invoke, which is why
 * sessions, world, refusal, queued responses and the stall flag need no lock. Handlers do the
 * actual work, and they run inside Transact, so that database and players change together or not
 * at all. A socket gets a session in Admit and loses it in OnClose or Drop; frames from a socket
 * without one are passed over.
 */
#include "server/stand_in_server.h"

#include "base/log.h"
#include "protocol/game_messages.h"
#include "server/modules/modules.h"

namespace Server {
namespace {

using Zarn::Protocol::ConnectionClosed;
using ReasonCode = ConnectionClosed::ReasonCode;

constexpr std::chrono::milliseconds MaxTickInterval{200};

// The scheme has to match to the letter: "Bearer abc" gives "abc", while "bearer abc" gives an
// empty token.
std::string TokenOf(const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = request.Header("Authorization");
    return authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : "";
}

} // namespace

// Members are initialised in the order of their declaration: the network comes first because
// Port() is asked for the URL, and the database and handlers come before the world, which refers
// to both.
StandInServer::StandInServer(const Options& options)
    : m_network(std::make_unique<Network>(options.port)),
      m_database(std::make_unique<Database>(options.dataFolder / "world.db")),
      m_world{
          .Url = fmt::format("http://127.0.0.1:{}", Port()),
          .Environment = options.environment,
          .Data = *m_database,
          .Players = PlayerStore(*m_database, options.dataFolder / "players"),
          .Modules = m_handlers,
      } {
    m_world.Serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages());
    for (const auto registerModule : Modules) {
        registerModule(m_handlers);
    }
    // Ticks come at least every 200 ms, however rare keep-alives are. An interval of 5 s gives 25
    // ticks per keep-alive; 500 ms gives 2, as the division rounds down, so one goes out every 400
    // ms. The interval must be above zero.
    const auto tickInterval = std::min(options.keepAliveInterval, MaxTickInterval);
    m_ticksPerKeepAlive = options.keepAliveInterval / tickInterval;
    // Started last, since callbacks use the handlers and the tick count set above.
    m_network->Start(*this, tickInterval);
}

// The thread must end before what it works on does.
StandInServer::~StandInServer() {
    // As the first member declared, the network would otherwise be destroyed last, after the
    // sessions and the world.
    m_network.reset();
}

void StandInServer::WithWorld(const std::function<void(World&)>& work) {
    m_network->Invoke([&] { Transact([&] { work(m_world); }); });
}

void StandInServer::ForEachSession(const std::function<void(Session&)>& work) {
    // One transaction spans the whole loop, so a throw at one session also undoes the work done
    // for those before it.
    WithWorld([&](World&) {
        for (auto& [socket, session] : m_sessions) {
            work(session);
        }
    });
}

void StandInServer::Push(const Zarn::Message& message) {
    PushFrame(m_world.Serializer.Serialize(message));
}

void StandInServer::PushFrame(const std::string& frame) {
    m_network->Invoke([&] {
        for (const auto& [socket, session] : m_sessions) {
            socket->Send(frame);
        }
    });
}

void StandInServer::Drop() {
    m_network->Invoke([this] {
        // These point into m_sessions, so they go first. The exchange then empties m_sessions
        // before a socket is dropped, and an OnClose that follows finds no session and raises no
        // OnDisconnect.
        m_world.Sessions.clear();
        for (const auto& [socket, session] : std::exchange(m_sessions, {})) {
            socket->Drop();
        }
    });
}

int StandInServer::ConnectionCount() {
    int count = 0;
    m_network->Invoke([&] { count = static_cast<int>(m_sessions.size()); });
    return count;
}

void StandInServer::Refuse(std::optional<ConnectionClosed> refusal) {
    m_network->Invoke([&] { m_refusal = std::move(refusal); });
}

void StandInServer::AnswerNextRequest(Response response) {
    m_network->Invoke([&] { m_queuedResponses.push_back(std::move(response)); });
}

void StandInServer::SetStalled(bool stalled) {
    m_network->Invoke([&] { m_stalled = stalled; });
}

std::optional<Response> StandInServer::OnRequest(const Request& request) {
    // A stalled server doesn't call Answer, so queued responses wait for the first request after
    // the stall. The signal is raised either way.
    const auto response = m_stalled ? std::nullopt : std::optional(Answer(request));
    OnRequestSeen.Raise(request);
    return response;
}

Response StandInServer::Answer(const Request& request) {
    if (!m_queuedResponses.empty()) {
        Response response = std::move(m_queuedResponses.front());
        m_queuedResponses.pop_front();
        return response;
    }
    try {
        Response response;
        // The response is returned after the transaction has ended, so a failure to save turns
        // into an error status too.
        Transact([&] { response = m_handlers.Answer(m_world, request); });
        return response;
    } catch (const Zarn::DecodeError&) {
        return {.status = 400};
    } catch (...) {
        Log::Exception(std::current_exception(), request.Path);
        return {.status = 500};
    }
}

void StandInServer::Transact(const std::function<void()>& work) {
    try {
        m_database->Transact([&] {
            work();
            // Saved inside the transaction, to be kept or rolled back with whatever else `work`
            // stored.
            m_world.Players.SaveChanges();
        });
    } catch (...) {
        // Without this, changes of failed work would stay with the players and be saved by the
        // next transaction.
        m_world.Players.DiscardChanges();
        throw;
    }
}

void StandInServer::OnOpen(Socket& socket, const Request& upgrade) {
    // A socket opened during a stall never gets a session, so its frames are still passed over
    // when the stall ends.
    if (!m_stalled) {
        Admit(socket, upgrade);
    }
    OnRequestSeen.Raise(upgrade);
}

// A bad token is refused after the upgrade, since only a message can make the client log in.
void StandInServer::Admit(Socket& socket, const Request& upgrade) {
    const Shared<Player> player = m_world.Players.FindByToken(TokenOf(upgrade));
    if (m_refusal || !player) {
        // A refusal that was set outranks the token: even a known player is sent away with it.
        const ConnectionClosed refusal = m_refusal.value_or(ConnectionClosed{.Reason = ReasonCode::Unauthorized});
        socket.Send(m_world.Serializer.Serialize(refusal));
        socket.Close();
        return;
    }
    for (auto& [otherSocket, other] : m_sessions) {
        if (other.GetPlayer().UserID == player->UserID) {
            other.Close(ReasonCode::AnotherConnection);
        }
    }
    // A map's elements don't move, so the pointer stays good until the session is erased. It
    // replaces that of the player's older connection.
    Session& session = m_sessions.try_emplace(&socket, m_world, socket, player).first->second;
    m_world.Sessions[player->UserID] = &session;
    session.Send(Zarn::Protocol::ConnectionOpened{});
}

void StandInServer::OnFrame(Socket& socket, std::string_view frame) {
    const auto session = m_sessions.find(&socket);
    if (m_stalled) {
        ++m_ignoredFrames;
        return;
    }
    if (session == m_sessions.end()) {
        return;
    }
    try {
        if (const Zarn::Message message = m_world.Serializer.Deserialize(frame)) {
            Transact([&] { m_handlers.Handle(session->second, message); });
            OnMessageSeen.Raise(message);
        }
    } catch (...) {
        Log::Exception(std::current_exception(), "the stand-in server");
        session->second.Close(ReasonCode::Error);
    }
}

void StandInServer::OnClose(Socket& socket) {
    const auto session = m_sessions.find(&socket);
    if (session == m_sessions.end()) {
        return;
    }
    const auto online = m_world.Sessions.find(session->second.GetPlayer().UserID);
    // After a reconnect the entry belongs to the newer session, and closing the older one must
    // leave it alone.
    if (online != m_world.Sessions.end() && online->second == &session->second) {
        m_world.Sessions.erase(online);
    }
    Log::Guard([&] { Transact([&] { m_handlers.OnDisconnect.Raise(session->second); }); });
    // Erased last, because the OnDisconnect listeners are still given the session.
    m_sessions.erase(session);
}

void StandInServer::OnTick() {
    if (m_stalled) {
        return;
    }
    const bool keepAlive = ++m_ticks % m_ticksPerKeepAlive == 0;
    for (auto& [socket, session] : m_sessions) {
        // Each session has its own transaction, so a throw undoes the work for that one alone.
        Log::Guard([&] { Transact([&] { m_handlers.OnTimePassed.Raise(session); }); });
        if (keepAlive) {
            session.Send(Zarn::Protocol::KeepAlive{});
        }
    }
    Log::Guard([&] { Transact([&] { m_handlers.OnWorldTick.Raise(m_world); }); });
}

} // namespace Server
