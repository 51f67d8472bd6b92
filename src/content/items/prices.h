#pragma once

#include "content/kit/kit.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/purchases/shortage_views.h"

extern const Template<InsufficientFundsView> InsufficientFundsViewTemplate;
extern const Template<ActionPointView> ActionPointViewTemplate;

namespace Kit {

// An icon and a number in a row.
PriceLabel& PriceTag(Node parent, std::string name, float size = Metrics::LargeText);
// A chunky button with a caption, which may be empty, and the price beside it. Its click is bound to OnClick.
ButtonBuy& PayButton(Node parent, std::string name, std::string textID = {}, Color color = Palette::Green,
                     float height = Metrics::ButtonHeight);
// Makes a button open the action-point view.
ButtonActionPoints& OpenActionPoints(Button& button);

// Red stickers for an offer.
DiscountLabel& DiscountSticker(Node parent, std::string name);
ValueLabel& ValueSticker(Node parent, std::string name);

} // namespace Kit
