/*
 * Gives a test a repeatable engine: the constructor fixes the data folder, screen size and random
 * seed, and the stepping methods then advance the frame loop by frames of one fixed length.
 */
#include "support/engine_test.h"

#include "base/date_time.h"
#include "engine/async/random.h"
#include "engine/frame_loop.h"
#include "engine/scene/screen.h"

#include <chrono>
#include <thread>

EngineTest::EngineTest() {
    Files::SetDataFolder(m_dataFolder.Path());
    Screen::Resize({540, 960});
    Random::Seed(1);
}

void EngineTest::TearDown() {
    FrameLoop::Shutdown();
    Clock::Set(std::nullopt);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        FrameLoop::Step(FrameTime);
    }
}

void EngineTest::StepSeconds(float seconds) {
    // Part of a frame counts as a whole one: 0.02 seconds are 1.2 frames, so two are played.
    Step(Math::CeilToInt(seconds / FrameTime));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    constexpr int Timeout = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Timeout);
    for (float played = 0; !condition(); played += FrameTime) {
        // Both limits must have passed, 20 played seconds and 20 real ones, so fast stepping alone
        // cannot end the wait.
        if (played >= Timeout && std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Step();
        std::this_thread::yield();
    }
    return true;
}
