/*
 * Turns raw ranking scores into displayable values: a clamped whole number, a level with its
 * fraction, or the level row that a score has reached.
 */
#include "game/ui/events/ranking_values.h"

#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"

#include <cmath>
#include <limits>

namespace RankingValues {

int Truncate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    // Casting a double that int can't hold is undefined behaviour, so the clamp comes first; NaN
    // left earlier because a clamp would not remove it.
    return static_cast<int>(std::clamp(std::trunc(value), Lowest, Highest));
}

std::pair<int, float> LevelAndProgress(double value) {
    const int level = Truncate(value);
    // Infinity minus infinity is NaN, hence the zero.
    const double rest = std::isfinite(value) ? value - std::trunc(value) : 0;
    return {level, static_cast<float>(rest)};
}

Ptr<const PlayerLevelRow> PlayerLevelOf(int experience) {
    // The last match wins, so the rows must ascend by LowerBound.
    Ptr<const PlayerLevelRow> found;
    for (const Ptr<const PlayerLevelRow> row : GameData::PlayerLevels) {
        if (row->LowerBound <= experience) {
            found = row;
        }
    }
    return found;
}

Ptr<const GuildMainGiftLevelRow> GiftLevelOf(double shards) {
    Ptr<const GuildMainGiftLevelRow> found;
    for (const Ptr<const GuildMainGiftLevelRow> row : GameData::GuildMainGiftLevels) {
        if (static_cast<double>(row->LowerBound) <= shards) {
            found = row;
        }
    }
    return found;
}

} // namespace RankingValues
