#pragma once

#include "base/signal.h"
#include "server/network.h"
#include "server/session.h"

#include <map>

namespace Server {

// What the modules do, and when. Each module adds its functions in the Register function that modules.h lists.
// They all run on the server's thread, where the client's statics are out of bounds.
class Handlers {
public:
    using Route = Response (*)(World& world, const Request& request);

    // Gives a new player what they start with.
    Signal<World&, Player&> OnNewPlayer;
    // Sends a module's part of the player's state, in the order of registration.
    Signal<Session&> OnJoin;
    // Catches up with the clock: several times a second, and before each message is handled.
    Signal<Session&> OnTimePassed;
    // Several times a second, for what goes on without any player: the bots, and timers of guilds.
    Signal<World&> OnWorldTick;
    // A connection has ended.
    Signal<Session&> OnDisconnect;

    // Handles the messages of the type that `handler` takes. If it throws, the connection ends with an error.
    template <Zarn::ProtocolStruct T>
    void On(void (*handler)(Session&, const T&)) {
        m_messages[&T::Schema] = [handler](Session& session, const Zarn::Message& message) {
            handler(session, *message.As<T>());
        };
    }
    // Answers the HTTP requests for a path, or for all paths below one that ends with a slash.
    void On(std::string method, std::string path, Route route);

    // A message that nobody handles is ignored.
    void Handle(Session& session, const Zarn::Message& message) const;
    Response Answer(World& world, const Request& request) const;

private:
    std::map<const Zarn::MessageSchema*, std::function<void(Session&, const Zarn::Message&)>> m_messages;
    std::map<std::pair<std::string, std::string>, Route> m_routes;
};

} // namespace Server
