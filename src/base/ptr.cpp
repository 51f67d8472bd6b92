/*
 * Produces readable type names and the error for following an empty pointer.
 */
#include "base/ptr.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first "<" ignores scopes in template arguments: "a::Box<b::Item>"
    // becomes "Box<b::Item>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyReference(const std::type_info& pointerType) {
    const std::string name = TypeName(pointerType);
    // Cuts the pointer and const marks: "Row const*" becomes "Row".
    throw std::runtime_error("Used an empty reference to " + name.substr(0, name.find_first_of(" *")));
}
