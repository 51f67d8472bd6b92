/*
 * Checks that an error reaches the debug console with the calls that led to it, while a plain line
 * arrives with an empty trace. The listener queues what is logged, and the test takes that queue
 * and hands one entry to a message line. The line shows just the first line of its message until a
 * click adds the rest and the trace.
 */
#include "zarn/debug/debug_log.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "zarn/debug/debug_message_listener.h"

// Outside any unnamed namespace, so that the trace can name it.
[[gnu::noinline]] int SaveTheGameBadly(int attempt) {
    Log::Error("The save failed\nat attempt {}", attempt);
    return attempt + 1;
}

namespace {

class DebugLogTest : public EngineTest {
protected:
    DebugLogTest() {
        m_root.Add<Canvas>();
        m_root.SetActive(true);
        Step();
    }

    // Created inactive, so that the components are in place before the constructor's body switches
    // the object on.
    Object& m_root = Object::Create("Console", false);
    Zarn::DebugMessageListener& m_listener = m_root.Add<Zarn::DebugMessageListener>();
    Zarn::DebugLogMessage& m_line = m_root.AddChild("Line").Add<Zarn::DebugLogMessage>();
};

TEST_F(DebugLogTest, AnErrorKeepsTheCallsThatLedToItAndTheOpenLineShowsThem) {
    Log::Info("Plain line");
    EXPECT_EQ(SaveTheGameBadly(1), 2);
    m_log.TakeErrors();
    std::vector<Zarn::DebugMessageListener::Entry> entries = m_listener.TakeQueue();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].StackTrace, "");

    // Copied, because the entry is moved into the line before the trace is compared a last time.
    const std::string trace = entries[1].StackTrace;
    EXPECT_THAT(trace, testing::StartsWith("  at SaveTheGameBadly(int)\n"));
    EXPECT_THAT(trace, testing::HasSubstr("\n  at testing::Test::Run()\n"));
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("Log::")));

    m_line.m_text = m_line.Owner().Add<Text>();
    m_line.Prepare(std::move(entries[1]));
    EXPECT_THAT(m_line.m_text->GetText(), testing::EndsWith("] The save failed"));
    m_line.OnClick();
    EXPECT_THAT(m_line.m_text->GetText(), testing::EndsWith("] The save failed\nat attempt 1\n" + trace));
}

} // namespace
