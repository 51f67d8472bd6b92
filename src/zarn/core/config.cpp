/*
 * Reads a JSON resource and copies its text members into the given fields, turning an absent file
 * or a JSON error into a runtime_error that names the path.
 */
#include "zarn/core/config.h"

#include "platform/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zarn {

void ReadConfig(const std::string& path, std::initializer_list<ConfigField> fields) {
    const std::optional<std::string> text = Resources::Read(path + ".json");
    if (!text) {
        throw std::runtime_error(fmt::format("The configuration {} is missing", path));
    }
    try {
        const auto members = nlohmann::json::parse(*text);
        for (const ConfigField& field : fields) {
            // The present value is the fallback, so an absent member changes nothing. A member
            // that is not text throws a type error, which is caught below as malformed.
            field.Value = members.value(field.Name, field.Value);
        }
    } catch (const nlohmann::json::exception& failure) {
        throw std::runtime_error(fmt::format("The configuration {} is malformed: {}", path, failure.what()));
    }
}

} // namespace Zarn
