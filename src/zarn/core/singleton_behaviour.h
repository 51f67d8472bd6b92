#pragma once

#include "zarn/core/initializable_behaviour.h"

namespace Zarn {

// Throws unless `component` is exactly a `declared`, and logs when the place is already taken.
void CheckSingleton(const Component& component, const std::type_info& declared, bool isTaken);

// A component that is its class's Instance from its creation until its destruction. Of two, the newer wins.
// An override of any of these hooks calls the base first.
template <class T, class Base>
class Singleton : public Base {
    static inline Ref<T> sm_instance;

public:
    static inline const Ref<T>& Instance = sm_instance;

    bool Quitting() const { return m_quitting; }

protected:
    void OnCreate() override {
        CheckSingleton(*this, typeid(T), static_cast<bool>(sm_instance));
        sm_instance = static_cast<T*>(this);
    }

    // At the end everything is destroyed together, and the other destruction hooks may still reach this component.
    void OnDestroy() override {
        if (sm_instance.Get() == this && !m_quitting) {
            sm_instance = nullptr;
        }
    }

    void OnApplicationQuit() override { m_quitting = true; }

private:
    bool m_quitting = false;
};

// A singleton that takes part in the start-up.
template <class T>
class InitializableSingletonBehaviour : public Singleton<T, InitializableBehaviour> {};

} // namespace Zarn

// A singleton that needs no start-up step.
template <class T>
class SingletonBehaviour : public Zarn::Singleton<T, Component> {};
