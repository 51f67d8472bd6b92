#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/waits.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

template <class T = void>
class Task;

namespace TaskDetail {

// The outcome that a task's coroutine, its copies and its awaiters share.
class StateBase {
public:
    // Logs a failure that nobody has looked at.
    ~StateBase();

    bool IsDone() const { return m_done; }
    bool IsCancelled() const { return m_cancelled; }
    bool HasThrown() const { return m_failure != nullptr; }
    std::exception_ptr ObserveFailure();

    void SetFailure(std::exception_ptr failure);
    void Finish();
    void WhenDone(Action continuation);

private:
    std::vector<Action> m_continuations;
    std::exception_ptr m_failure;
    bool m_done = false;
    bool m_cancelled = false;
    bool m_observed = false;
};

template <class T>
struct State : StateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

// A task suspended until a Waitable is done. The frame loop polls it.
class Waiter {
public:
    static void PollAll(bool endOfFrame);
    // Resumes every waiting task with TaskCancelled, so that its frame unwinds.
    static void CancelAll();

    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const;

protected:
    explicit Waiter(bool endOfFrame) : m_endOfFrame(endOfFrame) {}
    ~Waiter() = default;

    virtual bool IsDone() const = 0;

private:
    bool Poll();

    std::coroutine_handle<> m_coroutine;
    std::exception_ptr m_failure;
    int64_t m_frame = 0;
    bool m_endOfFrame;
};

template <class Wait>
class WaiterFor final : public Waiter {
public:
    explicit WaiterFor(Wait wait) : Waiter(IsEndOfFrame), m_wait(std::move(wait)) {}
    bool await_ready() const { return !IsEndOfFrame && IsDone(); }

private:
    static constexpr bool IsEndOfFrame = std::same_as<Wait, EndOfFrame>;

    bool IsDone() const override { return m_wait.IsDone(); }

    Wait m_wait;
};

template <class T>
struct Awaiter {
    Task<T> Awaited;

    bool await_ready() const { return Awaited.IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine) const { Awaited.WhenDone(coroutine); }
    T await_resume() const { return Awaited.Result(); }
};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    // A member coroutine of a component keeps that component's memory until it ends.
    template <class Self, class... Args>
        requires requires(Self& self) { self.Pin(); }
    explicit PromiseBase(Self& self, Args&...) : m_pin(self.Pin()) {}

    Task<T> get_return_object() { return Task<T>(m_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { m_state->SetFailure(std::current_exception()); }
    std::suspend_never final_suspend() noexcept {
        m_state->Finish();
        return {};
    }

    template <class U>
    Awaiter<U> await_transform(Task<U> task) {
        return {std::move(task)};
    }
    template <Waitable Wait>
    WaiterFor<Wait> await_transform(Wait wait) {
        return WaiterFor<Wait>(std::move(wait));
    }

protected:
    std::shared_ptr<State<T>> m_state = std::make_shared<State<T>>();

private:
    std::shared_ptr<const void> m_pin;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->m_state->Value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

} // namespace TaskDetail

// Asynchronous work on the main thread. It starts at once, runs on whether or not anyone keeps it, and may be awaited
// by many, who resume as soon as it ends. A failure that nobody looked at is logged. A default Task<> is complete.
// A member coroutine of a component resumes even after the component is destroyed: check IsAlive() after a wait.
template <class T>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    Task()
        requires std::is_void_v<T>
        : m_state(std::make_shared<TaskDetail::State<T>>()) {
        m_state->Finish();
    }
    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : m_state(std::move(state)) {}

    bool IsDone() const { return m_state->IsDone(); }
    bool IsCancelled() const { return m_state->IsCancelled(); }
    bool IsFailed() const { return m_state->HasThrown() && !IsCancelled(); }

    // What a failed or cancelled task threw; null otherwise.
    std::exception_ptr Failure() const { return m_state->ObserveFailure(); }

    // The value of a task that is done. Throws what it threw.
    T Result() const {
        if (const std::exception_ptr failure = Failure()) {
            std::rethrow_exception(failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return m_state->Value.value();
        }
    }

    // Runs `continuation` when the task ends in any way, or now if it has.
    void WhenDone(Action continuation) const { m_state->WhenDone(std::move(continuation)); }

private:
    std::shared_ptr<TaskDetail::State<T>> m_state;
};

// Ends a task by hand, for work that reports through a callback. Copies share the task; only the first outcome counts,
// and the task is cancelled when the last copy goes without having given one. Main thread only.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_owner->State); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (const auto state = m_owner->State; !state->IsDone()) {
            state->Value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }
    void Fail(std::exception_ptr failure) const { Fail(m_owner->State, std::move(failure)); }
    void Cancel() const { Fail(std::make_exception_ptr(TaskCancelled())); }

private:
    struct Owner {
        std::shared_ptr<TaskDetail::State<T>> State = std::make_shared<TaskDetail::State<T>>();

        ~Owner() { Fail(State, std::make_exception_ptr(TaskCancelled())); }
    };

    static void Fail(std::shared_ptr<TaskDetail::StateBase> state, std::exception_ptr failure) {
        if (!state->IsDone()) {
            state->SetFailure(std::move(failure));
            state->Finish();
        }
    }

    std::shared_ptr<Owner> m_owner = std::make_shared<Owner>();
};

// Waits in unscaled time. Ends cancelled within a frame of the token.
Task<> Delay(float seconds, CancellationToken token = {});

// Ends when all tasks have: with the first failure in list order, else cancelled if one was. The token ends the wait
// at once, as cancelled.
Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token = {});
