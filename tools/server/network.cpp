/*
 * Serves HTTP requests and WebSockets on the loopback address and passes them to a Listener.
 * Network forwards to a Worker, whose single thread runs all coroutines, so listener calls never
 * overlap and the sockets need no locks. Each accepted connection gets its own Serve coroutine,
 * which answers one request or becomes an OpenSocket with a receiving and a sending loop. Other
 * threads reach this state through Invoke.
 */
#include "server/network.h"

#include "base/log.h"
#include "base/strings.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/packaged_task.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <future>
#include <thread>

namespace Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;
using WireRequest = beast::http::request<beast::http::string_body>;

Request ToRequest(const WireRequest& wire) {
    Request request{.Method = wire.method_string(), .Path = wire.target(), .Body = wire.body()};
    for (const auto& field : wire) {
        request.Headers.emplace_back(field.name_string(), field.value());
    }
    return request;
}

// Takes the response by value so that it lives in the coroutine while the write is suspended.
awaitable<void> Write(tcp::socket& line, Response response) {
    beast::http::response<beast::http::string_body> wire;
    wire.result(response.status);
    for (const auto& [name, value] : response.headers) {
        wire.set(name, value);
    }
    wire.body() = std::move(response.body);
    wire.keep_alive(false);
    // Sets the content length from the body, so the body must be in place before.
    wire.prepare_payload();
    co_await beast::http::async_write(line, wire, use_awaitable);
}

// Send only queues a frame, and SendFrames alone writes, since the stream allows one write at a
// time. The queue has no lock: Send, Close and Drop belong on the network thread.
class OpenSocket final : public Socket {
public:
    explicit OpenSocket(tcp::socket& line) : m_stream(line) {}

    awaitable<void> Run(WireRequest upgrade, Network::Listener& listener) {
        using namespace asio::experimental::awaitable_operators;

        m_stream.binary(true);
        co_await m_stream.async_accept(upgrade, use_awaitable);
        Log::Guard([&] { listener.OnOpen(*this, ToRequest(upgrade)); });
        // Ends when both loops have ended. Frames queued during OnOpen wait in the queue until the
        // sender starts here.
        co_await (ReceiveFrames(listener) && SendFrames());
        listener.OnClose(*this);
    }

    void Send(std::string frame) override {
        if (!m_closing) {
            m_outgoing.push_back(std::move(frame));
            m_wakeSender.cancel();
        }
    }

    // Frames already queued are still sent, but new ones are ignored and incoming ones discarded.
    void Close() override {
        m_closing = true;
        m_wakeSender.cancel();
    }

    // Cuts the connection without a closing handshake; the pending read then fails, which ends
    // both loops.
    void Drop() override {
        error_code ignored;
        m_stream.next_layer().close(ignored);
    }

private:
    awaitable<void> ReceiveFrames(Network::Listener& listener) {
        for (error_code error; !error;) {
            beast::flat_buffer buffer;
            co_await m_stream.async_read(buffer, asio::redirect_error(use_awaitable, error));
            if (!error && !m_closing) {
                Log::Guard([&] { listener.OnFrame(*this, beast::buffers_to_string(buffer.data())); });
            }
        }
        // A failed read includes the peer's closing. The sender may be asleep and has to be woken
        // to finish.
        Close();
    }

    awaitable<void> SendFrames() {
        error_code ignored;
        auto quietly = asio::redirect_error(use_awaitable, ignored);
        while (!m_closing || !m_outgoing.empty()) {
            if (m_outgoing.empty()) {
                // The timer never expires by itself; it is a signal that Send and Close raise by
                // cancelling it.
                co_await m_wakeSender.async_wait(quietly);
            } else {
                co_await m_stream.async_write(asio::buffer(m_outgoing.front()), quietly);
                // Removed only after the write, which reads from the string in place. Frames
                // appended meanwhile do not move it.
                m_outgoing.pop_front();
            }
        }
        if (m_stream.is_open()) {
            co_await m_stream.async_close(beast::websocket::close_code::normal, quietly);
        }
    }

    beast::websocket::stream<tcp::socket&, false> m_stream;
    // Declared after the stream, whose executor it takes on construction.
    asio::steady_timer m_wakeSender{m_stream.get_executor(), std::chrono::steady_clock::time_point::max()};
    std::deque<std::string> m_outgoing;
    bool m_closing = false;
};

// Serves one request or one WebSocket. Whatever fails, the line is simply closed.
awaitable<void> Serve(tcp::socket line, Network::Listener& listener) {
    line.set_option(tcp::no_delay(true));
    beast::flat_buffer buffer;
    WireRequest request;
    co_await beast::http::async_read(line, buffer, request, use_awaitable);

    if (request.target() == "/ws" && beast::websocket::is_upgrade(request)) {
        OpenSocket socket(line);
        co_await socket.Run(std::move(request), listener);
    } else if (auto response = listener.OnRequest(ToRequest(request))) {
        co_await Write(line, std::move(*response));
    } else {
        // Without a response the line stays open and silent until the client sends more or hangs
        // up.
        co_await line.async_wait(tcp::socket::wait_read, use_awaitable);
    }
}

} // namespace

// The first match wins, and a missing header reads the same as an empty one.
std::string Request::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Headers, [name](const auto& header) { return Strings::EqualsIgnoringCase(header.first, name); });
    return found == Headers.end() ? "" : found->second;
}

class Network::Worker {
public:
    explicit Worker(int port) {
        try {
            m_acceptor = {m_io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}};
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, error.code().message()));
        }
        // Asked of the acceptor, because port 0 lets the system choose a free one.
        m_port = m_acceptor.local_endpoint().port();
    }

    // Stopping makes run() return, so that joining the thread can succeed.
    ~Worker() { m_io.stop(); }

    int Port() const { return m_port; }

    void Start(Listener& listener, std::chrono::milliseconds tickInterval) {
        // Both coroutines are spawned before the thread starts, as run() returns at once without
        // work. They hold the listener by reference, so it must outlive the worker.
        asio::co_spawn(m_io, Accept(listener), asio::detached);
        asio::co_spawn(m_io, Tick(listener, tickInterval), asio::detached);
        m_thread = std::jthread([this] { m_io.run(); });
    }

    // Blocks until the work has run on the network thread and rethrows its exception. Called from
    // that thread, it would wait for itself.
    void Invoke(const std::function<void()>& work) { asio::post(m_io, std::packaged_task<void()>(work)).get(); }

private:
    awaitable<void> Accept(Listener& listener) {
        while (true) {
            error_code error;
            tcp::socket line = co_await m_acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (!error) {
                asio::co_spawn(m_io, Serve(std::move(line), listener), asio::detached);
            }
        }
    }

    awaitable<void> Tick(Listener& listener, std::chrono::milliseconds interval) {
        asio::steady_timer timer(m_io);
        while (true) {
            // Counted from the end of the last tick: a 100 ms interval with 20 ms of work ticks
            // every 120 ms.
            timer.expires_after(interval);
            co_await timer.async_wait(use_awaitable);
            Log::Guard([&] { listener.OnTick(); });
        }
    }

    asio::io_context m_io;
    tcp::acceptor m_acceptor{m_io};
    int m_port = 0;
    // Last, so that it is joined before anything that it uses is destroyed.
    std::jthread m_thread;
};

Network::Network(int port) : m_worker(std::make_unique<Worker>(port)) {}

// Defined here because the unique_ptr needs the complete Worker to delete it.
Network::~Network() = default;

int Network::Port() const {
    return m_worker->Port();
}

void Network::Start(Listener& listener, std::chrono::milliseconds tickInterval) {
    m_worker->Start(listener, tickInterval);
}

void Network::Invoke(const std::function<void()>& work) {
    m_worker->Invoke(work);
}

} // namespace Server
