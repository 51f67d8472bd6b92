#pragma once

#include "base/signal.h"

#include <initializer_list>
#include <stdexcept>

// Ends a task as cancelled rather than failed.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("The operation was cancelled") {}
};

// Tells work that it is no longer wanted. A default token is never cancelled. It may be read from any thread.
class CancellationToken {
public:
    bool IsCancelled() const { return m_state && m_state->Cancelled; }
    void ThrowIfCancelled() const;

    // Runs `action` at the cancellation, or now if that has happened, unless `owner` is gone by then.
    void OnCancelled(Tracked* owner, Action action) const;

private:
    friend class CancellationSource;

    struct State : Tracked {
        void Cancel();

        std::atomic<bool> Cancelled = false;
        Signal<> OnCancel;
    };

    std::shared_ptr<State> m_state;
};

// Hands out tokens and cancels them. Copies share one state.
class CancellationSource {
public:
    CancellationSource();

    // A source that is also cancelled by any of `tokens`.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return m_token; }
    bool IsCancelled() const { return m_token.IsCancelled(); }
    void Cancel() const;

private:
    CancellationToken m_token;
};
