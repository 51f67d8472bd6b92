/*
 * Builds prices from optional sources, where an absent one gives a free price, and adds up lines
 * that name the same item.
 */
#include "game/systems/items/price.h"

#include "base/math.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "protocol/items.h"

Price::Price(const std::optional<ItemAmount>& line) {
    if (line) {
        Cost.push_back(*line);
    }
}

Price::Price(const Shared<Protocol::ItemCountPair>& cost) {
    if (cost) {
        Cost.push_back({GameData::Items[cost->TypeID], cost->Count});
    }
}

int Price::Total(Ptr<const ItemRow> item) const {
    int64_t total = 0;
    for (const ItemAmount& line : Cost) {
        if (line.Item->ID == item->ID) {
            total += line.Count;
        }
    }
    return Math::Saturate(total);
}

Price Price::Merged() const {
    Price merged;
    for (const ItemAmount& line : Cost) {
        // The first mention of an item takes its full total and later ones are skipped: A 2, B 1,
        // A 3 becomes A 5, B 1.
        if (std::ranges::none_of(merged.Cost, [&](const ItemAmount& held) { return held.Item->ID == line.Item->ID; })) {
            merged.Cost.push_back({line.Item, Total(line.Item)});
        }
    }
    return merged;
}
