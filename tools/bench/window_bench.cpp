#include "drive/driver.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "platform/window.h"
#include "zarn/ui/view_manager.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float MeasuredSeconds = 12;
constexpr float SecondsOnATab = 1.5f;
constexpr const char* Tabs[] = {"TAB_SHOP", "TAB_ATTACK", "TAB_PLAY", "TAB_DEFENCE", "TAB_PLAY"};

// The stand-in as a process of its own, so that the memory measured is the client's alone.
class ServerProcess {
public:
    // Throws std::runtime_error when it does not start.
    explicit ServerProcess(const std::filesystem::path& folder) {
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("Cannot make a pipe for the stand-in server.");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string data = folder.string();
        char* arguments[] = {
            const_cast<char*>(PELLMOOR_SERVER), const_cast<char*>("--port"),     const_cast<char*>("0"),
            const_cast<char*>("--data"),        const_cast<char*>(data.c_str()), nullptr};
        const int error = posix_spawn(&m_pid, PELLMOOR_SERVER, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        // It names its address once it listens.
        std::string line;
        for (char byte = 0; error == 0 && read(output[0], &byte, 1) == 1 && byte != '\n';) {
            line += byte;
        }
        close(output[0]);
        const size_t address = line.find("http://");
        if (error != 0 || address == std::string::npos) {
            Stop();
            throw std::runtime_error(fmt::format("The stand-in server {} did not start.", PELLMOOR_SERVER));
        }
        m_url = line.substr(address);
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return m_url; }

private:
    void Stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }

    pid_t m_pid = 0;
    std::string m_url;
};

// From here on the peak counts only what this process holds now and later, not what earlier benchmarks held.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// The game in a real window, paced by it as the game is: the home screen, turning to another page every so often.
// The times are from one frame's start to the next, presenting and waiting included. The peak memory is the client's,
// from the window's opening on; the stand-in server runs apart. Needs a display.
void WindowFrames(benchmark::State& state) {
    const Files::TemporaryFolder serverFolder;
    std::optional<ServerProcess> server;
    try {
        server.emplace(serverFolder.Path());
    } catch (const std::runtime_error& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    ResetPeakMemory();
    std::optional<Window> window;
    try {
        window.emplace(WindowOptions{.title = "Pellmoor bench"});
    } catch (const std::runtime_error& failure) {
        state.SkipWithError(fmt::format("{} The frames of a real window are not measured.", failure.what()).c_str());
        return;
    }
    Drive::Driver driver({.serverUrl = server->Url(), .size = Vec2(window->Width(), window->Height())});
    driver.Tap("Guest");
    if (!driver.StepUntil([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); })) {
        state.SkipWithError("The home screen did not come");
        return;
    }
    TutorialManager::Instance->CompleteAllTutorials();
    driver.StepSeconds(2);

    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        double total = 0;
        size_t tab = 0;
        float onTab = 0;
        for (auto previous = SteadyClock::now(); total < MeasuredSeconds;) {
            const auto start = SteadyClock::now();
            const double seconds = std::chrono::duration<double>(start - std::exchange(previous, start)).count();
            times.push_back(seconds);
            total += seconds;
            while (window->Poll()) {
            }
            if ((onTab += Drive::Driver::FrameTime) >= SecondsOnATab) {
                onTab = 0;
                if (const auto point = Drive::Driver::Reach(Tabs[tab++ % std::size(Tabs)])) {
                    driver.Press(*point);
                    driver.Release(*point);
                }
            }
            driver.Step();
            driver.GetClient().GetRenderer().Present(*window);
        }
    }
    // The first is the wait for the loop to begin.
    times.erase(times.begin());
    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times[std::min(static_cast<size_t>(share * static_cast<double>(times.size())), times.size() - 1)] * 1000;
    };
    double sum = 0;
    for (const double time : times) {
        sum += time;
    }
    state.counters["fps"] = static_cast<double>(times.size()) / sum;
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["longest_ms"] = times.back() * 1000;
    state.counters["peak_MiB"] = PeakMebibytes();
}
BENCHMARK(WindowFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
