/*
 * Base fixture for the network tests: it starts a client with a fixed set of services and one
 * empty scene, and records connection events as strings. A derived fixture adds services in its
 * constructor, a test boots, and ExpectEvents then compares and empties the record.
 */
#pragma once

#include "base/enum.h"
#include "content/content.h"
#include "engine/scene/scenes.h"
#include "support/client_test.h"
#include "zarn/core/bootstrap.h"
#include "zarn/core/host/lifecycle.h"
#include "zarn/debug/debug_connection_listener.h"
#include "zarn/net/base_account.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/rest_client.h"

namespace Zarn {

// Runs the network services alone, so that no screen reacts to what a test does to them.
class NetTest : public ClientTest {
protected:
    using ReasonCode = Protocol::ConnectionClosed::ReasonCode;

    NetTest() {
        Connection::OnConnecting.Subscribe(&m_listener, [this] { m_events.push_back("Connecting"); });
        Connection::OnConnection.Subscribe(&m_listener, [this] { m_events.push_back("Connected"); });
        Connection::OnDisconnection.Subscribe(&m_listener, [this](const Protocol::ConnectionClosed& message) {
            // A disconnection is recorded under the name of its reason, for example "Error".
            m_events.push_back(std::string(EnumName(message.Reason)));
        });
    }

    void StartClient() override {
        InstallContent();
        Scenes::Reset();
        // The only scene after the reset, and so the one that Load(0) finds.
        Scenes::Register("Empty", [](Object&) {});
        BootstrapConfig config;
        config.Entries = Entries<Lifecycle, EnvSelector, RestClient, BaseAccount, Connection, InitGameData,
                                 DebugConnectionListener>();
        config.Entries.insert(config.Entries.end(), m_moreServices.begin(), m_moreServices.end());
        // The configuration has to be installed before the bootstrap runs on the next line.
        BootstrapConfig::Install(std::move(config));
        Bootstrap::OnBeforeSceneLoad();
        Scenes::Load(0);
    }

    void BootAndForgetEvents() {
        Boot();
        m_events.clear();
        m_requests.Clear();
    }

    // Waits for these connection events, which must be all that there were since the last call.
    void ExpectEvents(const std::vector<std::string>& expected,
                      std::source_location where = std::source_location::current()) {
        Await([&] { return m_events.size() >= expected.size(); }, where);
        if (Connection::IsConnected()) {
            Sync();
        }
        // Gives surplus events time to show up: if "Error" follows an expected "Connecting" and
        // "Connected", the comparison fails.
        Step(5);
        EXPECT_EQ(std::exchange(m_events, {}), expected) << "at line " << where.line();
    }

    std::vector<std::string> m_events;
    // Read by StartClient, so additions count from the next start on.
    std::vector<BootstrapConfig::Entry> m_moreServices;

private:
    template <class... T>
    static std::vector<BootstrapConfig::Entry> Entries() {
        return {&BootstrapConfig::Add<T>...};
    }
};

} // namespace Zarn
