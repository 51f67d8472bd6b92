/*
 * Runs a state machine whose states are clips: the controller holds the clips and the transitions
 * between them, the animator the current state and its inputs. A trigger, the value of a bool or
 * the end of a clip causes a transition, and Enter then starts the target clip. Transitions are
 * tried in the order they were added, and the first that fits wins. While there is no current
 * state, bools are recorded and triggers wait; OnEnable enters the first state and then applies
 * both.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

AnimatorController::AnimatorController(std::vector<AnimationClip> states)
    : m_data(std::make_shared<Data>(Data{.States = std::move(states)})) {}

AnimatorController& AnimatorController::OnTrigger(std::string trigger, std::string_view to,
                                                  const TransitionOptions& options) {
    return Add(Cause::Trigger, std::move(trigger), to, options);
}

AnimatorController& AnimatorController::OnBool(std::string name, bool value, std::string_view to,
                                               const TransitionOptions& options) {
    return Add(value ? Cause::True : Cause::False, std::move(name), to, options);
}

AnimatorController& AnimatorController::After(std::string_view from, std::string_view to, float blend) {
    return Add(Cause::End, {}, to, {.from = std::string(from), .blend = blend});
}

int AnimatorController::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(m_data->States, state, &AnimationClip::Name);
    if (found == m_data->States.end()) {
        throw std::invalid_argument(fmt::format("The controller has no state '{}'", state));
    }
    return static_cast<int>(found - m_data->States.begin());
}

AnimatorController& AnimatorController::Add(Cause when, std::string parameter, std::string_view to,
                                            const TransitionOptions& options) {
    const int from = options.from.empty() ? AnyState : IndexOf(options.from);
    // The change is made on a copy that replaces the old data at the end. Whoever shares the old
    // data keeps it unchanged, and if IndexOf throws for an unknown state, this controller does
    // too.
    const auto edited = std::make_shared<Data>(*m_data);
    edited->Transitions.push_back({when, std::move(parameter), from, IndexOf(to), options.blend});
    m_data = edited;
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!m_state) {
        // Removed and added again, so that a name waits only once, in the place of its latest
        // call.
        std::erase(m_waitingTriggers, trigger);
        m_waitingTriggers.emplace_back(trigger);
        return;
    }
    // One call takes at most one transition. A trigger that fits none from the current state is
    // forgotten, not kept for later.
    for (const Transition& transition : m_controller.m_data->Transitions) {
        if (transition.When == Cause::Trigger && transition.Parameter == trigger && LeavesCurrentState(transition)) {
            Enter(transition.To, transition.Blend);
            return;
        }
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    std::erase(m_trueBools, name);
    if (value) {
        m_trueBools.emplace_back(name);
    }
    FollowConditions();
}

bool Animator::GetBool(std::string_view name) const {
    return std::ranges::find(m_trueBools, name) != m_trueBools.end();
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::find(States(), state, &AnimationClip::Name) != States().end();
}

std::string_view Animator::CurrentState() const {
    return m_state ? States()[*m_state].Name() : std::string_view();
}

void Animator::OnEnable() {
    if (States().empty()) {
        return;
    }
    // The state must be entered first: without one, conditions are not followed and the triggers
    // would only be queued again.
    Enter(0, 0);
    FollowConditions();
    for (const std::string& trigger : std::exchange(m_waitingTriggers, {})) {
        SetTrigger(trigger);
    }
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    // The next enable starts over from the first state, but the bools keep their values.
    m_state.reset();
}

bool Animator::LeavesCurrentState(const Transition& transition) const {
    return transition.From == AnimatorController::AnyState || transition.From == m_state;
}

bool Animator::IsDue(const Transition& transition) const {
    switch (transition.When) {
    // A bool stays set, so without the check on the target its transition would enter the same
    // state again and again. Triggers have no such check and can restart the current state.
    case Cause::True: return transition.To != m_state && GetBool(transition.Parameter);
    case Cause::False: return transition.To != m_state && !GetBool(transition.Parameter);
    // A looping clip never stops by itself, so its end is one full pass: 1.2 s into a 1 s loop the
    // transition is due. Any other clip has ended once it no longer plays. FollowConditions has
    // checked that there is a state.
    case Cause::End: return States()[*m_state].IsLooping() ? NormalizedTime() >= 1 : !IsPlaying();
    case Cause::Trigger: return false;
    }
    return false;
}

// One step at a time, so that transitions which form a circle cannot hang the frame.
void Animator::FollowConditions() {
    for (const Transition& transition : m_controller.m_data->Transitions) {
        if (m_state && LeavesCurrentState(transition) && IsDue(transition)) {
            Enter(transition.To, transition.Blend);
            return;
        }
    }
}

void Animator::Enter(int state, float blendTime) {
    m_state = state;
    // Without a blend, entering the state whose clip has already begun rewinds it instead of
    // building a new playback.
    Begin(States()[state], 0, blendTime);
}
