#pragma once

#include "engine/scene/object.h"
#include "platform/files.h"
#include "support/log_capture.h"

// A test with an empty scene, a data folder of its own and a captured log.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    // Shuts the engine down while the fields of a derived fixture still exist.
    void TearDown() override;

    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    // Steps until `condition` holds. False after 20 real seconds, which leaves room for other threads.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition);

    LogCapture m_log;
    Files::TemporaryFolder m_dataFolder;
};
