#pragma once

#include "base/ref.h"
#include "engine/async/waits.h"

#include <coroutine>
#include <exception>
#include <utility>

class Component;

// A frame-driven sequence, run by Component::StartRoutine or by co_await inside another routine. It can wait for any
// Waitable. Unlike a Task it never outlives its component: it ends when that is destroyed or its object deactivated.
class [[nodiscard]] Routine {
public:
    class promise_type;
    struct Run;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    ~Routine();

    // For the frame loop. Routines resume in the order in which they were started.
    static void ResumeAll(bool endOfFrame);
    static void DropAll();

private:
    friend class Component;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Nested;
    struct BackToCaller;
    template <class Wait>
    struct Waiting;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    static std::shared_ptr<Run> Start(Routine routine, Component& owner, Life life);
    static void Resume(Run& run);
    static void Suspend(Coroutine coroutine, std::function<bool()> isDone, bool endOfFrame);

    Coroutine m_coroutine;
};

struct Routine::Nested {
    Routine Inner;

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;
};

struct Routine::BackToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
};

template <class Wait>
struct Routine::Waiting {
    static constexpr bool IsEndOfFrame = std::same_as<Wait, EndOfFrame>;

    Wait Awaited;

    bool await_ready() const { return false; }
    void await_suspend(Coroutine coroutine) const {
        Suspend(
            coroutine, [this] { return Awaited.IsDone(); }, IsEndOfFrame);
    }
    void await_resume() const {}
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_failure = std::current_exception(); }

    Nested await_transform(Routine inner) { return {std::move(inner)}; }
    template <Waitable Wait>
    Waiting<Wait> await_transform(Wait wait) {
        return {std::move(wait)};
    }

private:
    friend class Routine;

    Run* m_run = nullptr;
    Coroutine m_caller;
    std::exception_ptr m_failure;
};

// A started routine. An empty handle counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Routine::Run>& run) : m_run(run) {}

    bool IsDone() const;
    // The routine is not resumed again. One that stops itself runs on up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Routine::Run> m_run;
};
