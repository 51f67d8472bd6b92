#pragma once

#include "game/data/rows/level_rows.h"
#include "server/session.h"
#include "zarn/protocol/account.h"

// How far a player has come, and how that is shown to them and to others.
namespace Server::Standing {

// The last arena whose requirement the rating meets, or else the trainer's.
Ptr<const ArenaRow> ArenaFor(const GameTables& tables, float rating);
// The trainer's arena until the player has finished its campaign or won a trophy.
Ptr<const ArenaRow> ArenaOf(const GameTables& tables, const Player& player);
// Gives the bundles of the arenas that the player has reached for the first time.
void UnlockArenas(Session& session, std::vector<Protocol::BundleContent>& rewards);

// The step of a campaign that is played next. Empty when the campaign is complete.
Ptr<const CampaignLevelRow> NextStep(const GameTables& tables, const Protocol::Campaign& campaign);

std::string TagOf(int userID);
Protocol::PlayerProfile ProfileOf(const GameTables& tables, Player& player);
// Says which services are linked, without their codes.
Shared<Zarn::Protocol::AccountCredentials> CredentialsOf(const Player& player);

} // namespace Server::Standing
