#include "game/ui/menu/cards/card_system.h"

#include "game/data/rows/item_rows.h"
#include "game/systems/items/inventory.h"

Shared<InventoryItem> CardSystem::Item(Ptr<const ItemRow> item) {
    return Item(item->ID);
}

Shared<InventoryItem> CardSystem::Item(int typeID) {
    return Inventory::Instance->Items().FindFirst([=](const InventoryItem& stack) { return stack.TypeID == typeID; });
}

std::optional<int> CardSystem::Level(Ptr<const ItemRow> item) {
    const Shared<InventoryItem> stack = Item(item);
    return stack ? stack->Level : std::nullopt;
}

int CardSystem::Count(Ptr<const ItemRow> item) {
    const Shared<InventoryItem> stack = Item(item);
    return stack ? stack->Count : 0;
}

bool CardSystem::IsFound(Ptr<const ItemRow> item) {
    return static_cast<bool>(Item(item));
}

bool CardSystem::SupportsCardView(Ptr<const ItemRow> item) {
    return !item.As<LootBoxItemRow>() && !item.As<CurrencyItemRow>();
}
