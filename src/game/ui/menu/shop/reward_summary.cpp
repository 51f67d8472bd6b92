/*
 * Shows received rewards as labels that appear one after another. RewardSummary stores the totals
 * of one bundle and plays them when enabled, so Prepare has to come before that.
 * ReceivedRewardsView sorts its items and restarts at once if it is already on screen. Both keep
 * the running routine in m_sequence and stop it before starting another, so two routines never
 * fill the same parent.
 */
#include "game/ui/menu/shop/reward_summary.h"

#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/items/item_labels.h"
#include "protocol/items.h"

namespace {

constexpr float ReceivedRewardsDelay = 0.05f;
constexpr ItemLabelOptions SummaryLabel{.interactable = false, .showName = false, .showSubtitle = false};

} // namespace

void RewardSummary::Prepare(const Protocol::BundleContent& bundle) {
    m_bundleContents = Bundles::Simplify(bundle);
}

// Covers only the labels made so far. A label may have been destroyed since, hence the check.
void RewardSummary::EmitRewards() {
    for (const Ref<ItemLabelBase>& label : m_rewardLabels) {
        if (label) {
            label->EmitRewards();
        }
    }
}

void RewardSummary::OnEnable() {
    m_sequence.Stop();
    m_sequence = StartRoutine(Sequence());
}

Routine RewardSummary::Sequence() {
    // Undoes an earlier Skip, which leaves the delay at zero.
    m_delay = 0.2f;
    m_rewardLabels.clear();
    m_labelParent->DestroyChildren();
    // The routine pauses inside the loop, and a Prepare during a pause would replace
    // m_bundleContents under the iteration. The copy prevents that.
    const ItemTotals contents = m_bundleContents;
    for (const auto& [typeID, count] : contents) {
        ItemLabelBase* label = ItemLabelBase::Create(GameData::Items.Find(typeID), count, *m_labelParent, SummaryLabel);
        // An item that yields no label is passed over without a pause.
        if (!label) {
            continue;
        }
        if (const auto* card = dynamic_cast<ItemLabelCard*>(label); card && card->Visuals) {
            card->Visuals->Appear(CardVisuals::AppearStyle::Simple);
        }
        m_rewardLabels.emplace_back(*label);
        // The delay is read anew for each wait, so Skip takes hold in the middle of the sequence.
        co_await WaitSeconds(m_delay);
    }
    m_sequence = {};
}

void ReceivedRewardsView::Prepare(std::vector<Protocol::ItemCountPair> items) {
    const auto rarity = [](const Protocol::ItemCountPair& item) {
        const auto row = GameData::Items.Find(item.TypeID);
        return row && row->Rarity ? std::optional(row->Rarity->Order) : std::nullopt;
    };
    // Rarest first, and what has no rarity last.
    std::ranges::stable_sort(items, [&](const Protocol::ItemCountPair& a, const Protocol::ItemCountPair& b) {
        const auto ra = rarity(a);
        const auto rb = rarity(b);
        // Items of equal rarity, or both without one, go on to the count. For orders 1, 3, none
        // and 3 with counts 5, 1, 100 and 7, the result is 3 with 7, 3 with 1, 1 with 5, and none
        // with 100.
        if (ra != rb) {
            return ra.has_value() && (!rb.has_value() || *ra > *rb);
        }
        return a.Count > b.Count;
    });
    m_items = std::move(items);
    m_sequence.Stop();
    // While the view is inactive only m_items is set, and OnEnable plays it later.
    if (IsActiveAndEnabled()) {
        m_sequence = StartRoutine(Sequence(m_items));
    }
}

void ReceivedRewardsView::OnEnable() {
    m_sequence.Stop();
    m_sequence = StartRoutine(Sequence(m_items));
}

void ReceivedRewardsView::Prepare(std::span<const Protocol::BundleContent> rewards) {
    ItemTotals totals;
    // Adds the bundles up into one set of totals, so an item that occurs in several of them gets a
    // single label.
    Bundles::Simplify(rewards, totals);
    std::vector<Protocol::ItemCountPair> items;
    for (const auto& [typeID, count] : totals) {
        items.push_back({.TypeID = typeID, .Count = count});
    }
    Prepare(std::vector(std::move(items)));
}

// Takes the items by value, so the routine has its own copy when a later Prepare replaces m_items.
Routine ReceivedRewardsView::Sequence(std::vector<Protocol::ItemCountPair> items) {
    m_labelParent->DestroyChildren();
    for (size_t index = 0; index < items.size(); ++index) {
        // The first label comes at once: three labels need two waits, 0.1 seconds in all.
        if (index > 0) {
            co_await WaitRealSeconds(ReceivedRewardsDelay);
        }
        ItemLabelBase::Create(GameData::Items.Find(items[index].TypeID), items[index].Count, *m_labelParent,
                              {.showName = false, .showSubtitle = false});
    }
}
