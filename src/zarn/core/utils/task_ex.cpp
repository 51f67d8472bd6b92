/*
 * Polls a predicate frame by frame, and logs the outcome of tasks left to run on their own.
 */
#include "zarn/core/utils/task_ex.h"

#include "base/log.h"

namespace Zarn::TaskEx {

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    while (!predicate()) {
        co_await NextFrame();
        // Checked before the predicate is asked again, so a cancellation during the wait wins even
        // if the predicate has come to hold.
        token.ThrowIfCancelled();
    }
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(predicate)), std::move(token));
}

void Run(Task<> task) {
    task.WhenDone([task] {
        if (task.IsFailed()) {
            Log::Exception(task.Failure());
        } else if (task.IsCancelled()) {
            Log::Info("A background task was cancelled");
        }
    });
}

void Run(const std::function<Task<>()>& function) {
    // An exception that the call itself throws, before there is a task, reaches the caller instead
    // of the log.
    Run(function());
}

} // namespace Zarn::TaskEx
