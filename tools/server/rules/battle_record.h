#pragma once

#include "protocol/battle_log.h"
#include "protocol/matchmaking.h"
#include "server/session.h"

// The ranked battles that a player fought or was attacked in, newest last.
namespace Server::BattleRecord {

// How many entries a player keeps; older ones are forgotten.
inline constexpr size_t Kept = 50;
// How long after an attack of theirs a bot strikes back at the player's defence.
inline constexpr TimeSpan RetaliationDelay{15 * TimeSpan::TicksPerSecond};

// Keeps the entry under the next ID and its time, and sends it as a page of its own.
void Add(Session& session, Protocol::BattleLogEntry entry);

// The player's attack on a bot that has just ended.
void AddAttack(Session& session, const Protocol::OpponentFound& match, Protocol::BattleResult result, float progress,
               float delta, float botDelta);

// A bot attacks the player's defence when one is due. Rating and log change together.
void RunDefences(Session& session);

// The newest entries first, at most `count`.
Protocol::BattleLog LatestPage(const Player& player, std::optional<int> count);

} // namespace Server::BattleRecord
