#pragma once

#include "server/session.h"

namespace Server::Bots {

// Two words from the sheet of names.
std::string RandomName(const GameTables& tables);

// An opponent near the player's rating and card levels, with a new layout. The times and stakes are left open. The
// opponent is one of the world's bot players when it has any, near the player's rating.
Protocol::OpponentFound MakeOpponent(World& world, Player& player);

// The four decks of a bot of that rating, the same each time for one seed.
std::vector<Protocol::ItemLevelPair> DecksFor(const GameTables& tables, float rating, uint32_t seed);

// The field before the first shot, as the client would report it.
Protocol::BattleState::GameState OpeningState(const GameTables& tables, const Protocol::DefenderLayout& layout,
                                              float healthMultiplier);

} // namespace Server::Bots
