#include "zarn/debug/debug_message_listener.h"

namespace Zarn {

std::vector<DebugMessageListener::Entry> DebugMessageListener::TakeQueue() {
    const std::lock_guard lock(m_queue->Mutex);
    return std::exchange(m_queue->Entries, {});
}

void DebugMessageListener::OnStart() {
    Log::OnMessage.Subscribe(this, [queue = m_queue](Log::Severity severity, const std::string& message) {
        const std::lock_guard lock(queue->Mutex);
        if (queue->Entries.size() == MaxEntries) {
            queue->Entries.erase(queue->Entries.begin());
        }
        queue->Entries.push_back({Clock::UtcNow().ToLocalTime(), message, severity});
    });
}

} // namespace Zarn
