#include "bench/allocation_counter.h"
#include "drive/driver.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "zarn/ui/view_manager.h"

namespace {

void AwaitHome(Drive::Driver& driver) {
    if (!driver.StepUntil([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); })) {
        throw std::runtime_error("The home screen did not come");
    }
}

// A new client, its data, the sign-in, the join and the home scene. Frames do not wait, so transitions cost little.
void LaunchToHome(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Drive::Driver> driver(std::in_place, Drive::Options{});
        driver->Tap("Guest");
        AwaitHome(*driver);
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToHome)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A whole frame up to its draw list.
void StillHomeFrame(benchmark::State& state) {
    Drive::Driver driver({});
    driver.Tap("Guest");
    AwaitHome(driver);
    TutorialManager::Instance->CompleteAllTutorials();
    driver.StepSeconds(3);
    const AllocationCounter counter(state);
    for (auto _ : state) {
        driver.Step();
    }
}
BENCHMARK(StillHomeFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
