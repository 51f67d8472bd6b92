#pragma once

#include "game/data/rows/tuples.h"
#include "protocol/bundles.h"

#include <tsl/ordered_map.h>

#include <span>

namespace Zarn {
class Xoshiro128;
}

// Counts by item ID, in the order in which the items first came up.
using ItemTotals = tsl::ordered_map<int, int>;

// Rolls bundles into reward trees, and reads such trees. It follows only the rows it is given.
namespace Bundles {

// Without `random` the thread's default generator rolls; without `arena` nothing is filtered. The same generator
// state gives the same tree. Throws when a bundle contains itself without end.
Protocol::BundleContent Evaluate(Ptr<const BundleRow> bundle, int count = 1, float multiplier = 1,
                                 Zarn::Xoshiro128* random = nullptr, Ptr<const ArenaRow> arena = nullptr);

// Rolls every line of a reward list, and totals the items.
ItemTotals Evaluate(std::span<const BundleReward> bundles, int count = 1, float multiplier = 1,
                    Zarn::Xoshiro128* random = nullptr, Ptr<const ArenaRow> arena = nullptr);
void Evaluate(std::span<const BundleReward> bundles, ItemTotals& rewards, int count = 1, float multiplier = 1,
              Zarn::Xoshiro128* random = nullptr, Ptr<const ArenaRow> arena = nullptr);

ItemTotals Simplify(const Protocol::BundleContent& bundle);
void Simplify(const Protocol::BundleContent& bundle, ItemTotals& results);
void Simplify(std::span<const Protocol::BundleContent> bundles, ItemTotals& results);

// The items of a tree, depth first. What lies below a node with an item does not count.
std::vector<Shared<Protocol::BundleItem>> GetItemEnumerator(const Protocol::BundleContent& bundle);
// The nodes of a tree that have children, each before its own. They point into the tree.
std::vector<Ptr<const Protocol::BundleContent>> GetBundleEnumerator(const Protocol::BundleContent& bundle);

// Checks the player's answer to the choices of a loot box. `error` says what is wrong, and is empty if nothing is.
bool ValidateSelections(std::span<const Protocol::BundleSelectionStep> steps,
                        std::span<const Protocol::OpenLootBoxStepSelection> selections, std::string& error);

// The chosen options of every step; all of them where the selection names none. Throws when a selection or an
// option is not there.
Protocol::BundleContent EvaluateSelections(std::span<const Protocol::BundleSelectionStep> steps,
                                           std::span<const Protocol::OpenLootBoxStepSelection> selections);

} // namespace Bundles
