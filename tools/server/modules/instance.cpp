/*
 * Answers a JoinInstance message by raising the modules' join event between two replies.
 */
#include "server/modules/modules.h"

#include "zarn/protocol/instance.h"

namespace Server {
namespace {

using namespace Zarn::Protocol;

void OnJoinInstance(Session& session, const JoinInstance&) {
    session.Send(JoiningInstance{});
    // Raised before SetJoined, so subscribers can't rely on the session being marked joined.
    session.GetWorld().Modules.OnJoin.Raise(session);
    session.Send(InstanceJoined{});
    session.SetJoined();
}

} // namespace

void RegisterInstance(Handlers& handlers) {
    handlers.On(&OnJoinInstance);
}

} // namespace Server
