#pragma once

#include "protocol/account.h"
#include "server/session.h"

#include <optional>

namespace Server {

// A player of the rankings whom the world does not hold: one of the bots drawn for this player, or an opponent of a
// past ranked battle, as the profile view shows them.
std::optional<Protocol::PlayerProfile> RankedProfile(Session& session, int userID);

} // namespace Server
