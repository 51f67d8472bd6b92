#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

// The class name without namespaces, for messages.
std::string TypeName(const std::type_info& type);

// Takes the type of a pointer, so that the target's class may be incomplete.
[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

// A pointer to something that outlives its users (a data row, an asset). Following an empty one throws.
template <class T>
class Ptr {
public:
    constexpr Ptr() = default;
    constexpr Ptr(std::nullptr_t) {}
    constexpr Ptr(T* target) : m_target(target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    constexpr Ptr(Ptr<U> other) : m_target(other.Get()) {}

    constexpr T* Get() const { return m_target; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_target) {
            ThrowEmptyReference(typeid(T*));
        }
        return m_target;
    }
    constexpr explicit operator bool() const { return m_target != nullptr; }

    // Empty unless the target is a U.
    template <class U>
    auto As() const {
        using Target = std::conditional_t<std::is_const_v<T>, const U, U>;
        return Ptr<Target>(dynamic_cast<Target*>(m_target));
    }

    friend constexpr bool operator==(Ptr a, Ptr b) { return a.m_target == b.m_target; }

private:
    T* m_target = nullptr;
};

// Shared ownership of a record, compared by identity. Following an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> target) : m_target(std::move(target)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : m_target(other.m_target) {}

    T* Get() const { return m_target.get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Ptr<T>(Get()).operator->(); }
    explicit operator bool() const { return m_target != nullptr; }

    // Empty unless the target is a U.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(m_target);
    }

    friend bool operator==(const Shared& a, const Shared& b) { return a.m_target == b.m_target; }

private:
    template <class>
    friend class Shared;

    std::shared_ptr<T> m_target;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

template <class T>
struct std::hash<Ptr<T>> {
    size_t operator()(Ptr<T> ptr) const { return std::hash<T*>()(ptr.Get()); }
};

template <class T>
struct std::hash<Shared<T>> {
    size_t operator()(const Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};
