#include "server/modules/modules.h"

#include "protocol/events.h"
#include "protocol/minigames.h"
#include "protocol/offers.h"
#include "protocol/quests.h"

namespace Server {
namespace {

// The stand-in runs no events. Their list comes before everything that could belong to one; the shop sends the offers.
void SendLiveOps(Session& session) {
    session.Send(Protocol::Events{});
    session.Send(Protocol::Quests{});
    session.Send(Protocol::Minigames{});
}

} // namespace

void RegisterLiveOps(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendLiveOps);
}

} // namespace Server
