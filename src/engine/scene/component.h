#pragma once

#include "base/signal.h"
#include "engine/async/routine.h"

class Object;

// A piece of behaviour on an Object. Components are made by Object::Add, and their constructors do nothing but set
// fields. What a hook throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *m_owner; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // True from just before OnEnable until just before OnDisable.
    bool IsActiveAndEnabled() const { return m_live; }

    // Removes this component, but not its object, after the frame's updates or at once.
    void Remove();
    void RemoveNow();

    // Runs `routine` up to its first wait. Disabling the component does not stop it; deactivating the object does, and
    // on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Keeps the memory of this component and its object, though not their lives.
    std::shared_ptr<const Component> Pin() const { return m_self.lock(); }

    // Logs the exception being handled, with this component's class and place.
    void LogFailure() const;

protected:
    // Subscribes until this component is next disabled; meant for OnEnable.
    template <class Self, class Result, class... Parameters, class... Args>
    void Observe(Signal<Args...>& signal, Result (Self::*method)(Parameters...)) {
        signal.SubscribeFor(EnabledLife(), static_cast<Self*>(this), method);
    }
    template <class Handler, class... Args>
    void Observe(Signal<Args...>& signal, Handler handler) {
        signal.SubscribeFor(EnabledLife(), this, std::move(handler));
    }

    // Ends when this component is next disabled.
    Life EnabledLife();

    // Once, when the object is first active, even if the component is disabled. In a tree that is activated as a whole,
    // every OnCreate runs before any OnEnable, both in hierarchy order.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate ran. The whole destroyed tree is still there.
    virtual void OnDestroy() {}

    // While enabled: the object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    // While enabled: a child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    // While enabled: the size or the pivot of the object's rectangle changed.
    virtual void OnRectChanged() {}

    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scheduler;

    enum Phase { Fixed, Frame, Late, PhaseCount };

    // The frame hooks, called in the order of enabling. A component that does not override one is dropped from that
    // phase at the first call, which is why these are private: an override must not call them.
    virtual void OnFixedStep() { Skip(Fixed); }
    virtual void OnFrame() { Skip(Frame); }
    virtual void OnLateFrame() { Skip(Late); }

    template <class... Args>
    void Call(void (Component::*hook)(Args...), Args... args) {
        try {
            (this->*hook)(args...);
        } catch (...) {
            LogFailure();
        }
    }

    void Skip(Phase phase);
    void Create();
    // Calls OnEnable or OnDisable if the flags now ask for it.
    void Refresh();
    void NotifyDestroyed();
    void Retire();

    Object* m_owner = nullptr;
    std::weak_ptr<Component> m_self;
    // Set at destruction, for the coroutines that still hold this component.
    std::shared_ptr<Object> m_pinnedOwner;
    Life m_enabledLife;
    Life m_routinesLife;
    // The place in each phase's list, or -1.
    std::array<int, PhaseCount> m_slots{-1, -1, -1};
    std::array<bool, PhaseCount> m_skips{};
    bool m_enabled = true;
    bool m_live = false;
    bool m_created = false;
    bool m_started = false;
    bool m_dying = false;
};
