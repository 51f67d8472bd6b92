#pragma once

#include "base/ptr.h"
#include "base/small_blocks.h"

#include <atomic>

// A flag that its owner clears when it ends, and that others may keep for as long as they like.
using Life = std::shared_ptr<std::atomic<bool>>;

inline Life NewLife() {
    return MakeSmallShared<std::atomic<bool>>(true);
}

// Base of everything that a Ref can point to or a Signal can call.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { EndLife(); }

    bool IsAlive() const { return *m_life; }
    const Life& GetLife() const { return m_life; }

protected:
    void EndLife() { *m_life = false; }

private:
    Life m_life = NewLife();
};

// How anyone keeps an object or a component. It reads as empty once the target is destroyed, and following it then
// throws. Two Refs are equal when they were made from the same target, so a Ref stays a valid key after its death.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_life(target ? target->GetLife() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_life(other.GetLife()) {}

    T* Get() const { return m_life && *m_life ? m_target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Ptr<T>(Get()).operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    const Life& GetLife() const { return m_life; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_life == b.m_life; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* m_target = nullptr;
    Life m_life;
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return std::hash<Life>()(ref.GetLife()); }
};

using Action = std::function<void()>;

// Calls `handler` (a method of `target`, or any callable) with the arguments, or with none if it takes none.
template <class T, class Handler, class... Args>
void CallHandler(T* target, Handler& handler, Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            handler(std::forward<Args>(args)...);
        } else {
            handler();
        }
    } else if constexpr (std::is_invocable_v<Handler, T*, Args...>) {
        (target->*handler)(std::forward<Args>(args)...);
    } else {
        (target->*handler)();
    }
}

// A callback that does nothing once `target` is destroyed: Bind(this, &Shop::Refresh) or Bind(this, [this] {...}).
template <class T, class Handler>
auto Bind(T* target, Handler handler) {
    return [target = Ref<T>(target), handler = std::move(handler)](auto&&... args) {
        if (T* living = target.Get()) {
            CallHandler(living, handler, std::forward<decltype(args)>(args)...);
        }
    };
}
