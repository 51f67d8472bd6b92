#pragma once

#include "game/systems/items/inventory_item.h"
#include "game/systems/record_table.h"
#include "game/systems/system_base.h"
#include "protocol/loot_boxes.h"

// Every stack of items that the player owns. Requests are applied at once; the server confirms or corrects them.
// A stack whose count reaches 0 stays until the server removes it.
class Inventory : public SystemBase<Inventory> {
public:
    using ItemDelegate = Signal<const Shared<InventoryItem>&>;
    // With the previous value.
    using ItemUpdateDelegate = Signal<const Shared<InventoryItem>&, std::optional<int>>;
    // With the previous context and index.
    using ItemMoveDelegate = Signal<const Shared<InventoryItem>&, int, int>;
    using InsufficientAction = std::function<void(const Price& price, const Price& missing, Action onSuccess)>;

    // Follows each of the others, except for the moves and swaps that the player makes.
    static inline ItemDelegate OnAnyChange;
    static inline ItemDelegate OnAdd;
    static inline ItemDelegate OnUpdate;
    static inline ItemUpdateDelegate OnUpdateCount;
    static inline ItemUpdateDelegate OnUpdateLevel;
    static inline ItemDelegate OnUpdateTimer;
    static inline ItemDelegate OnUpdateGuildHelpRequest;
    static inline ItemMoveDelegate OnMove;
    static inline ItemDelegate OnRemove;
    // With the price that was asked, even if some of it was converted.
    static inline Signal<const Price&> OnSpend;
    // The server's answer to an opening or hurrying of a lootbox that this system asked for.
    static inline Signal<const Protocol::LootBoxOpenResult&> OnLootBoxOpenResult;

    // What stands in for these currencies. Absent when any of them cannot be converted.
    static std::optional<Price> GetConversionCost(const Price& price);

    const RecordTable<InventoryItem>& Items() const { return m_items; }
    Shared<InventoryItem> GetByID(int64_t itemID) const { return m_items.Find(itemID); }
    Shared<InventoryItem> GetByIndex(Ptr<const InventoryContextRow> context, int index) const;
    Shared<InventoryItem> GetByIndex(int context, int index) const;
    Shared<InventoryItem> GetByType(int context, int typeID) const;

    // The largest int for a context without a limit, and negative for one that is over-full.
    int FreeStacks(int context) const;
    int FreeStacks(Ptr<const InventoryContextRow> context) const;
    std::optional<int> FindFirstFreeIndex(Ptr<const InventoryContextRow> context) const;

    // Without an event, the stacks of every event count too.
    int Count(Ptr<const ItemRow> item, std::optional<int64_t> eventID = std::nullopt) const;
    int Count(int context, Ptr<const ItemRow> item) const;
    int Count(int context, int typeID) const;
    int Count(int typeID) const;

    bool Has(const Price& price) const { return !GetMissingItems(price); }
    // One line for each item that falls short. Absent when none does.
    std::optional<Price> GetMissingItems(const Price& price) const;

    // Does nothing when the context is full. Without an index, the stack takes the first free one.
    void MoveItem(Shared<InventoryItem> item, Ptr<const InventoryContextRow> context,
                  std::optional<int> index = std::nullopt);
    void SwapItems(Shared<InventoryItem> item1, Shared<InventoryItem> item2);
    // Starts the box's timer if it has one to start, and otherwise asks for the box to be opened.
    void OpenLootBox(Shared<InventoryItem> item);
    void HurryLootBox(Shared<InventoryItem> item);

    // These deduct locally and send nothing: the caller sends the request that really spends. When a conversion
    // cannot be paid either, `missing` is all that the purchase takes of the conversion's currency.
    // Paying raises events that may replace the caller's price and callbacks, so they are copies.
    void TryPredictSpend(Price price, Action onSuccess, InsufficientAction onInsufficient, bool allowConversion);
    void PredictSpend(Price price);
    // False when the stacks ran out first.
    bool PredictSpend(Ptr<const ItemRow> item, int count);

private:
    void AddListeners() override;
    void OnLootBoxOpenResultHandler(const Protocol::LootBoxOpenResult& message) { OnLootBoxOpenResult.Raise(message); }
    void Clear() override { m_items.Clear(); }

    void OnInventoryHandler(const Zarn::Protocol::Inventory& message);
    void OnAddItemHandler(const Zarn::Protocol::AddItem& message);
    void OnRemoveItemHandler(const Zarn::Protocol::RemoveItem& message);
    void OnUpdateItemHandler(const Zarn::Protocol::UpdateItem& message);
    void OnUpdateItemCountHandler(const Zarn::Protocol::UpdateItemCount& message);
    void OnUpdateItemTimerHandler(const Zarn::Protocol::UpdateItemTimer& message);
    void OnUpdateItemGuildHelpRequestHandler(const Zarn::Protocol::UpdateItemGuildHelpRequest& message);

    RecordTable<InventoryItem> m_items;
};
