#pragma once

// The templates of the shop, its offers, the chests and their opening.

#include "content/kit/kit.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/shop/chest_slot.h"
#include "game/ui/menu/shop/chest_view.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "game/ui/menu/shop/offer_upsell.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "game/ui/menu/shop/shop_screen.h"

namespace Zarn {
class LoadableAssetsConfig;
class ViewManager;
} // namespace Zarn

extern const Template<ReceivedRewardsView> ReceivedRewardsViewTemplate;
extern const Template<LootboxOpenView> LootboxOpenViewTemplate;
extern const Template<ChestView> ChestViewTemplate;
extern const Template<SelectionLootboxTooltip> SelectionLootboxTooltipTemplate;
extern const Template<GenericPurchaseConfirmationView> GenericPurchaseConfirmationViewTemplate;
extern const Template<ItemPurchaseConfirmationView> ItemPurchaseConfirmationViewTemplate;
extern const Template<UpsellGemsView> UpsellGemsViewTemplate;
extern const Template<UpsellView> UpsellViewTemplate;
extern const Template<OfferLabelCurrencyPack> CurrencyPackTemplate;
extern const Template<CardCountLabel> CardCountTemplate;
// The boost pack of a card, as its card view shows it.
extern const Template<OfferLabelItemBoostPack> CardBoostPackTemplate;

// Places the views of the shop and the chests.
void AddShopViews(Zarn::ViewManager& layer);
// The offer labels, the shop's sections and the boxes' animations, by the paths that the sheets name.
void AddShopTemplates(Zarn::LoadableAssetsConfig& assets);

namespace Kit {

// The shop page of the home screen.
ShopScreen& ShopPage(Node page);
// A chest slot of the play page.
ChestSlot& ChestPlace(Node parent, std::string name, Object& flightStart);
// The small buttons of the offers that are upsold outside the shop, in a column that scrolls once it is full.
OfferUpsellLabels& UpsellButtons(Node parent);
// The large presentation of one offer.
OfferUpsellUISingle& OfferPresentation(Node parent);

} // namespace Kit
