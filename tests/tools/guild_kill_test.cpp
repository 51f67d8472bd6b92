/*
 * Kills a server process with SIGKILL at random but repeatable points while a client keeps
 * changing a guild message and a setting, then checks after each restart that no answered change
 * is gone. The guild is founded on the fixture's own server, which is stopped so that a child
 * process can take over the same port and data folder. Both kinds of change carry a rising number,
 * so comparing the stored number with the last answered and last sent ones is enough to judge the
 * state.
 */
#include "game/data/game_tables.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/social/guilds.h"
#include "protocol/guilds.h"
#include "server/rules/belongings.h"
#include "support/client_test.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/protocol/instance.h"
#include "zarn/protocol/settings.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace Wire = Protocol::Guilds;
using Zarn::Connection;

constexpr int SettingID = 900;

// The stand-in as a process of its own, so that it can be killed as a machine would kill it.
class ServerProcess {
public:
    ServerProcess(int port, const std::filesystem::path& folder) {
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        const std::string portText = std::to_string(port);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execl(PELLMOOR_SERVER, PELLMOOR_SERVER, "--port", portText.c_str(), "--data", folder.c_str(), nullptr);
            // Reached only if execl fails. _exit skips the exit handlers and stream buffers that
            // the child copied from the test process.
            _exit(127);
        }
        // The parent's copy of the write end must go, or the read below would never see the end of
        // the pipe if the child dies early.
        close(output[1]);
        // It says so once it listens.
        char byte = 0;
        while (read(output[0], &byte, 1) == 1 && byte != '\n') {
        }
        close(output[0]);
    }
    ~ServerProcess() {
        // SIGKILL cannot be caught, so no shutdown code runs. waitpid returns once the process has
        // ended, before a successor uses its port and folder.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = 0;
};

class GuildKillTest : public ClientTest {
protected:
    size_t Joins() const { return Received<Zarn::Protocol::InstanceJoined>().size(); }

    std::optional<std::string> GuildMessage() const {
        const auto guild = Guilds::Instance->Guild();
        return guild && guild->Settings ? guild->Settings->Message : std::nullopt;
    }

    // Looks only at the newest Settings message, and at least one must have arrived. An absent ID
    // reads as 0, which is also where the test's counter starts.
    int64_t StoredSetting() const {
        const auto received = Received<Zarn::Protocol::Settings>();
        for (const auto& [id, value] : received.back().Values) {
            if (id == SettingID) {
                return value;
            }
        }
        return 0;
    }
};

TEST_F(GuildKillTest, AServerKilledAtRandomMomentsLosesNoChangeItHasAnswered) {
    Boot();
    WithPlayer([](Server::Player& player) { player.Rating = 100; });
    m_server->WithWorld([&](Server::World& world) {
        const GameTables& tables = world.Sheets.Tables();
        world.Players.ForEach([&](Server::Player& player) {
            if (!player.IsBot) {
                Server::Belongings(tables, player).Give(*tables.WellKnown[CurrencyItemRow::Gold], 500);
            }
        });
    });
    Connection::Send(
        Wire::CreateGuild{.Settings = MakeShared<Wire::Settings>(Wire::Settings{
                              .Name = "Kept Safe", .IconID = 1, .IconColorID = 1, .BackgroundColorID = 1})});
    Sync();
    ASSERT_TRUE(Guilds::Instance->Guild());

    const int port = m_serverOptions.port;
    StopServer();
    auto server = std::make_unique<ServerProcess>(port, m_serverFolder.Path());
    size_t joins = Joins();
    Await([&] { return Joins() > joins; });

    // Reproducible, so that a failure can be replayed.
    Zarn::Xoshiro128 dice(1234);
    int guildSent = 0, guildAnswered = 0, settingSent = 0, settingAnswered = 0, kills = 0;
    for (int action = 1; action <= 200; ++action) {
        const bool onGuild = action % 2 == 0;
        if (onGuild) {
            // Starts from a copy of the client's current settings, so that the update changes
            // nothing but the message.
            auto settings = MakeShared<Wire::Settings>(*Guilds::Instance->Guild()->Settings);
            settings->Message = std::to_string(++guildSent);
            Connection::Send(Wire::UpdateSettings{.Settings = settings});
        } else {
            Connection::Send(Zarn::Protocol::SetSetting{.ID = SettingID, .Value = ++settingSent});
            Connection::Send(Zarn::Protocol::GetSettings{});
        }
        // Now and then the server dies with the request in flight; otherwise the answer is awaited.
        if (dice.Range(0, 12) != 0) {
            if (onGuild) {
                Await([&] { return GuildMessage() == std::to_string(guildSent); });
                guildAnswered = guildSent;
            } else {
                Await([&] { return StoredSetting() == settingSent; });
                settingAnswered = settingSent;
            }
            // Even an answered change is sometimes followed by a kill, which covers the moment
            // just after the answer.
            if (dice.Range(0, 10) != 0) {
                continue;
            }
        }
        ++kills;
        joins = Joins();
        // The old process must end first: assigning directly would start the new one while the old
        // one still held the port.
        server.reset();
        server = std::make_unique<ServerProcess>(port, m_serverFolder.Path());
        Await([&] { return Joins() > joins && Guilds::Instance->Guild(); });

        // What was answered is there; what was in flight may or may not be.
        const int storedGuild = std::stoi(GuildMessage().value_or("0"));
        const auto storedSetting = static_cast<int>(StoredSetting());
        // With message 6 answered and 7 in flight, 6 and 7 both pass; 5 would be a lost change and
        // 8 one that was never sent.
        ASSERT_GE(storedGuild, guildAnswered) << "after action " << action;
        ASSERT_LE(storedGuild, guildSent);
        ASSERT_GE(storedSetting, settingAnswered) << "after action " << action;
        ASSERT_LE(storedSetting, settingSent);
        // Counting goes on from what was stored. If 7 was lost, the next update sends 7 again and
        // both bounds stay exact.
        guildSent = guildAnswered = storedGuild;
        settingSent = settingAnswered = storedSetting;
    }
    // Guards against a run in which the dice hardly ever kill the server and the checks above
    // prove little.
    EXPECT_GT(kills, 10);
    m_log.TakeErrors();
}

} // namespace
