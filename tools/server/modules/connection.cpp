/*
 * Answers a clock query by returning the client's send time unchanged beside the server's current
 * UTC time.
 */
#include "server/modules/modules.h"

namespace Server {
namespace {

using Zarn::Protocol::TimeSync;

void OnTimeSync(Session& session, const TimeSync& request) {
    session.Send(TimeSync{.SendTime = request.SendTime, .ReceiveTime = Clock::UtcNow()});
}

} // namespace

void RegisterConnection(Handlers& handlers) {
    handlers.On(&OnTimeSync);
}

} // namespace Server
