/*
 * Reads the options, runs the server until SIGINT or SIGTERM arrives, and turns a startup
 * exception into an error line and exit code 1.
 */
#include "platform/files.h"
#include "server/stand_in_server.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv) {
    Server::StandInServer::Options options{.port = 8470, .dataFolder = Files::DataFolder() / "server"};
    CLI::App app("A stand-in for Pellmoor's game server, reachable from this machine only.");
    app.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "The folder in which the players are saved")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's thread starts, so that they arrive at the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Server::StandInServer server(options);
        fmt::print("listening on {}\n", server.Url());
        // Stdout to a pipe is fully buffered, so without the flush a waiting parent process would
        // not see the address until exit.
        std::fflush(stdout);
        int signal = 0;
        // Once this returns, leaving the block destroys the server before main ends.
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
