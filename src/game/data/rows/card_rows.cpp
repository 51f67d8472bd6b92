/*
 * Answers level queries from a block's stat rows.
 */
#include "game/data/rows/card_rows.h"

Ptr<const LevelBlockStatRow> LevelBlockRow::StatsAt(std::optional<int> level) const {
    // An absent level matches a blank one.
    const auto found = std::ranges::find(Stats, level, [](auto stats) { return stats->Level; });
    return found != Stats.end() ? *found : nullptr;
}

int LevelBlockRow::MaxLevel() const {
    // Needs at least one row, highest last.
    return Stats.back()->Level.value_or(1);
}
