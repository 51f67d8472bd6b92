#include "server/script_commands.h"

#include "platform/encoding.h"
#include "protocol/game_messages.h"
#include "server/database.h"
#include "server/rules/chat_store.h"
#include "server/world.h"

namespace Server {
namespace {

std::string ParseFrame(std::string_view hex) {
    const auto frame = Encoding::FromHex(hex);
    if (!frame) {
        throw std::runtime_error(fmt::format("'{}' is not a row of hexadecimal bytes", hex));
    }
    return *frame;
}

} // namespace

ScriptedServer::ScriptedServer(std::filesystem::path dataFolder) : m_options{.dataFolder = std::move(dataFolder)} {
    Start();
}

void ScriptedServer::Run(std::string_view command) {
    constexpr std::string_view Push = "push ";
    constexpr std::string_view Say = "say ";
    if (command == "start") {
        Start();
    } else if (command == "stop") {
        // Stopping a stopped server does nothing, whereas a second start throws.
        m_server.reset();
    } else if (command == "moderate") {
        // Makes the connected players moderators, from their next join on.
        Running().WithWorld([](World& world) {
            for (const auto& [userID, session] : world.Sessions) {
                // OR IGNORE lets the command be repeated when a player is already listed.
                world.Data.Run("INSERT OR IGNORE INTO chat_moderators (user_id) VALUES (?)", userID);
            }
        });
    } else if (command.starts_with(Say)) {
        // Another player writes in the chat for everyone.
        Running().WithWorld([text = std::string(command.substr(Say.size()))](World& world) {
            // The fixed key finds the same writer again, so only the first message creates a
            // player.
            Shared<Player> other =
                world.Players.FindFirst([](const Player& player) { return player.PublicKey == "script"; });
            Player& writer = other ? *other : world.CreatePlayer("script");
            writer.UserName = "Rosa";
            // Post runs first and its result is what gets delivered. It dereferences the user
            // name, which therefore has to be set before.
            ChatStore::Deliver(world, ChatStore::GlobalGroupID,
                               ChatStore::Post(world, ChatStore::GlobalGroupID, writer.UserID, *writer.UserName, text));
        });
    } else if (command == "drop") {
        Running().Drop();
    } else if (command.starts_with(Push)) {
        // Without a client the push fails at once, before the frame is even parsed, so a script
        // notices that nobody would receive it.
        if (Running().ConnectionCount() == 0) {
            throw std::runtime_error("No client is connected");
        }
        Running().PushFrame(ParseFrame(command.substr(Push.size())));
    } else {
        throw std::runtime_error("Expected stop, start, drop, moderate, say TEXT or push HEX");
    }
}

void ScriptedServer::Start() {
    if (m_server) {
        throw std::runtime_error("The server is running already");
    }
    // If the constructor throws, the optional stays empty and the server still counts as stopped.
    m_server.emplace(m_options);
    // Keeping the port that the server really got makes the next start ask for it again, which is
    // what keeps the URL the same.
    m_options.port = m_server->Port();
    m_url = m_server->Url();
}

StandInServer& ScriptedServer::Running() {
    if (!m_server) {
        throw std::runtime_error("The server is stopped");
    }
    return *m_server;
}

std::string Recode(std::string_view hex) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages());
    const Zarn::Message message = serializer.Deserialize(ParseFrame(hex));
    // An opcode that is not among the registered game messages leaves the message empty, which
    // must be caught before it is serialized.
    if (!message) {
        throw std::runtime_error("No message has that opcode");
    }
    return Encoding::ToHex(serializer.Serialize(message));
}

} // namespace Server
