#pragma once

#include "engine/scene/object.h"
#include "game/data/rows/forward.h"

#include <optional>

struct InventoryItem;

// Tells which stack of a card the player owns, in whatever context it lies.
class CardSystem : public Component {
public:
    // Empty when the player owns none.
    static Shared<InventoryItem> Item(Ptr<const ItemRow> item);
    static Shared<InventoryItem> Item(int typeID);

    static std::optional<int> Level(Ptr<const ItemRow> item);
    static int Count(Ptr<const ItemRow> item);
    static bool IsFound(Ptr<const ItemRow> item);
    static bool SupportsCardView(Ptr<const ItemRow> item);
};
