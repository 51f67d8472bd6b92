#pragma once

#include "game/data/rows/tuples.h"

#include <optional>
#include <vector>

namespace Protocol {
struct ItemCountPair;
}

// A cost. Its lines keep their order, and two of them may name the same item. With no lines it is free.
struct Price {
    Price() = default;
    Price(Ptr<const ItemRow> item, int count) : Cost{{item, count}} {}
    explicit Price(ItemAmount line) : Cost{line} {}
    explicit Price(const std::optional<ItemAmount>& line);
    explicit Price(const Zarn::ArrayCell<ItemAmount>& lines) : Cost(lines.Elements()) {}
    explicit Price(std::vector<ItemAmount> lines) : Cost(std::move(lines)) {}
    // Throws for an item that the game data lacks.
    explicit Price(const Shared<Protocol::ItemCountPair>& cost);

    // The sum of the lines that name the item.
    int Total(Ptr<const ItemRow> item) const;
    // One line for each item, in the order of first mention.
    Price Merged() const;

    std::vector<ItemAmount> Cost;
};
