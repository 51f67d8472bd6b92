#pragma once

#include "game/data/rows/tuples.h"

#include <optional>
#include <string>

// A reward that is rolled slot by slot.
struct BundleRow {
    std::string IDText;
    Zarn::RowRefs<BundleContentRow> Contents; // The content rows that share this row's key.
    Ptr<const BundleUIRow> UI;
    std::optional<bool> ArenaFilter; // Leaves out items of arenas that the player has not reached.
};

// One candidate for a slot of a bundle: an item or a nested bundle. A range counts only when both its ends are set.
struct BundleContentRow {
    std::string IDText;
    Ptr<const ItemRow> Item;
    Ptr<const BundleRow> Bundle;
    std::optional<int> Count;
    std::optional<int> CountMin;
    std::optional<int> CountMax;
    std::optional<int> Weight;
    std::optional<int> Slot;
    std::optional<int> Index;
    std::optional<float> Multiplier;
    std::optional<float> MultiplierMin;
    std::optional<float> MultiplierMax;
};

// The picture of a bundle that is shown as one label.
struct BundleUIRow {
    std::string IDText;
    Ptr<const Sprite> Icon;
};

// The bundle that a key stands for in one arena.
struct ArenaBundleRow {
    std::string IDText;
    Ptr<const ArenaRow> Arena;
    Ptr<const BundleRow> Bundle;
};

// A choice that a loot box offers when it opens.
struct BundleSelectionRow {
    std::string IDText;
    Zarn::ArrayCell<BundleReward> Bundles;
    std::optional<int> SelectCount;
    std::optional<int> RepeatCount;
};
