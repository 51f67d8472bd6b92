/*
 * Fills a stack from the server's message, links it to its game data, and answers what its next
 * upgrade costs. Update sets UpgradeData, on which UpgradePrice and then AvailableUpgrades build.
 */
#include "game/systems/items/inventory_item.h"

#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/items/inventory.h"

namespace {

Ptr<const UpgradeLevelRow> FindNextLevel(const ItemRow& item, std::optional<int> level) {
    for (const Ptr<const UpgradeLevelRow> row : item.Levels) {
        // A stack at level 3 gets the row for level 4. An item without a level matches no row and
        // so has no upgrade.
        if (level == row->Level - 1) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

void InventoryItem::Update(const Zarn::Protocol::Item& message) {
    Data = GameData::Items[message.TypeID];
    UpgradeData = FindNextLevel(*Data, message.Level);
    ItemID = message.ItemID;
    TypeID = message.TypeID;
    EventID = message.EventID;
    Context = message.Context;
    Index = message.Index;
    Count = message.Count;
    Level = message.Level;
    Timer = message.Timer;
    Flags = message.Flags;
    GuildHelpRequestID = message.GuildHelpRequestID;
}

std::string InventoryItem::NotificationPath() const {
    // The path contains the context, so it changes when the stack moves.
    return fmt::format("{}/{}/{}", NotificationPathRoot, Context, ItemID);
}

void InventoryItem::SetSeen() {
    // Repeated calls stop here, so the badge is removed and the server told just once.
    if (Seen()) {
        return;
    }
    Flags |= Zarn::Protocol::ItemFlags::Seen;
    NotificationBadges::Instance->Remove(NotificationPath(), NotificationBadgeType::New);
    Zarn::Connection::Send(Zarn::Protocol::SetItemSeen{.ItemID = ItemID});
}

std::optional<Price> InventoryItem::UpgradePrice() const {
    if (!UpgradeData) {
        return std::nullopt;
    }
    Price price(UpgradeData->Cost);
    price.Cost.push_back({Data, UpgradeData->DupeCost});
    return price;
}

int InventoryItem::AvailableUpgrades() const {
    const std::optional<Price> price = UpgradePrice();
    if (!price || !Inventory::Instance->Has(*price)) {
        return 0;
    }
    int upgrades = 0;
    int remaining = Count;
    // Level serves as the zero-based position of the next row, which relies on rows in order from
    // level 1. It has a value here, since a price exists only for a matched level. With 10 copies
    // and costs of 4, 5 and 8, the result is 2.
    for (size_t position = Level.value(); position < Data->Levels.size(); ++position) {
        const int cost = Data->Levels[position]->DupeCost;
        if (remaining < cost) {
            break;
        }
        remaining -= cost;
        ++upgrades;
    }
    return upgrades;
}
