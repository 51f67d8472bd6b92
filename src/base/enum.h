#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <type_traits>

// Marks an enumeration as a set of flags, which combine with |. Use it in the enumeration's namespace.
#define FLAGS_ENUM(Enum)                                                                                               \
    constexpr Enum operator|(Enum a, Enum b) {                                                                         \
        return static_cast<Enum>(static_cast<int>(a) | static_cast<int>(b));                                           \
    }                                                                                                                  \
    constexpr Enum& operator|=(Enum& a, Enum b) {                                                                      \
        return a = a | b;                                                                                              \
    }

// True when every bit of `flag` is set.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr bool HasFlag(Enum flags, Enum flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// The name of a value of a described enumeration: "Read, Removed" for several flags, and the number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    std::string exact;
    std::string flags;
    int named = 0;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (enumerator.value == value) {
            exact = enumerator.name;
        } else if (enumerator.value != Enum{} && HasFlag(value, enumerator.value)) {
            flags += (named ? ", " : "") + std::string(enumerator.name);
            named |= static_cast<int>(enumerator.value);
        }
    });
    if (!exact.empty()) {
        return exact;
    }
    constexpr bool isFlags = requires { value | value; };
    return isFlags && named && named == static_cast<int>(value) ? flags : std::to_string(static_cast<int>(value));
}
