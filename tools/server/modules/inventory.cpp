/*
 * Gives new players their first items, sends the item list on joining, and carries out the
 * client's requests to move, swap, upgrade, consume and convert items. The handlers find a stack
 * by its ID through Belongings, check the request against the game tables, and then change the
 * player's items in place. Where something is paid, the spending comes first and its success
 * decides whether anything is given. Moves and swaps are taken to be done on the client's side
 * already, so a refusal sends the server's stacks back to correct it.
 */
#include "server/modules/modules.h"

#include "game/data/rows/bundle_rows.h"
#include "server/rules/belongings.h"

namespace Server {
namespace {

using namespace Zarn::Protocol;

constexpr std::string_view StartingBundle = "STARTING_ITEMS";

// Cards go into their decks for as long as there is room.
void GiveStartingItems(World& world, Player& player) {
    const GameTables& tables = world.Sheets.Tables();
    Belongings belongings(tables, player);
    // A missing bundle gives nothing, and the loop below then runs over whatever the player
    // already has.
    if (const auto bundle = std::ranges::find(tables.Bundles, StartingBundle, &BundleRow::IDText);
        bundle != tables.Bundles.end()) {
        belongings.Give({*bundle, 1, 1});
    }
    for (Item& stack : player.Items) {
        // Assigned rather than or-ed in, so any other flag on the stack is cleared; OnSetItemSeen
        // keeps the others.
        stack.Flags = ItemFlags::Seen;
        if (const auto deck = belongings.DeckFor(tables.Items[stack.TypeID])) {
            belongings.TryMove(stack, *deck);
        }
    }
}

// An item that has left the sheets is kept, but a client could not hold it.
void SendInventory(Session& session) {
    Inventory inventory{.Items = session.GetPlayer().Items};
    std::erase_if(inventory.Items, [&](const Item& stack) { return !session.Tables().Items.Contains(stack.TypeID); });
    session.Send(inventory);
}

// Takes null for a stack that was not found and then sends nothing, so callers can pass on the
// result of a lookup unchecked.
void SendStack(Session& session, const Item* stack) {
    if (stack) {
        session.Notify(UpdateItem{.Item = MakeShared<Item>(*stack)});
    }
}

// A stack may lie in the primary context of its item or in the deck for that item, nowhere else.
// An unknown context ID gives null and is refused.
bool MayHold(Session& session, int contextID, const Item& stack) {
    const Ptr<const ItemRow> item = session.Tables().Items[stack.TypeID];
    const Ptr<const InventoryContextRow> context = session.Tables().InventoryContexts.Find(contextID);
    return context && (context == item->PrimaryContext || context == Belongings(session).DeckFor(item));
}

// The client has placed the stack already; only a move that it could not foresee is sent back. Echoing an accepted
// move would undo the later moves of a burst, such as a random fill, until their own echoes came.
void OnMoveItem(Session& session, const MoveItem& move) {
    Belongings belongings(session);
    Item* stack = belongings.Find(move.ItemID);
    // The order of the tests matters: the stack is checked before it is dereferenced, and MayHold
    // has shown that the target context exists before it is looked up and dereferenced.
    const bool moved =
        stack && MayHold(session, move.TargetContext, *stack) &&
        belongings.TryMove(*stack, *session.Tables().InventoryContexts[move.TargetContext], move.TargetIndex);
    // Without a target index the client has not named a slot, so it is told the result even when
    // the move worked. With an index, an accepted move gets no answer.
    if (!moved || !move.TargetIndex) {
        SendStack(session, stack);
    }
}

void OnSwapItems(Session& session, const SwapItems& swap) {
    const Belongings belongings(session);
    Item* first = belongings.Find(swap.ItemID1);
    Item* second = belongings.Find(swap.ItemID2);
    // Both directions must be allowed: each stack is tested against the other's context. Context
    // and index are then exchanged together, so no free slot is needed.
    if (first && second && MayHold(session, second->Context, *first) && MayHold(session, first->Context, *second)) {
        std::swap(first->Context, second->Context);
        std::swap(first->Index, second->Index);
        return;
    }
    SendStack(session, first);
    SendStack(session, second);
}

void OnSetItemSeen(Session& session, const SetItemSeen& seen) {
    if (Item* stack = Belongings(session).Find(seen.ItemID)) {
        stack->Flags |= ItemFlags::Seen;
    }
}

void OnUpgradeItem(Session& session, const UpgradeItem& upgrade) {
    Belongings belongings(session);
    const Item* stack = belongings.Find(upgrade.ItemID);
    // A stack without a level cannot be upgraded, and the request gets no answer.
    if (!stack || !stack->Level) {
        return;
    }
    const Ptr<const ItemRow> card = session.Tables().Items[stack->TypeID];
    // A stack at level 3 needs the row for level 4. With no such row the stack is sent back as it
    // is.
    const auto next = std::ranges::find(card->Levels, *stack->Level + 1, &UpgradeLevelRow::Level);
    if (next == card->Levels.end()) {
        SendStack(session, stack);
        return;
    }
    Price price((*next)->Cost);
    // Copies of the card itself are part of the price, so they are handed over in the same
    // spending as the level's own cost.
    price.Cost.push_back({card, (*next)->DupeCost});
    if (!belongings.TrySpendConverting(price)) {
        return;
    }
    for (const ItemAmount& reward : (*next)->Reward) {
        belongings.Give(*reward.Item, reward.Count);
    }
    // Looked up again by its ID, since spending and giving change the player's items and could
    // leave the earlier pointer dangling.
    Item* upgraded = belongings.Find(upgrade.ItemID);
    upgraded->Level = (*next)->Level;
    SendStack(session, upgraded);
}

void OnConsumeItem(Session& session, const ConsumeItem& consume) {
    Belongings belongings(session);
    const Item* stack = belongings.Find(consume.ItemID);
    const auto item = stack ? session.Tables().Items[stack->TypeID].As<ConsumableItemRow>() : nullptr;
    // A missing count means 1, and a negative one becomes 0: a count of -5 costs nothing and runs
    // the loop below zero times.
    const int count = std::max(consume.Count.value_or(1), 0);
    if (!item || !belongings.TrySpend(Price(item, count))) {
        return;
    }
    // The rewards are given once per unit used, not multiplied: 3 units of an item with 2 rewards
    // make 6 separate calls to Give.
    for (int used = 0; used < count; ++used) {
        for (const BundleReward& reward : item->ConsumeReward) {
            belongings.Give(reward);
        }
    }
}

// Wild cards of a rarity become copies of a card of that rarity that the player owns.
void OnConvertItem(Session& session, const ConvertItem& convert) {
    Belongings belongings(session);
    const Item* source = belongings.Find(convert.SourceItemID);
    const Ptr<const ItemRow> wild = source ? session.Tables().Items[source->TypeID] : nullptr;
    const Ptr<const ItemRow> card = session.Tables().Items.Find(convert.TargetItemTypeID);
    const bool owned = card && std::ranges::any_of(session.GetPlayer().Items,
                                                   [&](const Item& stack) { return stack.TypeID == card->ID; });
    // The source must be the very wild card that the target's rarity names. Rarity and its wild
    // card can be null, so both are tested before use.
    const bool fits =
        owned && wild && card->Rarity && card->Rarity->WildCardItem && card->Rarity->WildCardItem->ID == wild->ID;
    if (!fits || convert.Count <= 0) {
        if (wild) {
            belongings.Refuse(Price(wild, 0));
        }
        return;
    }
    // The rate is one to one: a count of 5 spends 5 wild cards and gives 5 copies of the target.
    if (belongings.TrySpend(Price(wild, convert.Count))) {
        belongings.Give(*card, convert.Count);
    }
}

} // namespace

void RegisterInventory(Handlers& handlers) {
    handlers.OnNewPlayer.Subscribe(&GiveStartingItems);
    handlers.OnJoin.Subscribe(&SendInventory);
    handlers.On(&OnMoveItem);
    handlers.On(&OnSwapItems);
    handlers.On(&OnSetItemSeen);
    handlers.On(&OnUpgradeItem);
    handlers.On(&OnConsumeItem);
    handlers.On(&OnConvertItem);
}

} // namespace Server
