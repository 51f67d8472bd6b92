#pragma once

#include "base/ptr.h"
#include "game/data/rows/forward.h"

#include <utility>

// How the values of a ranking read.
namespace RankingValues {

// Toward zero, and to the nearest int when out of range; NaN is 0.
int Truncate(double value);
// 12.75 is level 12, three quarters through.
std::pair<int, float> LevelAndProgress(double value);
// The last level whose lower bound the value reaches; empty below the first.
Ptr<const PlayerLevelRow> PlayerLevelOf(int experience);
Ptr<const GuildMainGiftLevelRow> GiftLevelOf(double shards);

} // namespace RankingValues
