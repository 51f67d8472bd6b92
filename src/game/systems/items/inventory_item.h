#pragma once

#include "game/systems/items/price.h"
#include "zarn/protocol/inventory.h"

// One stack of the player's items. It keeps its identity through updates.
struct InventoryItem {
    static constexpr const char* NotificationPathRoot = "inventory";

    // These throw for a type that the game data lacks, and then change nothing.
    explicit InventoryItem(const Zarn::Protocol::Item& message) { Update(message); }
    void Update(const Zarn::Protocol::Item& message);

    std::string NotificationPath() const;
    bool Seen() const { return HasFlag(Flags, Zarn::Protocol::ItemFlags::Seen); }
    void SetSeen();

    // The next level's currencies, then its copies of this item. Absent at the last level.
    std::optional<Price> UpgradePrice() const;
    // How many levels the copies held would pay for, if the first of them can be paid in full.
    int AvailableUpgrades() const;

    int64_t ItemID = 0;
    int TypeID = 0;
    std::optional<int64_t> EventID;
    int Context = 0;
    int Index = 0;
    int Count = 0;
    std::optional<int> Level;
    std::optional<DateTime> Timer; // When a loot box that is opening is ready.
    Zarn::Protocol::ItemFlags Flags{};
    std::optional<int64_t> GuildHelpRequestID;
    Ptr<const ItemRow> Data;
    Ptr<const UpgradeLevelRow> UpgradeData; // The next level, if there is one.
};
