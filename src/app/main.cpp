/*
 * Reads the command line, then runs the game in a window until the host or the game asks to quit.
 * Each turn of the loop feeds the waiting events to the client, steps it, sleeps if a frame rate
 * is set, and presents. Standard exceptions from a run are printed and make the exit code 1.
 */
#include "app/client.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "platform/files.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// The display paces the frames, unless the player has asked for fewer.
void LimitFrameRate(SteadyClock::time_point frameStart) {
    constexpr Seconds PresentAllowance(0.002f);
    if (Application::TargetFrameRate > 0) {
        const Seconds spent = SteadyClock::now() - frameStart;
        // At 30 frames a second with 10 ms spent, this sleeps 33.3 - 2 - 10 = 21.3 ms. A late
        // frame gives a negative time, which does not wait.
        std::this_thread::sleep_for(Seconds(1.0f / Application::TargetFrameRate) - PresentAllowance - spent);
    }
}

void Play(const std::string& serverUrl) {
    Window window({.title = "Pellmoor"});
    Screen::Resize({window.Width(), window.Height()});
    // Declared after the window, so it is destroyed first and shuts down while the window still
    // exists.
    Client client(serverUrl);

    bool running = true;
    Application::OnQuitRequested.Subscribe(&client, [&] { running = false; });
    for (auto previous = SteadyClock::now(); running;) {
        const auto frameStart = SteadyClock::now();
        while (const std::optional<HostEvent> event = window.Poll()) {
            // Keeping the old value stops a later event in the queue from undoing a quit.
            running = running && event->type != HostEvent::Type::Quit;
            client.Feed(*event);
        }
        // Measured from start to start, so sleeping and presenting count as elapsed time. The
        // first step gets almost zero.
        client.Step(Seconds(frameStart - std::exchange(previous, frameStart)).count());
        LimitFrameRate(frameStart);
        client.GetRenderer().Present(window);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string serverUrl;
    CLI::App options("Pellmoor");
    options.add_option("--data", dataFolder, "Where the player's files are kept")->type_name("DIR");
    options.add_option("--server", serverUrl, "The game server's address")->type_name("URL");
    std::string link;
    options.add_option("link", link, "An app link to open once the game has started, such as an invitation")
        ->type_name("URL");
    CLI11_PARSE(options, argc, argv);
    DeepLinkManager::LaunchLink = link;

    try {
        Files::SetDataFolder(dataFolder);
        Play(serverUrl);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
