#pragma once

#include "content/items/tiles.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"

class ItemUpgradeView;

extern const Template<Card> CardTemplate;
extern const Template<ItemUpgradeView> ItemUpgradeViewTemplate;

namespace Kit {

// Adds a card's look to `owner`, drawn on a tile's face.
CardVisuals& DrawCard(Node owner, Node face);
// A whole card, and a card's look alone.
Card& CardTile(Node parent, std::string name, float width = Metrics::TileWidth);
CardVisuals& CardFace(Node parent, std::string name, float width = Metrics::TileWidth);
CardUpgradeSlider& UpgradeBar(Node parent, std::string name, float height = 56);
CardCountLabel& CardCount(Node parent, std::string name);

} // namespace Kit
