#pragma once

#include "game/data/rows/level_rows.h"
#include "game/ui/menu/items/item_label_base.h"

// The item labels of a level's rewards.
class RewardList : public Component {
public:
    Ref<Object> m_rewardParent;
    bool m_interactable = true;
    bool m_showName = true;
    bool m_showCount = true;
    bool m_showSubtitle = true;

    void Prepare(std::span<const BundleReward> data);
    // An entry without a bundle for `arena` is logged as an error, and left out.
    void Prepare(std::span<const ArenaBundleReward> data, Ptr<const ArenaRow> arena);
    // The level's Reward, or without one its ArenaReward.
    void Prepare(const LevelRow& level, Ptr<const ArenaRow> arena);
};
