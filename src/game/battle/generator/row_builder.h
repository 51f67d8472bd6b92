#pragma once

#include "game/data/rows/forward.h"
#include "protocol/battles.h"

namespace Zarn {
class Xoshiro128;
}

namespace LevelGenerator {

// A block in the pool, or a slot of a row, which may have no block.
struct Entry {
    Ptr<const LevelBlockRow> Block;
    int Level = 0;
    // The highest fill the far end of the level.
    float Order = 0;
    int X = 0;
    int Y = 0;
    // It keeps its column when the row is shuffled.
    bool Pinned = false;
};

// How likely a slot is to be filled, near the hero and at the far end.
struct Parameters {
    float BottomDensity = 0;
    float TopDensity = 0;
    float DensityExponent = 0;
};

// Deals the pool out into rows. Throws for a block that no row can hold.
Protocol::DefenderLayout BuildRows(std::vector<Entry> pool, Zarn::Xoshiro128& random, const Parameters& parameters);

// Sorts by Order. Where equal entries end up is part of every seeded layout, so no library's sort will do.
void SortPool(std::vector<Entry>& pool);

} // namespace LevelGenerator
