#pragma once

#include "base/date_time.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace Zarn {

// Collects the log, from any thread, for one reader on the main thread.
class DebugMessageListener : public Component {
public:
    // A console that is never opened must not grow for ever, so only the newest entries wait.
    static constexpr size_t MaxEntries = 300;

    struct Entry {
        DateTime TimeStamp;
        std::string Condition;
        // The calls that led to a warning or an error, one a line; empty for plain lines.
        std::string StackTrace;
        Log::Severity Type;
    };

    std::vector<Entry> TakeQueue();

protected:
    void OnStart() override;

private:
    // Shared with the subscription, which another thread may be calling while this component goes.
    struct Queue {
        std::mutex Mutex;
        std::vector<Entry> Entries;
    };

    std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
};

} // namespace Zarn
