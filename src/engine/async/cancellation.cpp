/*
 * Passes a cancellation from a source to its tokens through one shared state, which holds a flag
 * and an event. OnCancelled acts at once if the flag is already set and subscribes otherwise.
 */
#include "engine/async/cancellation.h"

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw TaskCancelled();
    }
}

void CancellationToken::OnCancelled(Tracked* owner, Action action) const {
    if (IsCancelled()) {
        action();
    } else if (m_state) {
        m_state->OnCancel.Subscribe(owner, std::move(action));
    }
}

void CancellationToken::State::Cancel() {
    // Only the first call gets false back, so the event is raised once at most.
    if (!Cancelled.exchange(true)) {
        OnCancel.Raise();
    }
}

CancellationSource::CancellationSource() {
    m_token.m_state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    CancellationToken::State* state = source.m_token.m_state.get();
    for (const CancellationToken& token : tokens) {
        // If a token is cancelled already, this runs at once and the new source starts out
        // cancelled.
        token.OnCancelled(state, [state] { state->Cancel(); });
    }
    return source;
}

void CancellationSource::Cancel() const {
    // Whoever reacts may destroy this source.
    const auto state = m_token.m_state;
    state->Cancel();
}
