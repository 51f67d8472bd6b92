#include "game/ui/menu/cards/upgrade_system.h"

#include "base/log.h"
#include "game/systems/items/inventory.h"
#include "game/ui/menu/cards/item_upgrade_view.h"

void UpgradeSystem::OnEnable() {
    Observe(Inventory::OnUpdateLevel, &UpgradeSystem::OnUpdateLevel);
}

void UpgradeSystem::OnUpdateLevel(const Shared<InventoryItem>& item, std::optional<int> oldLevel) {
    // The inventory is in the middle of an update, which a scene without the view must not cut short.
    Log::Guard([&] { Zarn::View::Open<ItemUpgradeView>(item, oldLevel); });
}
