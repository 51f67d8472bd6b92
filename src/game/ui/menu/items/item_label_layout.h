/*
 * Declares a component with one content object for each of one to four entries and one for more.
 * Prepare must run before EmitRewards, which works on the labels of the latest call.
 */
#pragma once

#include "engine/scene/template.h"
#include "game/ui/menu/items/item_label_base.h"

class GuildGiftBundleLabel;

// Shows items in an arrangement that is made for their number.
class ItemLabelLayout : public Component {
public:
    Template<GuildGiftBundleLabel> m_guildGiftBundleLabelPrefab;
    Ref<Object> m_oneItemContent;
    Ref<Object> m_oneItemParent;
    Ref<Object> m_twoItemContent;
    Ref<Object> m_twoItemParent;
    Ref<Object> m_threeItemContent;
    Ref<Object> m_threeItemParentFirst;
    Ref<Object> m_threeItemParentRest;
    Ref<Object> m_fourItemContent;
    Ref<Object> m_fourItemParent;
    Ref<Object> m_moreItemsContent;
    Ref<Object> m_moreItemsParent;

    // A guild gift takes the last place.
    void Prepare(std::span<const Protocol::ItemCountPair> items, Ptr<const GuildGiftRow> guildGift = nullptr);
    // Appends to the kept labels, and clears neither them nor the parent.
    void CreateItems(std::span<const Protocol::ItemCountPair> items, Object& parent);
    void EmitRewards();

private:
    Object& LastParent(size_t count) const;

    // Holds the item labels; the guild gift's label is not among them.
    ItemLabelBase::Labels m_labels;
    Ref<Object> m_guildGiftParent;
};
