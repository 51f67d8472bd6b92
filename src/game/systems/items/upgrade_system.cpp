/*
 * Subscribes an empty handler to the inventory's item level updates when the system is enabled.
 */
#include "game/systems/items/upgrade_system.h"

#include "game/systems/items/inventory.h"

void UpgradeSystem::OnEnable() {
    Observe(Inventory::OnUpdateLevel, &UpgradeSystem::OnUpdateLevel);
}

void UpgradeSystem::OnUpdateLevel(const Shared<InventoryItem>&, std::optional<int>) {}
