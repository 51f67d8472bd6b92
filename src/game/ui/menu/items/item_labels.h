#pragma once

#include "engine/scene/template.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/menu/items/item_label_base.h"

class CardVisuals;
class SelectionLootboxTooltip;
struct InventoryItem;

// Names an item and says what it is for.
class ItemTooltip : public Tooltip {
public:
    Ref<Zarn::TextLocalizer> m_textItemName;
    Ref<Zarn::TextLocalizer> m_textItemDescription;

    void Prepare(Ptr<const ItemRow> data);
};

// The label of a collectible card.
class ItemLabelCard : public ItemLabelBase {
public:
    Ref<CardVisuals> Visuals;

    void Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) override;

private:
    // Shows the card's details, at the level that the player has or else at the card's first.
    void ClickAction() override;
};

// A label that shows its item's icon, and the item's tooltip when clicked.
class ItemLabelWithIcon : public ItemLabelBase {
public:
    Ref<Image> m_icon;
    Template<ItemTooltip> m_tooltipPrefab;
    Ref<Object> m_tooltipPosition;

    void Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) override;
    void ShowTooltip();

private:
    void ClickAction() override { ShowTooltip(); }
};

// The label of a currency.
class ItemLabelCurrency : public ItemLabelWithIcon {};

// The label of a consumable. Prepared with a stack that the player owns, it can use one up.
class ItemLabelConsumable : public ItemLabelWithIcon {
public:
    Ref<Zarn::TextLocalizer> m_textDescription;

    using ItemLabelWithIcon::Prepare;
    void Prepare(Shared<InventoryItem> item, ItemLabelOptions options);
    void Use();

private:
    Shared<InventoryItem> m_item;
};

// The label of a loot box. A single box shows no count.
class ItemLabelLootbox : public ItemLabelWithIcon {
public:
    Template<SelectionLootboxTooltip> m_tooltipSelectionPrefab;

    void Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) override;

private:
    // A choice box explains its odds, an arena chest shows its contents, and any other box its tooltip.
    void ClickAction() override;
};
