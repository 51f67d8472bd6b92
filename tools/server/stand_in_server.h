#pragma once

#include "server/handlers.h"

#include <atomic>
#include <deque>

namespace Server {

// The least of a game server that lets the client run. It listens on 127.0.0.1 and works on a thread of its own from
// its construction until its destruction. Its methods are for other threads, and return when they have taken effect.
class StandInServer final : private Network::Listener {
public:
    struct Options {
        // 0 picks a free one.
        int port = 0;
        std::filesystem::path dataFolder;
        std::string environment = "local";
        std::chrono::milliseconds keepAliveInterval = std::chrono::seconds(5);
    };

    // What clients send, raised on the server's thread once it has been handled. Upgrades count as requests.
    Signal<const Request&> OnRequestSeen;
    Signal<const Zarn::Message&> OnMessageSeen;

    // Throws when the port, the folder or the sheets cannot be had.
    explicit StandInServer(const Options& options);
    ~StandInServer();

    int Port() const { return m_network->Port(); }
    const std::string& Url() const { return m_world.Url; }

    // These run on the server's thread, and what they change of a player is saved.
    void WithWorld(const std::function<void(World&)>& work);
    void ForEachSession(const std::function<void(Session&)>& work);

    // These act on every open connection.
    void Push(const Zarn::Message& message);
    void PushFrame(const std::string& frame);
    void Drop();
    int ConnectionCount();

    // Sends every new connection away with this message, or none any more.
    void Refuse(std::optional<Zarn::Protocol::ConnectionClosed> refusal);
    // Queues a response that takes the place of one request's own.
    void AnswerNextRequest(Response response);
    // A stalled server keeps its lines open, but ignores what arrives and sends no keep-alives.
    void SetStalled(bool stalled);
    // How many frames a stall has ignored. A frame is ignored, or handled, only once the server reads it, which may be
    // after the stall that it was sent in has ended.
    int64_t IgnoredFrames() const { return m_ignoredFrames; }

private:
    std::optional<Response> OnRequest(const Request& request) override;
    void OnOpen(Socket& socket, const Request& upgrade) override;
    void OnFrame(Socket& socket, std::string_view frame) override;
    void OnClose(Socket& socket) override;
    void OnTick() override;

    Response Answer(const Request& request);
    // Runs `work` in one transaction, with the players' changes; a throw rolls back both, and is passed on.
    void Transact(const std::function<void()>& work);
    void Admit(Socket& socket, const Request& upgrade);

    std::unique_ptr<Network> m_network;
    Handlers m_handlers;
    std::unique_ptr<Database> m_database;
    World m_world;
    std::map<Socket*, Session> m_sessions;
    std::optional<Zarn::Protocol::ConnectionClosed> m_refusal;
    std::deque<Response> m_queuedResponses;
    int64_t m_ticksPerKeepAlive = 1;
    int64_t m_ticks = 0;
    bool m_stalled = false;
    std::atomic<int64_t> m_ignoredFrames = 0;
};

} // namespace Server
