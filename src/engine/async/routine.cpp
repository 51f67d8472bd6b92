/*
 * Steps the started routines from one list. Start makes a Run, which owns the outermost coroutine
 * and points at the innermost, the one to resume next. Suspend records in the Run what that
 * coroutine waits for, and ResumeAll asks for it in later frames. A nested routine shares its
 * caller's Run, and control passes into it and back through the handles that the await_suspend
 * methods return.
 */
#include "engine/async/routine.h"

#include "base/log.h"
#include "engine/async/time.h"
#include "engine/scene/object.h"

struct Routine::Run {
    // Declared first, so that the coroutine's locals are destroyed while the component's memory is still there.
    std::shared_ptr<const Component> Owner;
    Life OwnerRunning;
    // Owns the whole chain: its frame holds the awaited Routine, whose frame holds the next, so
    // destroying it unwinds them all.
    Routine Outermost;
    Coroutine Innermost;
    std::function<bool()> IsWaitDone;
    int64_t WaitFrame = 0;
    bool WaitsForEndOfFrame = false;
    bool Stopped = false;

    // The pin on `Owner` keeps only memory, so whether the component still runs is asked
    // separately.
    bool IsDone() const { return Stopped || !*OwnerRunning || Outermost.m_coroutine.done(); }
};

namespace {

std::vector<std::shared_ptr<Routine::Run>> runs;

} // namespace

Routine::~Routine() {
    if (m_coroutine) {
        m_coroutine.destroy();
    }
}

std::shared_ptr<Routine::Run> Routine::Start(Routine routine, Component& owner, Life life) {
    // Taken before the move below, which leaves `routine` without its handle.
    const Coroutine coroutine = routine.m_coroutine;
    auto run = std::make_shared<Run>(Run{owner.Pin(), std::move(life), std::move(routine), coroutine});
    // Must be set before the first step, because Suspend and nested routines find the Run through
    // the promise.
    coroutine.promise().m_run = run.get();
    // Listed before its first step, so that a routine started during that step comes after it.
    runs.push_back(run);
    Resume(*run);
    return run;
}

void Routine::Resume(Run& run) {
    try {
        // A wait that is over already costs no frame.
        do {
            // IsDone is asked before IsWaitDone, since after the coroutine has ended the stored
            // condition refers to an awaiter that is gone.
            run.Innermost.resume();
        } while (!run.IsDone() && !run.WaitsForEndOfFrame && run.IsWaitDone());

        // A nested failure that no caller caught has been rethrown up the chain, so it ends in the
        // outermost promise.
        if (const std::exception_ptr failure = run.Outermost.m_coroutine.promise().m_failure) {
            std::rethrow_exception(failure);
        }
    } catch (...) {
        run.Stopped = true;
        run.Owner->LogFailure();
    }
}

void Routine::ResumeAll(bool endOfFrame) {
    // Resuming may start routines, which had their first step in Start. The fixed count leaves
    // them for the next pass, and the index survives the list's growth.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        if (run.IsDone() || run.WaitsForEndOfFrame != endOfFrame) {
            continue;
        }
        try {
            // Resume has already asked the wait in the frame where it began: one begun in frame 7
            // is asked again in frame 8.
            if (endOfFrame || (Time::FrameCount() > run.WaitFrame && run.IsWaitDone())) {
                Resume(run);
            }
        } catch (...) {
            // Reached when the wait's condition throws; what the coroutine throws is dealt with in
            // Resume.
            run.Stopped = true;
            run.Owner->LogFailure();
        }
    }

    // A destroyed frame's locals may start routines of their own, so the list is put in order first.
    std::vector<std::shared_ptr<Run>> ended;
    for (std::shared_ptr<Run>& run : runs) {
        if (run->IsDone()) {
            ended.push_back(std::move(run));
        }
    }
    std::erase(runs, nullptr);
}

void Routine::DropAll() {
    // The list is emptied before the runs are destroyed, so a local's destructor that starts a
    // routine adds to a valid list.
    std::exchange(runs, {});
}

void Routine::Suspend(Coroutine coroutine, std::function<bool()> isDone, bool endOfFrame) {
    Run& run = *coroutine.promise().m_run;
    // From here on Resume goes straight to this coroutine, however deeply it is nested.
    run.Innermost = coroutine;
    run.IsWaitDone = std::move(isDone);
    run.WaitFrame = Time::FrameCount();
    run.WaitsForEndOfFrame = endOfFrame;
}

std::coroutine_handle<> Routine::Nested::await_suspend(Coroutine caller) const {
    promise_type& inner = Inner.m_coroutine.promise();
    inner.m_run = caller.promise().m_run;
    inner.m_caller = caller;
    // If the routine stopped itself before this co_await, the inner one does not begin.
    return inner.m_run->IsDone() ? std::noop_coroutine() : std::coroutine_handle<>(Inner.m_coroutine);
}

void Routine::Nested::await_resume() const {
    if (const std::exception_ptr failure = Inner.m_coroutine.promise().m_failure) {
        std::rethrow_exception(failure);
    }
}

std::coroutine_handle<> Routine::BackToCaller::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A finished run does not go back to its caller, except to carry a failure up to where Resume
    // looks for it.
    if (!promise.m_caller || (promise.m_run->IsDone() && !promise.m_failure)) {
        return std::noop_coroutine();
    }
    return promise.m_caller;
}

bool RoutineHandle::IsDone() const {
    const auto run = m_run.lock();
    return !run || run->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) {
        run->Stopped = true;
    }
}
