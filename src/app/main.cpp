#include "app/client.h"
#include "base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "platform/files.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Logs the rate and the spread of the frames' times, from one start to the next, every few seconds.
class FrameTimes {
public:
    void Add(float seconds) {
        m_times.push_back(seconds);
        m_total += seconds;
        if (m_total < ReportInterval) {
            return;
        }
        std::ranges::sort(m_times);
        const auto at = [this](double share) {
            return m_times[std::min(static_cast<size_t>(share * m_times.size()), m_times.size() - 1)] * 1000;
        };
        Log::Info("Frames: {:.1f} a second, median {:.1f} ms, 99th percentile {:.1f} ms, longest {:.1f} ms",
                  m_times.size() / m_total, at(0.5), at(0.99), m_times.back() * 1000);
        m_times.clear();
        m_total = 0;
    }

private:
    static constexpr float ReportInterval = 10;

    std::vector<float> m_times;
    float m_total = 0;
};

void Play(const std::string& serverUrl) {
    Window window({.title = "Pellmoor"});
    Screen::Resize({window.Width(), window.Height()});
    Client client(serverUrl);

    bool running = true;
    Application::OnQuitRequested.Subscribe(&client, [&] { running = false; });
    FrameTimes times;
    for (auto previous = SteadyClock::now(); running;) {
        const auto frameStart = SteadyClock::now();
        while (const std::optional<HostEvent> event = window.Poll()) {
            running = running && event->type != HostEvent::Type::Quit;
            client.Feed(*event);
        }
        const float seconds = Seconds(frameStart - std::exchange(previous, frameStart)).count();
        times.Add(seconds);
        client.Step(seconds);
        // The display paces the frames, unless the player has asked for fewer.
        client.GetRenderer().Present(window, Application::TargetFrameRate);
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
