#pragma once

#include "server/stand_in_server.h"

namespace Server {

// A stand-in on a free port that a drive script controls. It runs from the start.
class ScriptedServer {
public:
    explicit ScriptedServer(std::filesystem::path dataFolder);

    // Stays the same across a stop and a start.
    const std::string& Url() const { return m_url; }

    // "stop", "start", "drop" or "push HEX". Throws when it is none of these, or cannot be done now.
    void Run(std::string_view command);

private:
    void Start();
    StandInServer& Running();

    StandInServer::Options m_options;
    std::string m_url;
    std::optional<StandInServer> m_server;
};

// Decodes a frame and encodes it again, both in hex. Throws when it is not the frame of a known message.
std::string Recode(std::string_view hex);

} // namespace Server
