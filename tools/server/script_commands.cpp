#include "server/script_commands.h"

#include "platform/encoding.h"
#include "protocol/game_messages.h"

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
    if (command == "start") {
        Start();
    } else if (command == "stop") {
        m_server.reset();
    } else if (command == "drop") {
        Running().Drop();
    } else if (command.starts_with(Push)) {
        if (Running().ConnectionCount() == 0) {
            throw std::runtime_error("No client is connected");
        }
        Running().PushFrame(ParseFrame(command.substr(Push.size())));
    } else {
        throw std::runtime_error("Expected stop, start, drop or push HEX");
    }
}

void ScriptedServer::Start() {
    if (m_server) {
        throw std::runtime_error("The server is running already");
    }
    m_server.emplace(m_options);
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
    if (!message) {
        throw std::runtime_error("No message has that opcode");
    }
    return Encoding::ToHex(serializer.Serialize(message));
}

} // namespace Server
