/*
 * Keeps two lookup tables, message handlers by schema and HTTP routes by method and path, and
 * dispatches to them.
 */
#include "server/handlers.h"

namespace Server {

void Handlers::On(std::string method, std::string path, Route route) {
    m_routes[{std::move(method), std::move(path)}] = route;
}

void Handlers::Handle(Session& session, const Zarn::Message& message) const {
    if (const auto handler = m_messages.find(&message.Schema()); handler != m_messages.end()) {
        OnTimePassed.Raise(session);
        handler->second(session, message);
    }
}

Response Handlers::Answer(World& world, const Request& request) const {
    // For "/a/b/c" this tries "/a/b/c" itself and then "/a/b/", so an exact route wins over its
    // folder's.
    for (const std::string& path : {request.Path, request.Path.substr(0, request.Path.rfind('/') + 1)}) {
        if (const auto route = m_routes.find({request.Method, path}); route != m_routes.end()) {
            return route->second(world, request);
        }
    }
    return {.status = 404};
}

} // namespace Server
