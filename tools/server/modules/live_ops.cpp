#include "server/modules/modules.h"

#include "protocol/events.h"
#include "protocol/minigames.h"
#include "protocol/offers.h"
#include "protocol/quests.h"
#include "server/rules/live_events.h"

namespace Server {
namespace {

// The events come before everything that could belong to one; the shop sends the offers.
void SendLiveOps(Session& session) {
    LiveEvents::Stream(session);
}

} // namespace

void RegisterLiveOps(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendLiveOps);
}

} // namespace Server
