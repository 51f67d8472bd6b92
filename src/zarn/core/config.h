#pragma once

#include "base/ptr.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zarn {

// A text member of a configuration file, and where its value goes.
struct ConfigField {
    const char* Name;
    std::string& Value;
};

// Fills the fields from the resource `path`.json; one that the file leaves out keeps its default. Throws when the file
// is missing or malformed.
void ReadConfig(const std::string& path, std::initializer_list<ConfigField> fields);

// Base of the technical settings, of which there is one shared copy per class. A T with a static Load() is read at its
// first use; any other must be installed before then. What is written into the copy survives a restart of the client.
template <class T>
class Config {
public:
    static T& Instance() {
        std::optional<T>& instance = Storage();
        if (!instance) {
            if constexpr (requires { T::Load(); }) {
                instance = T::Load();
            } else {
                throw std::logic_error(TypeName(typeid(T)) + " has not been installed");
            }
        }
        return *instance;
    }

    static void Install(T config) { Storage() = std::move(config); }

private:
    static std::optional<T>& Storage() {
        static std::optional<T> instance;
        return instance;
    }
};

} // namespace Zarn
