#pragma once

#include "server/stand_in_server.h"
#include "support/engine_test.h"
#include "support/recording.h"
#include "zarn/net/connection.h"

#include <source_location>

// A test of the real client against a stand-in server of its own, over real sockets. The server is running from the
// start; the client runs from Boot or StartClient. A wait that times out throws, which fails the test.
class ClientTest : public EngineTest {
protected:
    ClientTest();
    ~ClientTest() override;

    // Gives the device an account if it has none, starts the client and steps until its start-up is complete.
    void Boot();
    // Ends the client as quitting does, and boots it again on the same data.
    void Reboot();
    // Starts the game without stepping or making an account.
    virtual void StartClient();
    // Makes a player on the server and stores their account on the device, as an earlier run would have.
    void GiveAccount();

    // On the same port and with the same players as before.
    void StartServer();
    void StopServer() { m_server.reset(); }
    // Reads or changes the saved record of the device's player, on the server's thread.
    void WithPlayer(const std::function<void(Server::Player&)>& work);

    // Has the server send a message, and steps until the client has handled it.
    void Push(const Zarn::Message& message);
    // Steps until the server has handled all that was sent so far.
    void AwaitArrival();
    // Ends a stall once the server has read, and so ignored, all that the client sent during it; what is still on its
    // way would otherwise be handled after the stall.
    void EndStall();
    // Likewise, and until the client has handled the answers.
    void Sync();
    static void Await(const std::function<bool()>& condition,
                      std::source_location where = std::source_location::current());
    static bool IsStarted();

    // The messages of one type that the client has sent, received, or got through to the server.
    template <class T>
    std::vector<T> Sent() const {
        return OfType<T>(m_sent);
    }
    template <class T>
    std::vector<T> Received() const {
        return OfType<T>(m_received);
    }
    template <class T>
    std::vector<T> Arrived() const {
        return OfType<T>(m_arrived);
    }
    // The HTTP requests for a path; "/ws" gives the sockets that were opened.
    std::vector<Server::Request> Requests(std::string_view path) const;

    Recording<Zarn::Message> m_sent;
    Recording<Zarn::Message> m_received;
    Recording<Zarn::Message> m_arrived;
    Recording<Server::Request> m_requests;
    // An owner for the test's own subscriptions and listeners.
    Tracked m_listener;
    Files::TemporaryFolder m_serverFolder;
    Server::StandInServer::Options m_serverOptions;
    std::unique_ptr<Server::StandInServer> m_server;

private:
    template <class T>
    static std::vector<T> OfType(const Recording<Zarn::Message>& messages) {
        std::vector<T> found;
        for (const Zarn::Message& message : messages.Items()) {
            if (const T* match = message.As<T>()) {
                found.push_back(*match);
            }
        }
        return found;
    }
};
