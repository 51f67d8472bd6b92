/*
 * Turns reward data into item labels under one parent. Rewards that depend on the arena are first
 * resolved to plain bundles, so all the overloads end in the first Prepare.
 */
#include "game/ui/menu/rewards/reward_list.h"

#include "base/log.h"
#include "game/data/bundles.h"
#include "game/data/rows/bundle_rows.h"
#include "zarn/core/utils/extensions.h"

void RewardList::Prepare(std::span<const BundleReward> data) {
    // Removes only children that carry an item label, so other objects under the parent survive.
    Zarn::Extensions::DestroyAllChildrenWith<ItemLabelBase>(*m_rewardParent);
    for (const BundleReward& line : data) {
        if (line.Bundle) {
            ItemLabelBase::CreateAll(Bundles::Evaluate(line.Bundle, line.Count, line.Multiplier), *m_rewardParent,
                                     {m_interactable, m_showName, m_showCount, m_showSubtitle});
        }
    }
}

void RewardList::Prepare(std::span<const ArenaBundleReward> data, Ptr<const ArenaRow> arena) {
    std::vector<BundleReward> rewards;
    for (const ArenaBundleReward& line : data) {
        // Takes the first row for exactly this arena. A reward without one is logged and left out,
        // and the others still show.
        const auto match =
            std::ranges::find(line.Bundle, arena, [](Ptr<const ArenaBundleRow> row) { return row->Arena; });
        if (match != line.Bundle.end()) {
            rewards.push_back({(*match)->Bundle, line.Count, line.Multiplier});
        } else {
            Log::Error("A reward has no bundle for the arena '{}'", arena ? arena->IDText : "");
        }
    }
    Prepare(rewards);
}

void RewardList::Prepare(const LevelRow& level, Ptr<const ArenaRow> arena) {
    // A plain reward takes precedence; the arena matters only without one.
    if (level.Reward) {
        Prepare(level.Reward.Elements());
    } else {
        Prepare(level.ArenaReward.Elements(), arena);
    }
}
