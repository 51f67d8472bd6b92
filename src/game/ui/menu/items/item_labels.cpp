/*
 * Fills the labels and the tooltip that present an item row, and answers clicks on them. Each
 * label's Prepare first runs the one of its base class, and the click handlers later read the row
 * back through Data(). A consumable's label can also hold an inventory stack, which Use spends
 * from.
 */
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/shop/chest_view.h"

#include "game/data/bundles.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/collection/card_view.h"
#include "zarn/data/text_localizer.h"

namespace {

// What a consumable's description takes as its argument.
int FirstRewardCount(Ptr<const ItemRow> data) {
    // An item that isn't a consumable gives empty totals and so 0, which lets callers pass any row
    // without checking its type.
    const auto consumable = data.As<ConsumableItemRow>();
    const ItemTotals rewards = consumable ? Bundles::Evaluate(consumable->ConsumeReward.Elements()) : ItemTotals();
    return rewards.empty() ? 0 : rewards.front().second;
}

} // namespace

void ItemTooltip::Prepare(Ptr<const ItemRow> data) {
    m_textItemName->SetTextID(data->Name);
    // An item without a description hides the whole text object, not just its words.
    m_textItemDescription->Owner().SetActive(!data->Description.empty());
    m_textItemDescription->SetTextAndArguments(data->Description, FirstRewardCount(data));
}

void ItemLabelCard::Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) {
    ItemLabelBase::Prepare(data, count, options);
    Visuals->Prepare(data);
    Visuals->SetFound(true);
}

void ItemLabelCard::ClickAction() {
    if (const Ptr<const ItemRow> data = Data()) {
        Zarn::View::Open<CardView>(data, CardSystem::Level(data));
    }
}

void ItemLabelWithIcon::Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) {
    ItemLabelBase::Prepare(data, count, options);
    SpriteUtils::Show(*m_icon, data->Icon);
}

void ItemLabelWithIcon::ShowTooltip() {
    ItemTooltip& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(Data());
    tooltip.Show(m_tooltipPosition->Position());
}

void ItemLabelConsumable::Prepare(Shared<InventoryItem> item, ItemLabelOptions options) {
    // Has to come before the move below, which leaves the parameter empty. This picks the
    // inherited overload that takes a row and a count.
    Prepare(item->Data, item->Count, options);
    m_item = std::move(item);
    if (m_textDescription) {
        m_textDescription->SetTextAndArguments(Data()->Description, FirstRewardCount(Data()));
    }
}

// Needs a label that was prepared with a stack, since the item's ID comes from there. The request
// is built first and copied into the callback, so sending it doesn't touch the label.
void ItemLabelConsumable::Use() {
    // Spending may destroy this label.
    const Zarn::Protocol::ConsumeItem request{.ItemID = m_item->ItemID, .Count = 1};
    // The price is one piece of the item itself. No handler is given for a shortage, and
    // conversion is off.
    Inventory::Instance->TryPredictSpend(
        Price(Data(), 1), [request] { Tell(request); }, nullptr, false);
}

void ItemLabelLootbox::Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) {
    // The caller can hide the count but can't force it: a count of 1 stays hidden, while 3 shows
    // if the options ask for it.
    options.showCount = options.showCount && count > 1;
    ItemLabelWithIcon::Prepare(data, count, options);
}

void ItemLabelLootbox::ClickAction() {
    const auto row = Data().As<LootBoxItemRow>();
    // The order matters for a row that fits both cases: a selection goes before an arena chest.
    // Without the selection prefab, such a row falls through to the chest view or the plain
    // tooltip.
    if (row && !row->Selection.empty() && m_tooltipSelectionPrefab) {
        auto& tooltip = m_tooltipSelectionPrefab.Instantiate(Owner());
        tooltip.Prepare(row);
        tooltip.Show(m_tooltipPosition->Position());
    } else if (row && row->ArenaChest) {
        auto& view = Zarn::View::Create<ChestView>();
        view.Prepare(row);
        view.Show();
    } else {
        ShowTooltip();
    }
}
