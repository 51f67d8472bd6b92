/*
 * Collects actions under a mutex and hands them over as one batch, in the order in which they were
 * posted.
 */
#include "engine/async/main_thread.h"

#include "base/log.h"

namespace MainThread {
namespace {

std::mutex mutex;
std::vector<Action> posted;

std::vector<Action> TakePosted() {
    const std::lock_guard lock(mutex);
    // The actions run after the lock is released, so one may call Post itself; its action lands in
    // the next batch.
    return std::exchange(posted, {});
}

} // namespace

void Post(Action action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void RunPosted() {
    for (const Action& action : TakePosted()) {
        Log::Guard(action);
    }
}

void DropPosted() {
    TakePosted();
}

} // namespace MainThread
