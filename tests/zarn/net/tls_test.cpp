/*
 * Tests that HTTPS and secure WebSocket clients check both the issuer and the host name of a
 * certificate. TlsProxy accepts TLS on a port of its own, decrypts, and passes the bytes to the
 * plain test server and back. Its certificate goes to a file, which the test names as trusted or
 * not through the environment before it opens a connection of each kind.
 */
#include "platform/crypto/openssl_handle.h"
#include "platform/net/web_socket_client.h"
#include "zarn/net/net_test.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

namespace Zarn {
namespace {

// Puts TLS, with a self-signed certificate for "localhost", in front of a port. It serves one client at a time.
class TlsProxy {
public:
    TlsProxy(int targetPort, const std::filesystem::path& certificatePath) : m_targetPort(targetPort) {
        // Writing to a socket that the other side has closed would otherwise end the whole
        // process; now the write fails and the loop in Serve stops.
        std::signal(SIGPIPE, SIG_IGN);
        MakeCertificate(certificatePath);
        // Port 0 lets the system pick a free one, which getsockname reads back below.
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_listener, 4);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // Started last, since the thread uses the listener and the TLS context from its first
        // client on.
        m_thread = std::thread([this] {
            for (int client; (client = accept(m_listener, nullptr, nullptr)) >= 0; close(client)) {
                Serve(client);
            }
        });
    }

    ~TlsProxy() {
        // Makes the waiting accept fail, which ends the thread's loop. The descriptor is closed
        // only after the join, so the thread cannot use a number that has been given out again.
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }

    int Port() const { return m_port; }

private:
    static sockaddr_in Loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

    void MakeCertificate(const std::filesystem::path& path) {
        const OpenSslHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
        const OpenSslHandle<X509, X509_free> certificate(X509_new());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, BytesOf("localhost"), -1, -1, 0);
        // Issuer and subject are the same, which makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        // Valid from a minute ago, for an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the name, dates and key, so it comes after all of them.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        // The context takes its own references, so the local handles may release theirs.
        SSL_CTX_use_certificate(m_context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(m_context.get(), key.get());
        // The temporary handle closes the file at the end of this statement, so it is complete
        // before a client reads it.
        PEM_write_bio_X509(OpenSslHandle<BIO, BIO_free>(BIO_new_file(path.c_str(), "w")).get(), certificate.get());
    }

    void Serve(int client) {
        const OpenSslHandle<SSL, SSL_free> tls(SSL_new(m_context.get()));
        SSL_set_fd(tls.get(), client);
        // Fails when the client rejects the certificate during the handshake; the accept loop then
        // closes the socket.
        if (SSL_accept(tls.get()) != 1) {
            return;
        }
        const int target = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(m_targetPort);
        bool open = connect(target, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        pollfd ends[] = {{client, POLLIN}, {target, POLLIN}};
        // As large as the biggest TLS record, so one SSL_read empties it. A rest kept inside
        // OpenSSL would not wake poll.
        char buffer[16384];
        while (open && poll(ends, 2, -1) > 0) {
            // Errors and hang-ups land here too; the read then returns no data and the loop ends.
            if (ends[0].revents) {
                const int size = SSL_read(tls.get(), buffer, sizeof(buffer));
                open = size > 0 && write(target, buffer, size) == size;
            } else {
                const int size = read(target, buffer, sizeof(buffer));
                open = size > 0 && SSL_write(tls.get(), buffer, size) == size;
            }
        }
        SSL_shutdown(tls.get());
        close(target);
    }

    const OpenSslHandle<SSL_CTX, SSL_CTX_free> m_context{SSL_CTX_new(TLS_server_method())};
    const int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    const int m_targetPort;
    int m_port = 0;
    std::thread m_thread;
};

using TlsTest = NetTest;

TEST_F(TlsTest, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    const auto certificate = m_serverFolder.Path() / "certificate.pem";
    const TlsProxy proxy(m_server->Port(), certificate);
    // The second case trusts the certificate but reaches the same proxy under a host name it was
    // not issued for.
    const struct {
        bool trusted;
        const char* host;
        bool accepted;
    } cases[] = {{false, "localhost", false}, {true, "127.0.0.1", false}, {true, "localhost", true}};

    for (const auto& [trusted, host, accepted] : cases) {
        SCOPED_TRACE(fmt::format("{}, trusted: {}", host, trusted));
        // OpenSSL takes its default trusted certificates from this variable, so it has to be set
        // before a client is created.
        trusted ? setenv("SSL_CERT_FILE", certificate.c_str(), 1) : unsetenv("SSL_CERT_FILE");

        HttpTransfer transfer({.url = fmt::format("https://{}:{}/env/x", host, proxy.Port())});
        Await([&] { return transfer.Poll(); });
        // Status 0 means that no HTTP answer came at all.
        EXPECT_EQ(transfer.Response().Status, accepted ? 200 : 0) << transfer.Response().TransportError;

        using State = WebSocketClient::State;
        // Declared before the socket, whose callback writes to it, and so destroyed after it.
        std::string frame;
        const WebSocketClient socket({.url = fmt::format("wss://{}:{}/ws", host, proxy.Port()),
                                      .timeout = std::chrono::seconds(15),
                                      .onMessage = [&](std::string_view received) { frame = received; }});
        // The states past Open are the final ones, so this waits for either outcome.
        Await([&] { return socket.GetState() > State::Open; });
        EXPECT_EQ(socket.GetState(), accepted ? State::Ended : State::OpeningFailed);
        EXPECT_EQ(frame, accepted ? "\xFF\x01\x08\x03" : "");
    }
    unsetenv("SSL_CERT_FILE");
}

} // namespace
} // namespace Zarn
