/*
 * Carries tasks from suspension to outcome. A coroutine that awaits a Waitable lists its Waiter,
 * which PollAll resumes from the frame loop; one that awaits another task is resumed by that
 * task's Finish. Finish runs the continuations at once, so the value or failure must be stored
 * before it is called.
 */
#include "engine/async/task.h"

#include "base/log.h"
#include "engine/async/time.h"

#include <algorithm>

namespace TaskDetail {
namespace {

// Not owned: a Waiter lies in the frame of the coroutine it suspends, and must leave the list
// before that is resumed.
std::vector<Waiter*> waiters;

} // namespace

StateBase::~StateBase() {
    if (m_failure && !m_cancelled && !m_observed) {
        Log::Exception(m_failure);
    }
}

std::exception_ptr StateBase::ObserveFailure() {
    m_observed = m_observed || m_failure;
    return m_failure;
}

void StateBase::SetFailure(std::exception_ptr failure) {
    m_failure = std::move(failure);
    try {
        // An exception_ptr does not tell its type, so it is thrown and caught again to tell a
        // cancellation from a failure.
        std::rethrow_exception(m_failure);
    } catch (const TaskCancelled&) {
        m_cancelled = true;
    } catch (...) {
        m_cancelled = false;
    }
}

void StateBase::Finish() {
    // Set first, so that a continuation which calls WhenDone is served at once instead of joining
    // a list already taken.
    m_done = true;
    for (const Action& continuation : std::exchange(m_continuations, {})) {
        Log::Guard(continuation);
    }
}

void StateBase::WhenDone(Action continuation) {
    if (m_done) {
        continuation();
    } else {
        m_continuations.push_back(std::move(continuation));
    }
}

void Waiter::PollAll(bool endOfFrame) {
    // Tasks resumed here may add waiters; the fixed count leaves those for the next pass, and the
    // index survives the list's growth.
    for (size_t i = 0, count = waiters.size(); i < count; ++i) {
        Waiter* waiter = waiters[i];
        if (waiter->m_endOfFrame == endOfFrame && waiter->Poll()) {
            // Cleared before the resume, which ends the Waiter's life.
            waiters[i] = nullptr;
            waiter->m_coroutine.resume();
        }
    }
    std::erase(waiters, nullptr);
}

void Waiter::CancelAll() {
    // A task may catch the cancellation and wait again, so this repeats until the list stays
    // empty.
    while (!waiters.empty()) {
        for (Waiter* waiter : std::exchange(waiters, {})) {
            waiter->m_failure = std::make_exception_ptr(TaskCancelled());
            waiter->m_coroutine.resume();
        }
    }
}

void Waiter::await_suspend(std::coroutine_handle<> coroutine) {
    m_coroutine = coroutine;
    m_frame = Time::FrameCount();
    waiters.push_back(this);
}

void Waiter::await_resume() const {
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
}

bool Waiter::Poll() {
    try {
        return m_endOfFrame || (Time::FrameCount() > m_frame && IsDone());
    } catch (...) {
        // Kept for await_resume, which throws it inside the waiting coroutine, where it can be
        // caught.
        m_failure = std::current_exception();
        return true;
    }
}

} // namespace TaskDetail

Task<> Delay(float seconds, CancellationToken token) {
    const WaitRealSeconds wait(seconds);
    // The references hold across frames because `token` and `wait` live in this coroutine's frame.
    co_await WaitUntil([&] { return token.IsCancelled() || wait.IsDone(); });
    token.ThrowIfCancelled();
}

Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token) {
    Tracked waiting;
    for (const Task<>& task : tasks) {
        // Completed however the task ends, so one failure does not cut short the wait for the
        // rest. If the token comes first, the co_await throws and WhenAll ends, while the tasks
        // run on.
        const TaskSource<> ended;
        task.WhenDone([ended] { ended.Complete(); });
        token.OnCancelled(&waiting, [ended] { ended.Cancel(); });
        co_await ended.GetTask();
    }
    // Still needed after the loop: an empty list or tasks that were already done never wait on the
    // token.
    token.ThrowIfCancelled();

    // The caller hears of the first failure; the others count as seen with it.
    std::ranges::stable_partition(tasks, &Task<>::IsFailed);
    std::ranges::for_each(tasks, &Task<>::Failure);
    // Outcomes of done, cancelled, failure A, failure B now stand as A, B, done, cancelled, so A
    // is thrown.
    for (const Task<>& task : tasks) {
        task.Result();
    }
}
