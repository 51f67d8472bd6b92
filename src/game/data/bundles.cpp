/*
 * Turns bundle rows into trees of rewards and trees into item totals, and checks and applies a
 * player's choices from a loot box. Evaluate creates a Roll, which draws one row per slot and
 * descends into nested bundles. Counts and multipliers are worked into the items on the way down,
 * so Simplify only has to add them up by ID. ValidateSelections reports a bad answer as text,
 * while EvaluateSelections throws when a selection or option is missing.
 */
#include "game/data/bundles.h"

#include "base/math.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "zarn/core/utils/random_picks.h"
#include "zarn/core/utils/xoshiro128.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

using Protocol::BundleContent;
using Protocol::BundleSelectionStep;
using Protocol::OpenLootBoxStepSelection;

namespace Bundles {
namespace {

// The 32nd level still passes and the 33rd throws, which turns a bundle that contains itself into
// an exception instead of endless recursion.
constexpr int MaxNesting = 32;

int Product(int a, int b) {
    // Multiplied as double, since 100000 times 100000 would overflow an int; Saturate then brings
    // the result back into range.
    return Math::Saturate(static_cast<double>(a) * b);
}

// One roll of a bundle. Client and server must draw in the same order: per slot the pick, the count, the multiplier,
// and then whatever is nested.
class Roll {
public:
    Roll(Zarn::Xoshiro128& random, Ptr<const ArenaRow> arena) : m_random(random), m_arena(arena) {}

    // Picks once per slot, not once per unit of count. With count 3, an item row of 5 gives one
    // node of 15, whereas a row naming one bundle has that bundle rolled three times.
    void EvaluateInner(const BundleRow& bundle, std::vector<BundleContent>& results, int count, float multiplier) {
        if (++m_depth > MaxNesting) {
            throw std::runtime_error(fmt::format("The bundle '{}' is nested without end", bundle.IDText));
        }
        for (const auto& [slot, candidates] : CandidatesBySlot(bundle)) {
            // An emptied slot draws nothing, so client and server must also agree on the arena, or
            // their generators part here.
            if (candidates.empty()) {
                continue;
            }
            const auto weight = [](Ptr<const BundleContentRow> row) { return row->Weight.value_or(1); };
            results.push_back(
                RollContent(*Zarn::Extensions::GetWeightedRandom(candidates, m_random, weight), count, multiplier));
        }
        // Keeps bundles that lie side by side from adding up as depth. An exception skips this,
        // but it also ends the Roll, which lives for one Evaluate call.
        --m_depth;
    }

private:
    tsl::ordered_map<int, Zarn::Table<BundleContentRow>> CandidatesBySlot(const BundleRow& bundle) const {
        const bool filtered = m_arena && bundle.ArenaFilter.value_or(false);
        tsl::ordered_map<int, Zarn::Table<BundleContentRow>> slots;
        for (const auto row : bundle.Contents) {
            // A row that is filtered out still gives its slot its place in the order.
            auto& candidates = slots[row->Slot.value_or(0)];
            if (!filtered || IsUnlocked(row->Item)) {
                candidates.push_back(row);
            }
        }
        return slots;
    }

    bool IsUnlocked(Ptr<const ItemRow> item) const {
        // The arena is set here, because filtering needs one. Rows without an item, such as nested
        // bundles, pass, and so do items without an unlock arena.
        return !item || !item->UnlockArena || item->UnlockArena->Index <= m_arena->Index;
    }

    BundleContent RollContent(const BundleContentRow& row, int countIn, float multiplierIn) {
        // Count and multiplier are drawn in separate statements, which fixes their order. A row
        // with neither item nor bundle still draws both and leaves an empty node in the tree.
        const int count = Product(countIn, RollCount(row));
        const float multiplier = RollMultiplier(row) * multiplierIn;

        BundleContent node{.Slot = row.Slot.value_or(0), .Index = row.Index};
        if (row.Item) {
            node.BundleItem = MakeShared<Protocol::BundleItem>();
            node.BundleItem->TypeID = row.Item->ID;
            node.BundleItem->Count = Math::Saturate(multiplier * static_cast<float>(count));
        } else if (row.Bundle) {
            // The count is used up by the repeats, so each nested roll starts from 1 again, while
            // the multiplier travels on to the items. Count 2 and multiplier 3 over an item of 5
            // give two nodes of 15.
            for (int i = 0; i < count; ++i) {
                EvaluateInner(*row.Bundle, node.BundleContents, 1, multiplier);
            }
        }
        return node;
    }

    int RollCount(const BundleContentRow& row) {
        if (row.CountMin && row.CountMax) {
            // The upper end of the range is exclusive, so counts from 2 to 4 are drawn with 2 and
            // 5. Adding 1.0 in double avoids an overflow when CountMax is the largest int.
            return m_random.Range(*row.CountMin, Math::Saturate(*row.CountMax + 1.0));
        }
        return row.Count.value_or(1);
    }

    float RollMultiplier(const BundleContentRow& row) {
        if (row.MultiplierMin && row.MultiplierMax) {
            return m_random.Range(*row.MultiplierMin, *row.MultiplierMax);
        }
        return row.Multiplier.value_or(1);
    }

    Zarn::Xoshiro128& m_random;
    Ptr<const ArenaRow> m_arena;
    int m_depth = 0;
};

void CollectItems(const BundleContent& node, std::vector<Shared<Protocol::BundleItem>>& items) {
    if (node.BundleItem) {
        items.push_back(node.BundleItem);
        return;
    }
    for (const BundleContent& child : node.BundleContents) {
        CollectItems(child, items);
    }
}

void CollectBundles(const BundleContent& node, std::vector<Ptr<const BundleContent>>& bundles) {
    if (!node.BundleContents.empty()) {
        bundles.push_back(&node);
    }
    for (const BundleContent& child : node.BundleContents) {
        CollectBundles(child, bundles);
    }
}

// Empty when the selection answers the step.
std::string SelectionError(const BundleSelectionStep& step, const std::vector<int>& indices, std::size_t number) {
    const int expected = step.SelectCount.value_or(0);
    // Such a step demands no choice; if no index is named, EvaluateSelections gives all its
    // options.
    if (expected == 0) {
        return {};
    }
    if (indices.empty()) {
        return fmt::format("Selections are null for step {}", number);
    }
    if (std::ssize(indices) != expected) {
        return fmt::format("Wrong amount of selections for step {}. Expected: {} Actual: {}", number, expected,
                           indices.size());
    }
    // The set drops repeats: {2, 2} shrinks to one value against two indices.
    if (std::set(indices.begin(), indices.end()).size() != indices.size()) {
        return fmt::format("Selections for step {} contains duplicate values", number);
    }
    for (const int index : indices) {
        if (index < 0 || index >= std::ssize(step.Options)) {
            return fmt::format("Selection {} for step {} is out of bounds", index, number);
        }
    }
    return {};
}

std::string StepCountError(std::size_t steps, std::size_t selections) {
    return fmt::format("Selection step count {} does not match to selected count {}", steps, selections);
}

} // namespace

BundleContent Evaluate(Ptr<const BundleRow> bundle, int count, float multiplier, Zarn::Xoshiro128* random,
                       Ptr<const ArenaRow> arena) {
    BundleContent root;
    // A null bundle gives a root without children, which adds nothing to any total.
    if (bundle) {
        Roll(random ? *random : Zarn::Xoshiro128::Default(), arena)
            .EvaluateInner(*bundle, root.BundleContents, count, multiplier);
    }
    return root;
}

ItemTotals Evaluate(std::span<const BundleReward> bundles, int count, float multiplier, Zarn::Xoshiro128* random,
                    Ptr<const ArenaRow> arena) {
    ItemTotals rewards;
    Evaluate(bundles, rewards, count, multiplier, random, arena);
    return rewards;
}

// Adds to `rewards` without clearing it. Count 2 and a line of 3 roll that line's bundle once with
// count 6, not six times.
void Evaluate(std::span<const BundleReward> bundles, ItemTotals& rewards, int count, float multiplier,
              Zarn::Xoshiro128* random, Ptr<const ArenaRow> arena) {
    for (const BundleReward& line : bundles) {
        Simplify(Evaluate(line.Bundle, Product(count, line.Count), line.Multiplier * multiplier, random, arena),
                 rewards);
    }
}

ItemTotals Simplify(const BundleContent& bundle) {
    ItemTotals results;
    Simplify(bundle, results);
    return results;
}

void Simplify(const BundleContent& bundle, ItemTotals& results) {
    for (const auto& item : GetItemEnumerator(bundle)) {
        // A new ID starts at 0 and takes its place at the end of the map. The sum is formed in
        // double so that it cannot overflow an int.
        int& total = results[item->TypeID];
        total = Math::Saturate(static_cast<double>(total) + item->Count);
    }
}

void Simplify(std::span<const BundleContent> bundles, ItemTotals& results) {
    for (const BundleContent& bundle : bundles) {
        Simplify(bundle, results);
    }
}

std::vector<Shared<Protocol::BundleItem>> GetItemEnumerator(const BundleContent& bundle) {
    std::vector<Shared<Protocol::BundleItem>> items;
    CollectItems(bundle, items);
    return items;
}

std::vector<Ptr<const BundleContent>> GetBundleEnumerator(const BundleContent& bundle) {
    std::vector<Ptr<const BundleContent>> bundles;
    CollectBundles(bundle, bundles);
    return bundles;
}

bool ValidateSelections(std::span<const BundleSelectionStep> steps,
                        std::span<const OpenLootBoxStepSelection> selections, std::string& error) {
    // The lengths are compared first because the loop indexes both spans with i. The loop stops at
    // the first error, so only that one is reported.
    error = steps.size() == selections.size() ? std::string() : StepCountError(steps.size(), selections.size());
    for (std::size_t i = 0; error.empty() && i < steps.size(); ++i) {
        error = SelectionError(steps[i], selections[i].SelectionIndices, i);
    }
    return error.empty();
}

BundleContent EvaluateSelections(std::span<const BundleSelectionStep> steps,
                                 std::span<const OpenLootBoxStepSelection> selections) {
    // Surplus selections are ignored here, although ValidateSelections rejects them.
    if (selections.size() < steps.size()) {
        throw std::invalid_argument(StepCountError(steps.size(), selections.size()));
    }

    BundleContent root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& options = steps[i].Options;
        const auto& indices = selections[i].SelectionIndices;
        if (indices.empty()) {
            root.BundleContents.insert(root.BundleContents.end(), options.begin(), options.end());
        }
        for (const int index : indices) {
            root.BundleContents.push_back(options.at(index));
        }
    }
    return root;
}

} // namespace Bundles
