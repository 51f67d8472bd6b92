#pragma once

#include "content/kit/kit.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"

class ItemUpgradeView;

extern const Template<Card> CardTemplate;
extern const Template<ItemUpgradeView> ItemUpgradeViewTemplate;

// Cards and item labels are tiles. A tile asks a layout for this size, and is scaled to fit whatever room it gets.
namespace Metrics {
inline constexpr float TileWidth = 240;
inline constexpr float TileHeight = 320;
} // namespace Metrics

namespace Kit {

// Makes `node` a tile, and returns the child of constant size to draw on.
Object& MakeTile(Node node);
// The dark window of a tile, which leaves a plate for the count below it.
Object& TileWindow(Node face);
// The text on that plate.
Text& TileCount(Node face);

// Lays the tiles that are created under it out in centred rows, as many to a row as fit.
Object& TileGrid(Node parent, std::string name, float tileWidth = Metrics::TileWidth, float spacing = 20);
// One centred row of constant height, whose tiles shrink when they are many.
Object& TileRow(Node parent, std::string name, float tileWidth = Metrics::TileWidth, float spacing = 20);

// A whole card, and a card's look alone.
Card& CardTile(Node parent, std::string name, float width = Metrics::TileWidth);
CardVisuals& CardFace(Node parent, std::string name, float width = Metrics::TileWidth);
CardUpgradeSlider& UpgradeBar(Node parent, std::string name, float height = 56);
CardCountLabel& CardCount(Node parent, std::string name);

} // namespace Kit
