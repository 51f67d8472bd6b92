/*
 * Checks a component against the type its singleton base was declared with: a mismatch throws,
 * while a second instance is only logged.
 */
#include "zarn/core/singleton_behaviour.h"

#include "base/log.h"

namespace Zarn {

void CheckSingleton(const Component& component, const std::type_info& declared, bool isTaken) {
    // Compares the run-time type exactly, so a subclass of the declared type is rejected as well.
    if (typeid(component) != declared) {
        // Affects only the wording, so that the message names the base class actually used.
        const bool initializable = dynamic_cast<const InitializableBehaviour*>(&component) != nullptr;
        throw std::logic_error(
            fmt::format("Mismatching type parameter {}SingletonBehaviour<{}> compared to the actual type {}",
                        initializable ? "Initializable" : "", TypeName(declared), TypeName(typeid(component))));
    }
    if (isTaken) {
        Log::Error("Trying to create multiple instances of {}", TypeName(declared));
    }
}

} // namespace Zarn
