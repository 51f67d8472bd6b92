/*
 * Passes script commands on to the server, the client's life cycle and its links.
 */
#include "drive/commands/commands.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "server/script_commands.h"
#include "zarn/net/connection.h"

namespace Drive {

void ControlServer(Driver& driver, Arguments& arguments) {
    const std::string command = arguments.Rest();
    // Only a push waits for the connection; other commands, such as a start, must also work
    // without one. GetServer throws if the tool has no server.
    if (command.starts_with("push") && !driver.StepUntil(&Zarn::Connection::IsConnected)) {
        throw std::runtime_error("The client is not connected");
    }
    driver.GetServer().Run(command);
}

void Restart(Driver& driver, Arguments&) {
    driver.RestartClient();
}

void OpenScene(Driver& driver, Arguments& arguments) {
    driver.OpenScene(arguments.Rest());
}

void Recode(Driver&, Arguments& arguments) {
    fmt::print("{}\n", Server::Recode(arguments.Rest()));
}

void OpenLink(Driver&, Arguments& arguments) {
    DeepLinkManager::OnLink.Raise(arguments.Rest());
}

} // namespace Drive
