/*
 * Answers GET /env/ with a JSON array of one object, the name and URL of this world's environment.
 */
#include "server/modules/modules.h"

#include <nlohmann/json.hpp>

namespace Server {
namespace {

Response ListEnvironments(World& world, const Request&) {
    // One pair of braces fewer would make an array of two pairs instead of one object.
    const auto list = nlohmann::json::array({{{"env", world.Environment}, {"url", world.Url}}});
    return {.headers = {{"Content-Type", "application/json"}}, .body = list.dump()};
}

} // namespace

void RegisterEnvironments(Handlers& handlers) {
    handlers.On("GET", "/env/", &ListEnvironments);
}

} // namespace Server
