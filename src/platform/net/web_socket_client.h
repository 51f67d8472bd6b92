#pragma once

#include "platform/net/http_headers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// One client WebSocket (ws, or wss with certificate and host name verified), worked by a thread of its own.
// Every method may be called from any thread.
class WebSocketClient {
public:
    enum class State { Opening, Open, OpeningFailed, Ended };

    struct Options {
        std::string url;
        HttpHeaders headers;
        // Limits the opening, and afterwards the silence between two received frames.
        std::chrono::milliseconds timeout{};
        // Called on the socket's thread. What it throws is logged and ends the socket.
        std::function<void(std::string_view)> onMessage;
    };

    explicit WebSocketClient(Options options);
    // Closes and waits for the thread, which a silent peer can hold up for a second.
    ~WebSocketClient();

    // Once this is past `Open`, `onMessage` has been called for the last time.
    State GetState() const;
    // Queues one binary message. It is lost unless the socket is open.
    void Send(std::string message);
    // Writes what is queued, then closes with status 1000. An opening in progress is given up.
    void Close();

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};
