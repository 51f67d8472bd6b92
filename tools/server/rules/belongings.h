#pragma once

#include "game/data/rows/item_rows.h"
#include "game/systems/items/price.h"
#include "server/session.h"

struct OfferRow;

namespace Server {

// The rules of a player's inventory. Made from a session, it tells the client of every change.
class Belongings {
public:
    using Stack = Zarn::Protocol::Item;

    explicit Belongings(Session& session);
    Belongings(const GameTables& tables, Player& player) : m_tables(tables), m_player(player) {}

    // Good until the next change.
    Stack* Find(int64_t itemID) const;
    int Count(const ItemRow& item) const;
    // The stacks in the four decks, each deck in the order of its slots.
    std::vector<Stack> Equipped() const;
    // Empty for an item that is not a card.
    Ptr<const InventoryContextRow> DeckFor(Ptr<const ItemRow> item) const;

    // Returns how many found room.
    int Give(const ItemRow& item, int count);
    // Rolls a bundle and gives what comes up. The tree is added to `rewards` unless it holds nothing.
    void Give(const BundleReward& reward, std::vector<Protocol::BundleContent>* rewards = nullptr);
    // Takes all of the price or nothing. Either way the client, which has deducted it already, gets the true counts.
    bool TrySpend(const Price& price);
    // Likewise, paying what is missing of a currency in the one that it converts to, as the client's shortage view
    // offers before it sends the request.
    bool TrySpendConverting(const Price& price);
    void Refuse(const Price& price);
    // Without an index, to the first free one. False when there is no room there.
    bool TryMove(Stack& stack, const InventoryContextRow& context, std::optional<int> index = std::nullopt);

private:
    bool IsFree(const InventoryContextRow& context, int index) const;
    std::optional<int> FreeIndex(const InventoryContextRow& context) const;
    bool TryAddStack(const ItemRow& item, int count);
    void Take(const ItemRow& item, int count);
    void Notify(const Zarn::Message& message);

    const GameTables& m_tables;
    Player& m_player;
    Session* m_session = nullptr;
};

// What an offer holds, drawn from its row with the row's own seed, so that it stays the same from one join to the next.
std::vector<Protocol::ItemCountPair> OfferItems(const OfferRow& row);

} // namespace Server
