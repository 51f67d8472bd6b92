#pragma once

#include "game/data/bundles.h"
#include "protocol/items.h"
#include "zarn/ui/view.h"

class ItemLabelBase;

// What a lootbox gave, one label for each kind of item, appearing one after another.
class RewardSummary : public Component {
public:
    Ref<Object> m_labelParent;
    // Seconds between two labels.
    float m_delay = 0.2f;

    void Prepare(const Protocol::BundleContent& bundle);
    bool SequenceInProgress() const { return !m_sequence.IsDone(); }
    // The labels that are still to come appear one a frame.
    void Skip() { m_delay = 0; }
    void EmitRewards();

    const std::vector<Ref<ItemLabelBase>>& Labels() const { return m_rewardLabels; }

private:
    void OnEnable() override;
    Routine Sequence();

    std::vector<Ref<ItemLabelBase>> m_rewardLabels;
    RoutineHandle m_sequence;
    ItemTotals m_bundleContents;
};

// Received items, the rarest and largest first.
class ReceivedRewardsView : public Zarn::View {
public:
    Ref<Object> m_labelParent;

    void Prepare(std::vector<Protocol::ItemCountPair> items);
    void Prepare(std::span<const Protocol::BundleContent> rewards);

private:
    void OnEnable() override;
    // Labels still to come from an earlier showing never arrive.
    void OnDisable() override { m_sequence.Stop(); }
    // The delays are real time, so that a changed time scale does not change them.
    Routine Sequence(std::vector<Protocol::ItemCountPair> items);

    std::vector<Protocol::ItemCountPair> m_items;
    RoutineHandle m_sequence;
};
