#pragma once

#include "base/ref.h"

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

// The part of Signal that does not depend on its arguments.
class SignalBase {
public:
    // Ends every subscription of `target`.
    void Unsubscribe(const Tracked* target);
    void Clear();
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<std::byte, sizeof(void (SignalBase::*)())>;

    struct Slot {
        Life Target;
        MethodKey Method{};
        std::shared_ptr<const void> Handler;

        bool IsAlive() const { return !Target || *Target; }
    };
    using Slots = std::shared_ptr<const std::vector<Slot>>;

    template <class Handler>
    static MethodKey KeyOf(const Handler& handler) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
            std::memcpy(key.data(), &handler, sizeof(handler));
        }
        return key;
    }

    void Add(Slot slot);
    void Remove(const Life& target, const MethodKey& method);
    Slots Snapshot() const;

private:
    void RemoveIf(const std::function<bool(const Slot&)>& matches);

    mutable std::mutex m_mutex;
    Slots m_slots;
};

// The one event type. Raising calls a snapshot of the subscribers in subscription order, skips destroyed targets and
// allocates nothing; a handler may subscribe, unsubscribe, raise again or destroy the signal. A handler may leave out
// the arguments. Safe across threads, given that a target is not destroyed while another thread is calling it.
template <class... Args>
class Signal : public SignalBase {
public:
    using SignalBase::Unsubscribe;

    // Calls `handler`, a method of `target` or any callable, until `target` is destroyed or unsubscribes.
    template <class T, class Handler>
    void Subscribe(T* target, Handler handler) {
        SubscribeFor(target->GetLife(), target, std::move(handler));
    }

    // For a function or a callable that has no owner.
    template <class Handler>
    void Subscribe(Handler handler) {
        SubscribeFor(nullptr, this, std::move(handler));
    }

    // Calls `handler` until `life` ends, which must be no later than `target` does.
    template <class T, class Handler>
    void SubscribeFor(Life life, T* target, Handler handler) {
        const MethodKey key = KeyOf(handler);
        Add({std::move(life), key, std::make_shared<Function>([target, handler = std::move(handler)](Args... args) {
                 CallHandler(target, handler, std::forward<Args>(args)...);
             })});
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked* target, Method method) {
        Remove(target->GetLife(), KeyOf(method));
    }

    template <class... Parameters>
    void Unsubscribe(void (*function)(Parameters...)) {
        Remove(nullptr, KeyOf(function));
    }

    void Raise(Args... args) const {
        if (const Slots slots = Snapshot()) {
            for (const Slot& slot : *slots) {
                if (slot.IsAlive()) {
                    (*static_cast<const Function*>(slot.Handler.get()))(args...);
                }
            }
        }
    }

private:
    using Function = std::function<void(Args...)>;
};
