#pragma once

#include "platform/net/http_headers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Server {

struct Request {
    std::string Method;
    std::string Path;
    HttpHeaders Headers;
    std::string Body;

    // Empty when it is absent.
    std::string Header(std::string_view name) const;
};

struct Response {
    int status = 200;
    HttpHeaders headers;
    std::string body;
};

// One accepted WebSocket. Nothing is written before the call that sent it has returned to the network.
class Socket {
public:
    virtual void Send(std::string frame) = 0;
    // Writes what was sent, then closes in good order.
    virtual void Close() = 0;
    // Cuts the line without a word.
    virtual void Drop() = 0;

protected:
    ~Socket() = default;
};

// HTTP and WebSockets on 127.0.0.1, worked by one thread of its own. Destroying it cuts every line.
class Network {
public:
    // Called on the network's thread.
    class Listener {
    public:
        // Without a response, the client is left waiting.
        virtual std::optional<Response> OnRequest(const Request& request) = 0;
        // The socket may be used until OnClose.
        virtual void OnOpen(Socket& socket, const Request& upgrade) = 0;
        virtual void OnFrame(Socket& socket, std::string_view frame) = 0;
        virtual void OnClose(Socket& socket) = 0;
        virtual void OnTick() = 0;

    protected:
        ~Listener() = default;
    };

    // Port 0 picks a free one. Throws when the port cannot be had.
    explicit Network(int port);
    ~Network();

    int Port() const;
    void Start(Listener& listener, std::chrono::milliseconds tickInterval);
    // Runs `work` on the network's thread, waits for it, and throws what it threw.
    void Invoke(const std::function<void()>& work);

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};

} // namespace Server
