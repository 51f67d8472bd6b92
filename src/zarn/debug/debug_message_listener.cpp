#include "zarn/debug/debug_message_listener.h"

#include "base/stack_trace.h"

namespace Zarn {
namespace {

// Taken on the thread that wrote the line, leaving out the log's own calls.
std::string CallerTrace() {
    const std::vector<std::string> frames = StackTrace::Current();
    size_t first = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string_view frame = frames[i];
        if (frame.find("Log::Write(") != frame.npos || frame.find("Log::Exception(") != frame.npos ||
            frame.starts_with("Signal<Log::Severity,")) {
            first = i + 1;
        }
    }
    std::string text;
    for (size_t i = first; i < frames.size(); ++i) {
        text += fmt::format("{}  at {}", text.empty() ? "" : "\n", frames[i]);
    }
    return text;
}

} // namespace

std::vector<DebugMessageListener::Entry> DebugMessageListener::TakeQueue() {
    const std::lock_guard lock(m_queue->Mutex);
    return std::exchange(m_queue->Entries, {});
}

void DebugMessageListener::OnStart() {
    Log::OnMessage.Subscribe(this, [queue = m_queue](Log::Severity severity, const std::string& message) {
        std::string trace = severity >= Log::Severity::Warning ? CallerTrace() : std::string();
        const std::lock_guard lock(queue->Mutex);
        if (queue->Entries.size() == MaxEntries) {
            queue->Entries.erase(queue->Entries.begin());
        }
        queue->Entries.push_back({Clock::UtcNow().ToLocalTime(), message, std::move(trace), severity});
    });
}

} // namespace Zarn
