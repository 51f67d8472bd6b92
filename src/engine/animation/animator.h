#pragma once

#include "engine/animation/animation.h"

struct TransitionOptions {
    // The state that it leaves. When empty, any.
    std::string from;
    // Seconds over which the new clip's tracks take over from the pose that is showing.
    float blend = 0;
};

// States and the ways between them, written once and shared. A state is named like its clip; the first is the entry.
//     const AnimatorController Monster = AnimatorController({Idle, Flinch})
//                                            .OnTrigger("Take Damage", "Flinch")
//                                            .After("Flinch", "Idle");
// Naming a state that it does not have throws.
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::vector<AnimationClip> states);

    // From any state, this also restarts `to` itself.
    AnimatorController& OnTrigger(std::string trigger, std::string_view to, const TransitionOptions& options = {});
    // Taken whenever the parameter has this value and the state is not `to` already.
    AnimatorController& OnBool(std::string name, bool value, std::string_view to,
                               const TransitionOptions& options = {});
    // Taken when the clip of `from` has played through.
    AnimatorController& After(std::string_view from, std::string_view to, float blend = 0);

private:
    friend class Animator;

    static constexpr int AnyState = -1;

    enum class Cause { Trigger, True, False, End };

    struct Transition {
        Cause When;
        std::string Parameter;
        int From;
        int To;
        float Blend;
    };

    struct Data {
        std::vector<AnimationClip> States;
        std::vector<Transition> Transitions;
    };

    int IndexOf(std::string_view state) const;
    AnimatorController& Add(Cause when, std::string parameter, std::string_view to, const TransitionOptions& options);

    std::shared_ptr<const Data> m_data = std::make_shared<Data>();
};

// Plays the states of a controller, starting over from the entry whenever it is enabled. Setting a parameter takes the
// first transition that fits inside the call, or at enabling if it was set while disabled. A trigger that none fits is
// forgotten.
class Animator : public ClipPlayer {
public:
    explicit Animator(AnimatorController controller = {}) : m_controller(std::move(controller)) {}

    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    bool HasState(std::string_view state) const;
    // Empty while disabled.
    std::string_view CurrentState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Cause = AnimatorController::Cause;
    using Transition = AnimatorController::Transition;

    void OnAdvanced() override { FollowConditions(); }

    const std::vector<AnimationClip>& States() const { return m_controller.m_data->States; }
    bool LeavesCurrentState(const Transition& transition) const;
    bool IsDue(const Transition& transition) const;
    void FollowConditions();
    void Enter(int state, float blendTime);

    AnimatorController m_controller;
    std::optional<int> m_state;
    std::vector<std::string> m_trueBools;
    std::vector<std::string> m_waitingTriggers;
};
