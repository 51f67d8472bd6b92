#pragma once

#include "game/data/rows/level_rows.h"
#include "protocol/battles.h"

namespace Zarn {
class Xoshiro128;
}

// Lays out the defenders of a battle. The same rows and seed give the same layout on every device, so the order of the
// draws and the single-precision arithmetic are part of the contract. A fault in the data throws.
namespace LevelGenerator {

inline constexpr int LevelWidth = 7;

struct Block {
    Ptr<const LevelBlockRow> Row;
    int Level = 0;
};

// A campaign's level. Without an arena, a level without bundles picks from every block card.
Protocol::DefenderLayout GenerateLayout(const LevelRow& levelData, const ThemeRow& theme, Ptr<const ArenaRow> arena,
                                        int64_t seed, std::optional<float> difficulty);
// A player's defence. It reads no table, so the server can use it too.
Protocol::DefenderLayout GenerateLayout(std::vector<Block> blocks, const ThemeRow& theme, Zarn::Xoshiro128& random);
Protocol::DefenderLayout GenerateLayout(const std::vector<Protocol::ItemLevelPair>& items, const ThemeRow& theme);
Protocol::DefenderLayout GenerateLayout(const std::vector<LayoutBlock>& layout);

// Adds the copies that a card of this block brings at this level, if there is such a block and level.
void AddCard(std::vector<Block>& blocks, Ptr<const LevelBlockRow> block, std::optional<int> level);

// The kinds of block that the level with this seed will hold.
std::vector<Ptr<const LevelBlockRow>> GetLevelBlocks(const LevelRow& levelData, Ptr<const ArenaRow> arena,
                                                     int64_t seed);

} // namespace LevelGenerator
