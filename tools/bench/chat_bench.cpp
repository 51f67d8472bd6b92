/*
 * Measures the frames of an open chat that is already full and keeps receiving messages. The
 * driver signs in as a guest and opens the chat, and a history is delivered through the connection
 * before timing starts. The loop then steps whole frames, with a new message in every sixth.
 */
#include "bench/allocation_counter.h"
#include "drive/driver.h"
#include "game/data/rows/chat_rows.h"
#include "game/systems/social/chats.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/social/chat/chat_view.h"
#include "zarn/net/connection.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr int HistoryLength = 250;
// At 60 frames a second, ten messages a second.
constexpr int FramesPerMessage = 6;

// Cycles through seven users and five texts in several scripts, so the same pair returns only
// after 35 messages.
Protocol::ChatMessage Line(int64_t id) {
    static constexpr std::array Texts{"Anyone up for a guild battle? ⚔️", "大家好！今天的关卡好难 🔥",
                                      "こんにちは！ギルドに入りたいです 🙂", "안녕하세요! 같이 해요 👋",
                                      "That boss took me five tries, but the third volley did it 😅"};
    return {.MessageID = id,
            .Time = Clock::UtcNow(),
            .UserID = static_cast<int>(100 + id % 7),
            .UserName = "Player " + std::to_string(id % 7),
            .Message = Texts[id % Texts.size()]};
}

// The open chat with a full history, while messages keep arriving.
void BusyChatFrame(benchmark::State& state) {
    Drive::Driver driver({});
    driver.Tap("Guest");
    if (!driver.StepUntil([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); })) {
        throw std::runtime_error("The home screen did not come");
    }
    TutorialManager::Instance->CompleteAllTutorials();
    Zarn::View::Create<ChatView>().Show();
    driver.StepSeconds(1);
    const Shared<ChatGroup> global = Chats::Instance->Groups().FindFirst(
        [](const ChatGroup& group) { return group.Data == ChatGroupRow::ChatGlobal; });
    if (!global) {
        throw std::runtime_error("There is no global chat");
    }
    Protocol::ChatHistory history{.GroupID = global->GroupID()};
    // History and live messages share this counter, so ids never repeat: the history ends at
    // 1,000,249 and the first live message is 1,000,250.
    int64_t next = 1'000'000;
    for (int i = 0; i < HistoryLength; ++i) {
        history.Messages.push_back(Line(next++));
    }
    Zarn::Connection::Deliver(history);
    driver.StepSeconds(1);

    const AllocationCounter counter(state);
    int frame = 0;
    for (auto _ : state) {
        // Over 1200 iterations this delivers 200 messages. Building them is timed and counted with
        // the frame.
        if (++frame % FramesPerMessage == 0) {
            Zarn::Connection::Deliver(Protocol::ReceiveChatMessage{
                .GroupID = global->GroupID(), .Message = MakeShared<Protocol::ChatMessage>(Line(next++))});
        }
        driver.Step();
    }
}
BENCHMARK(BusyChatFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
