#pragma once

#include "content/kit/kit.h"
#include "game/ui/menu/items/bundle_label.h"
#include "game/ui/menu/items/item_label_layout.h"
#include "game/ui/menu/items/item_labels.h"

// The tiles that item rows name. Create them under a Kit::TileGrid or a Kit::TileRow.
extern const Template<ItemLabelCard> ItemLabelCardTemplate;
extern const Template<ItemLabelCurrency> ItemLabelCurrencyTemplate;
extern const Template<ItemLabelConsumable> ItemLabelConsumableTemplate;
extern const Template<ItemLabelLootbox> ItemLabelLootboxTemplate;
extern const Template<BundleLabel> BundleLabelTemplate;
// A line of a list on paper, with a button that uses the consumable.
extern const Template<ItemLabelConsumable> ConsumableLineTemplate;

namespace Kit {

ItemLabelLayout& ItemLayout(Node parent, std::string name);

} // namespace Kit
