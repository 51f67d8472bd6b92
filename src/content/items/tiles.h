#pragma once

#include "content/kit/kit.h"

// Cards and item labels are tiles. A tile asks a layout for this size, and is scaled to fit whatever room it gets.
namespace Metrics {
inline constexpr float TileWidth = 240;
inline constexpr float TileHeight = 320;
} // namespace Metrics

namespace Kit {

// Makes `node` a tile, and returns the child of constant size to draw on.
Object& MakeTile(Node node);
// A tile's coloured ground, its dark window, and the plate below that.
Image& TileFrame(Node face, Color color);
Object& TileWindow(Node face);
Object& TilePlate(Node node);

// Lays the tiles that are created under it out in centred rows, as many to a row as fit.
Object& TileGrid(Node parent, std::string name, float tileWidth = Metrics::TileWidth, float spacing = 20);
// One centred row of constant height, whose tiles shrink when they are many.
Object& TileRow(Node parent, std::string name, float tileWidth = Metrics::TileWidth, float spacing = 20);

// A place for a single tile.
Object& TileSlot(Node parent, std::string name, float tileWidth);
Vec2 TileSize(float width);

} // namespace Kit
