/*
 * Picks the arrangement that matches the number of entries, switches on its content object alone
 * and fills its parent with labels. The labels that CreateItems makes are kept in a shared list,
 * which EmitRewards later walks.
 */
#include "game/ui/menu/items/item_label_layout.h"

#include "game/ui/social/guild/gifts/guild_gifts.h"
#include "protocol/items.h"

void ItemLabelLayout::Prepare(std::span<const Protocol::ItemCountPair> items, Ptr<const GuildGiftRow> guildGift) {
    // Dropped first, so that EmitRewards can't reach labels of an earlier call.
    m_labels.clear();
    const size_t count = items.size() + (guildGift ? 1 : 0);
    m_oneItemContent->SetActive(count == 1);
    m_twoItemContent->SetActive(count == 2);
    m_threeItemContent->SetActive(count == 3);
    m_fourItemContent->SetActive(count == 4);
    m_moreItemsContent->SetActive(count > 4);

    // Three entries are split over two parents. With two items and a gift, the first item goes
    // here, and the second joins the gift under the other parent. The count stays 3 although the
    // span shrinks, so LastParent still picks the right place.
    if (count == 3) {
        m_threeItemParentFirst->DestroyChildren();
        CreateItems(items.first(1), *m_threeItemParentFirst);
        items = items.subspan(1);
    }
    Object& parent = LastParent(count);
    parent.DestroyChildren();
    CreateItems(items, parent);
    m_guildGiftParent = parent;
    if (guildGift) {
        m_guildGiftBundleLabelPrefab.Instantiate(parent).Prepare(guildGift, true);
    }
}

void ItemLabelLayout::CreateItems(std::span<const Protocol::ItemCountPair> items, Object& parent) {
    std::ranges::copy(ItemLabelBase::CreateAll(items, parent), std::back_inserter(m_labels));
}

void ItemLabelLayout::EmitRewards() {
    for (const Ref<ItemLabelBase>& label : m_labels) {
        label->EmitRewards();
    }
}

Object& ItemLabelLayout::LastParent(size_t count) const {
    switch (count) {
    case 1: return *m_oneItemParent;
    case 2: return *m_twoItemParent;
    case 3: return *m_threeItemParentRest;
    case 4: return *m_fourItemParent;
    // Also taken for a count of 0, where every content object is off.
    default: return *m_moreItemsParent;
    }
}
