#pragma once

#include "game/systems/items/inventory_item.h"

// The cards that the hero takes into battle.
namespace Loadout {

// In the inventory's order.
std::vector<Shared<InventoryItem>> Cards(Ptr<const InventoryContextRow> context);

// The level at which a card fights: its own, unless the battle's campaign sets one for all cards.
std::optional<int> LevelOf(const InventoryItem& card);

} // namespace Loadout
