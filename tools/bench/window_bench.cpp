#include "drive/driver.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "platform/window.h"
#include "zarn/ui/view_manager.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float MeasuredSeconds = 12;
constexpr float SecondsOnATab = 1.5f;
constexpr const char* Tabs[] = {"TAB_SHOP", "TAB_ATTACK", "TAB_PLAY", "TAB_DEFENCE", "TAB_PLAY"};

double PeakMebibytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The game in a real window, paced by it as the game is: the home screen, turning to another page every so often.
// The times are from one frame's start to the next, presenting and waiting included. Needs a display.
void WindowFrames(benchmark::State& state) {
    std::optional<Window> window;
    try {
        window.emplace(WindowOptions{.title = "Pellmoor bench"});
    } catch (const std::runtime_error& failure) {
        state.SkipWithError(fmt::format("{} The frames of a real window are not measured.", failure.what()).c_str());
        return;
    }
    Drive::Driver driver({.size = Vec2(window->Width(), window->Height())});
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
