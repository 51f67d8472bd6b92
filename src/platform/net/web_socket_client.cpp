/*
 * Keeps one WebSocket connection on a thread of its own, as coroutines on Boost.Asio and Beast.
 * Run opens the connection, with TLS for a secure address, and Converse then runs a receiving and
 * a sending loop side by side until both end. Send and Close post their work to that thread, so
 * the queue and m_closing need no lock; only the state is atomic. One timer serves both limits:
 * its first expiry starts an orderly close, a further one cuts the socket.
 */
#include "platform/net/web_socket_client.h"

#include "base/log.h"
#include "platform/net/web_socket_url.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <thread>

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr auto ClosingTimeout = std::chrono::seconds(1);
constexpr size_t MaxMessageSize = 64 << 20;

// The library's own text goes on to name its source file and function.
std::string ReasonOf(const std::exception& error) {
    const auto* failure = dynamic_cast<const boost::system::system_error*>(&error);
    return failure ? failure->code().message() : error.what();
}

void ExpectHost(SSL* tls, const std::string& host) {
    // An address is checked against the certificate too, but it must not be sent as the server's name.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str())) {
        return;
    }
    // The first call sets the name that the certificate must match, the second the name sent in
    // the handshake (SNI).
    if (!SSL_set1_host(tls, host.c_str()) || !SSL_set_tlsext_host_name(tls, host.c_str())) {
        throw std::runtime_error("not a host name");
    }
}

} // namespace

// Apart from the public methods, everything here runs on the socket's thread.
class WebSocketClient::Worker {
public:
    explicit Worker(Options options) : m_options(std::move(options)) {
        // Spawned before the thread starts, since run() returns at once when it has no work.
        asio::co_spawn(m_io, Run(), asio::detached);
        m_thread = std::jthread([this] { m_io.run(); });
    }

    // Close merely asks; the waiting happens when m_thread is joined. Until then onMessage may
    // still be called, and the client must not be destroyed from inside it, as the thread would
    // have to join itself.
    ~Worker() { Close(); }

    State GetState() const { return m_state; }

    void Send(std::string message) {
        // Messages sent before the connection is open, or after it has ended, are dropped without
        // notice.
        if (m_state != State::Open) {
            return;
        }
        asio::post(m_io, [this, message = std::move(message)]() mutable {
            // Checked again here, because closing may have begun between the caller's test and
            // this handler.
            if (!m_closing) {
                m_outgoing.push_back(std::move(message));
                m_wakeSender.cancel();
            }
        });
    }

    void Close() {
        asio::post(m_io, [this] { BeginClosing(); });
    }

private:
    awaitable<void> Run() {
        try {
            // One deadline spans lookup, connection, TLS and the WebSocket handshake together.
            SetDeadline(m_options.timeout);
            co_await Open();
        } catch (const std::exception& error) {
            // Once closing has begun, an error is the expected result of Abort and not worth a
            // warning.
            if (!m_closing) {
                Log::Warning("Could not open {}: {}", m_options.url, ReasonOf(error));
            }
        }
        // Whatever ended the conversation, this stops the timer and closes the socket, so that
        // run() is left without work and the thread can finish.
        m_closing = true;
        m_deadline.cancel();
        Abort();
        // The state became Open only if the handshake succeeded, which tells the two endings
        // apart. It is set last: whoever sees it can rely on onMessage not being called again.
        m_state = m_state == State::Open ? State::Ended : State::OpeningFailed;
    }

    awaitable<void> Open() {
        const auto url = WebSocketUrl::Parse(m_options.url);
        if (!url) {
            throw std::runtime_error("not a WebSocket address");
        }
        const auto endpoints = co_await m_resolver.async_resolve(url->Host, url->Port, use_awaitable);
        // A lookup that had already completed is not undone by cancel. Without this test,
        // async_connect would reopen the socket that Abort closed.
        if (m_closing) {
            co_return;
        }
        co_await asio::async_connect(m_tcp, endpoints, use_awaitable);
        m_tcp.set_option(tcp::no_delay(true));

        if (!url->Secure) {
            websocket::stream<tcp::socket&, false> stream(m_tcp);
            co_await Converse(stream, *url);
            co_return;
        }
        asio::ssl::context tls(asio::ssl::context::tls_client);
        tls.set_default_verify_paths();
        tls.set_verify_mode(asio::ssl::verify_peer);
        websocket::stream<asio::ssl::stream<tcp::socket&>, false> stream(m_tcp, tls);
        // Must precede the handshake, which sends the name and checks the certificate.
        ExpectHost(stream.next_layer().native_handle(), url->Host);
        co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
        co_await Converse(stream, *url);
    }

    template <class Stream>
    awaitable<void> Converse(Stream& stream, WebSocketUrl url) {
        using namespace asio::experimental::awaitable_operators;

        stream.binary(true);
        stream.auto_fragment(false);
        // A longer message makes the read fail, which ends the connection.
        stream.read_message_max(MaxMessageSize);
        stream.control_callback([this](websocket::frame_type type, auto) { OnControlFrame(type); });
        stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : m_options.headers) {
                request.set(name, value);
            }
        }));
        co_await stream.async_handshake(url.Authority, url.Target, use_awaitable);

        // Set before the loops start, because BeginClosing cuts the socket straight away while the
        // state is still Opening.
        m_state = State::Open;
        NoteSignOfLife();
        // Waits for both loops. Each calls BeginClosing as it ends, which wakes an idle sender; a
        // receiver still waiting is ended by the close or, at the latest, by the deadline.
        co_await (ReceiveMessages(stream) && SendMessages(stream));
    }

    template <class Stream>
    awaitable<void> ReceiveMessages(Stream& stream) {
        boost::beast::flat_buffer buffer;
        error_code error;
        while (true) {
            // Reads piece by piece, so a long message that is still arriving keeps extending the
            // deadline. The pieces gather in the buffer until the message is done.
            co_await stream.async_read_some(buffer, 0, asio::redirect_error(use_awaitable, error));
            NoteSignOfLife();
            if (error || (stream.is_message_done() && !Deliver(buffer))) {
                break;
            }
        }
        BeginClosing();
    }

    bool Deliver(boost::beast::flat_buffer& buffer) {
        try {
            m_options.onMessage({static_cast<const char*>(buffer.data().data()), buffer.size()});
        } catch (...) {
            // An exception from the callback is logged and ends the connection instead of escaping
            // into the coroutine.
            Log::Exception(std::current_exception());
            return false;
        }
        buffer.clear();
        return true;
    }

    template <class Stream>
    awaitable<void> SendMessages(Stream& stream) {
        error_code error;
        // Closing does not discard the queue: with two messages waiting when Close is called, both
        // are written before the close frame, provided the closing deadline allows it.
        while (!error && !(m_closing && m_outgoing.empty())) {
            if (m_outgoing.empty()) {
                error_code woken;
                // This timer is set to the end of time, so the wait ends by cancel, and the
                // resulting error means no more than "look again". No wake-up is lost, as no other
                // handler runs between the test of the queue and the wait.
                co_await m_wakeSender.async_wait(asio::redirect_error(use_awaitable, woken));
                continue;
            }
            co_await stream.async_write(asio::buffer(m_outgoing.front()), asio::redirect_error(use_awaitable, error));
            // Removed after the write, which refers to the string without copying it. Messages
            // appended meanwhile do not move the front of a deque.
            m_outgoing.pop_front();
        }
        // After a failed write the receiver still gets to read what the peer said last.
        BeginClosing();
        if (!error && stream.is_open()) {
            co_await stream.async_close(websocket::close_code::normal, asio::redirect_error(use_awaitable, error));
        }
    }

    // Pings and pongs count as life, so a peer with nothing to say is not timed out while they
    // arrive.
    void OnControlFrame(websocket::frame_type type) {
        if (type == websocket::frame_type::close) {
            BeginClosing();
        } else {
            NoteSignOfLife();
        }
    }

    void NoteSignOfLife() {
        // While closing, traffic must not extend the deadline, or a talkative peer could hold the
        // connection open.
        if (!m_closing) {
            SetDeadline(m_options.timeout);
        }
    }

    void SetDeadline(std::chrono::milliseconds delay) {
        m_deadline.expires_after(delay);
        m_deadline.async_wait([this](error_code error) {
            // Setting a new expiry cancels the pending wait, but a handler already queued still
            // arrives without an error. The expiry then lies in the future, which marks that
            // handler as outdated.
            if (!error && m_deadline.expiry() <= std::chrono::steady_clock::now()) {
                // BeginClosing sets a fresh deadline of one second, and if that passes too, Abort
                // follows.
                m_closing ? Abort() : BeginClosing();
            }
        });
    }

    void BeginClosing() {
        // Several paths lead here, and only the first call acts, so the closing deadline is not
        // restarted.
        if (std::exchange(m_closing, true)) {
            return;
        }
        m_wakeSender.cancel();
        SetDeadline(ClosingTimeout);
        // Before the handshake is complete there is no WebSocket to close in an orderly way.
        if (m_state == State::Opening) {
            Abort();
        }
    }

    void Abort() {
        error_code ignored;
        // Pending operations then complete with errors, which is how the coroutines come to an
        // end.
        m_resolver.cancel();
        m_tcp.close(ignored);
    }

    const Options m_options;
    std::atomic<State> m_state = State::Opening;
    // Declared before the objects built on it, so that it is destroyed after them.
    asio::io_context m_io;
    tcp::resolver m_resolver{m_io};
    tcp::socket m_tcp{m_io};
    asio::steady_timer m_deadline{m_io};
    asio::steady_timer m_wakeSender{m_io, std::chrono::steady_clock::time_point::max()};
    std::deque<std::string> m_outgoing;
    bool m_closing = false;
    // Last, so that it is joined before anything that it uses is destroyed.
    std::jthread m_thread;
};

WebSocketClient::WebSocketClient(Options options) : m_worker(std::make_unique<Worker>(std::move(options))) {}

// Defined here, where Worker is a complete type, as unique_ptr needs to delete it.
WebSocketClient::~WebSocketClient() = default;

WebSocketClient::State WebSocketClient::GetState() const {
    return m_worker->GetState();
}

void WebSocketClient::Send(std::string message) {
    m_worker->Send(std::move(message));
}

void WebSocketClient::Close() {
    m_worker->Close();
}
