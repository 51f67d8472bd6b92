/*
 * Selects the inventory's items by context and settles the level at which a card fights.
 */
#include "game/battle/hero/loadout.h"

#include "game/battle/game_manager.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"

std::vector<Shared<InventoryItem>> Loadout::Cards(Ptr<const InventoryContextRow> context) {
    std::vector<Shared<InventoryItem>> cards;
    for (const Shared<InventoryItem>& item : Inventory::Instance->Items()) {
        if (item->Context == context->ID) {
            cards.push_back(item);
        }
    }
    return cards;
}

std::optional<int> Loadout::LevelOf(const InventoryItem& card) {
    // Without a GameManager or a campaign the card's own level stands, so this also works while no
    // battle exists.
    const Shared<Campaign> campaign = GameManager::Instance ? GameManager::Instance->Campaign() : nullptr;
    return campaign && campaign->Data->CardLevelOverride ? campaign->Data->CardLevelOverride : card.Level;
}
