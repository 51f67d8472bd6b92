/*
 * Holds the player's stacks and changes them from two sides: requests made here and messages from
 * the server. Moves, swaps and spending alter the stacks at once, and the server's handlers later
 * write its own values into the same objects. A purchase runs from TryPredictSpend through
 * GetMissingItems and, if allowed, GetConversionCost to PredictSpend. Predicted spending and the
 * server's count messages both go through SetCount, so subscribers hear them alike.
 */
#include "game/systems/items/inventory.h"

#include "base/math.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "protocol/loot_boxes.h"

namespace {

template <class Predicate>
int SumCounts(const RecordTable<InventoryItem>& stacks, Predicate matches) {
    // Summed in 64 bits, because several large stacks together can exceed an int; the result is
    // then clamped instead of wrapping.
    int64_t total = 0;
    for (const Shared<InventoryItem>& stack : stacks) {
        if (matches(*stack)) {
            total += stack->Count;
        }
    }
    return Math::Saturate(total);
}

void SetCount(const Shared<InventoryItem>& stack, int count) {
    // The new count is stored before the signals, so subscribers read it from the stack and get
    // the old one as an argument. The signals go out even when the two are equal.
    const int previous = std::exchange(stack->Count, count);
    Inventory::OnUpdateCount.Raise(stack, previous);
    Inventory::OnAnyChange.Raise(stack);
}

int ConvertedCount(const CurrencyItemRow& currency, int64_t count) {
    if (currency.ConversionRatio) {
        return Math::Saturate(*currency.ConversionRatio * count);
    }
    if (currency.ConversionRatioInv.value_or(0) == 0) {
        throw std::runtime_error(fmt::format("The currency '{}' has no conversion ratio", currency.IDText));
    }
    // Rounds up, so a remainder costs one whole unit more: with an inverse ratio of 5, a count of
    // 11 gives 10 / 5 + 1 = 3. The formula is meant for counts of 1 or more, which is what
    // GetMissingItems yields.
    return Math::Saturate((count - 1) / *currency.ConversionRatioInv + 1);
}

// The price may itself name the currency that its shortfall is converted into.
Price WithOwnShare(Price conversion, const Price& price) {
    for (ItemAmount& line : conversion.Cost) {
        // If a price asks 100 of A and 50 of B, and the missing B converts into 4 of A, the player
        // needs 104 of A, not 4.
        line.Count = Math::Saturate(int64_t{line.Count} + price.Total(line.Item));
    }
    return conversion;
}

} // namespace

std::optional<Price> Inventory::GetConversionCost(const Price& price) {
    Price conversion;
    for (const ItemAmount& line : price.Cost) {
        const auto currency = line.Item.As<CurrencyItemRow>();
        if (!currency || !currency->ConversionItem) {
            // One line that cannot be converted voids the whole conversion, since the rest would
            // not complete the purchase.
            return std::nullopt;
        }
        conversion.Cost.push_back({currency->ConversionItem, ConvertedCount(*currency, line.Count)});
    }
    // Two currencies may convert into the same item, and their shares must be paid together.
    return conversion.Merged();
}

Shared<InventoryItem> Inventory::GetByIndex(Ptr<const InventoryContextRow> context, int index) const {
    return GetByIndex(context->ID, index);
}

Shared<InventoryItem> Inventory::GetByIndex(int context, int index) const {
    return m_items.FindFirst(
        [=](const InventoryItem& stack) { return stack.Context == context && stack.Index == index; });
}

Shared<InventoryItem> Inventory::GetByType(int context, int typeID) const {
    return m_items.FindFirst(
        [=](const InventoryItem& stack) { return stack.Context == context && stack.TypeID == typeID; });
}

int Inventory::FreeStacks(int context) const {
    return FreeStacks(GameData::InventoryContexts[context]);
}

int Inventory::FreeStacks(Ptr<const InventoryContextRow> context) const {
    if (!context->MaxSize) {
        return INT32_MAX;
    }
    // A stack that was spent down to 0 still takes up a place until the server removes it.
    const auto used = std::ranges::count(m_items, context->ID, [](const auto& stack) { return stack->Context; });
    return *context->MaxSize - static_cast<int>(used);
}

std::optional<int> Inventory::FindFirstFreeIndex(Ptr<const InventoryContextRow> context) const {
    std::unordered_set<int> used;
    for (const Shared<InventoryItem>& stack : m_items) {
        if (stack->Context == context->ID) {
            used.insert(stack->Index);
        }
    }
    int index = 0;
    // Gaps are filled first: with 0, 1 and 3 in use, the result is 2.
    while (used.contains(index)) {
        ++index;
    }
    return index < context->MaxSize.value_or(INT32_MAX) ? std::optional(index) : std::nullopt;
}

int Inventory::Count(Ptr<const ItemRow> item, std::optional<int64_t> eventID) const {
    return SumCounts(m_items, [typeID = item->ID, eventID](const InventoryItem& stack) {
        return stack.TypeID == typeID && (!eventID || stack.EventID == eventID);
    });
}

int Inventory::Count(int context, Ptr<const ItemRow> item) const {
    return Count(context, item->ID);
}

int Inventory::Count(int context, int typeID) const {
    return SumCounts(m_items,
                     [=](const InventoryItem& stack) { return stack.Context == context && stack.TypeID == typeID; });
}

int Inventory::Count(int typeID) const {
    return SumCounts(m_items, [=](const InventoryItem& stack) { return stack.TypeID == typeID; });
}

std::optional<Price> Inventory::GetMissingItems(const Price& price) const {
    Price missing;
    // Lines for the same item must be merged before the comparison. With 5 held, two lines of 3
    // each look affordable alone, but together they fall short by 1.
    for (const ItemAmount& line : price.Merged().Cost) {
        if (const int64_t shortfall = int64_t{line.Count} - Count(line.Item); shortfall > 0) {
            missing.Cost.push_back({line.Item, Math::Saturate(shortfall)});
        }
    }
    return missing.Cost.empty() ? std::nullopt : std::optional(std::move(missing));
}

void Inventory::MoveItem(Shared<InventoryItem> item, Ptr<const InventoryContextRow> context, std::optional<int> index) {
    if (FreeStacks(context) <= 0) {
        return;
    }
    // The check above guarantees a result: fewer stacks than MaxSize leave at least one index
    // below it unused, so value() does not throw.
    const int target = index ? *index : FindFirstFreeIndex(context).value();
    // The stack moves before the server answers. If an UpdateItem then brings the same position,
    // OnUpdateItemHandler finds no difference and does not raise OnMove a second time.
    const int oldContext = std::exchange(item->Context, context->ID);
    const int oldIndex = std::exchange(item->Index, target);
    Zarn::Connection::Send(
        Zarn::Protocol::MoveItem{.ItemID = item->ItemID, .TargetContext = context->ID, .TargetIndex = target});
    OnMove.Raise(item, oldContext, oldIndex);
}

void Inventory::SwapItems(Shared<InventoryItem> item1, Shared<InventoryItem> item2) {
    // The swap overwrites both positions, so they are copied first for the signals. Both stacks
    // are in their new places before the first OnMove.
    const InventoryItem old1 = *item1;
    const InventoryItem old2 = *item2;
    std::swap(item1->Context, item2->Context);
    std::swap(item1->Index, item2->Index);
    Zarn::Connection::Send(Zarn::Protocol::SwapItems{.ItemID1 = item1->ItemID, .ItemID2 = item2->ItemID});
    OnMove.Raise(item1, old1.Context, old1.Index);
    OnMove.Raise(item2, old2.Context, old2.Index);
}

void Inventory::OpenLootBox(Shared<InventoryItem> item) {
    // The item must be a loot box, as its row is used without a check.
    const std::optional<int> seconds = item->Data.As<LootBoxItemRow>()->Timer;
    // A box with a duration and no running timer gets its end time now, ahead of the server's
    // answer. The same request is sent in either case.
    if (seconds && !item->Timer) {
        item->Timer = Zarn::Connection::UtcNow() + TimeSpan::FromSeconds(*seconds);
        OnUpdate.Raise(item);
        OnAnyChange.Raise(item);
    }
    Zarn::Connection::Send(Protocol::OpenLootBox{.ItemID = item->ItemID});
}

void Inventory::HurryLootBox(Shared<InventoryItem> item) {
    Zarn::Connection::Send(Protocol::HurryLootBox{.ItemID = item->ItemID});
}

void Inventory::TryPredictSpend(Price price, Action onSuccess, InsufficientAction onInsufficient,
                                bool allowConversion) {
    std::optional<Price> missing = GetMissingItems(price);
    // A conversion is worked out only for what is missing, so what the player holds of the
    // original currency is still spent first.
    const std::optional<Price> conversion = missing && allowConversion ? GetConversionCost(*missing) : std::nullopt;
    if (conversion) {
        const Price needed = WithOwnShare(*conversion, price);
        // From here on, affordability depends on the conversion's currency alone: either it covers
        // everything and nothing is missing, or its full amount is reported.
        missing = Has(needed) ? std::nullopt : std::optional(needed);
    }
    if (missing) {
        if (onInsufficient) {
            // The callback is handed over, not dropped, so that onInsufficient can still complete
            // the purchase later.
            onInsufficient(price, *missing, std::move(onSuccess));
        }
        return;
    }
    // After a conversion this runs out of the converted currency on purpose, and the false result
    // is ignored. With a price of 50 and 30 held, the stacks drop to 0 and the conversion paid
    // next stands for the other 20.
    PredictSpend(price);
    PredictSpend(conversion.value_or(Price()));
    OnSpend.Raise(price);
    if (onSuccess) {
        onSuccess();
    }
}

void Inventory::PredictSpend(Price price) {
    for (const ItemAmount& line : price.Cost) {
        PredictSpend(line.Item, line.Count);
    }
}

bool Inventory::PredictSpend(Ptr<const ItemRow> item, int count) {
    // The stacks are collected before any is changed, because SetCount raises signals whose
    // subscribers may alter m_items.
    std::vector<Shared<InventoryItem>> stacks;
    std::ranges::copy_if(m_items, std::back_inserter(stacks),
                         [&](const auto& stack) { return stack->TypeID == item->ID; });
    // A fixed order by context and then index makes the choice of stacks independent of the
    // table's order.
    std::ranges::stable_sort(stacks, {}, [](const auto& stack) { return std::pair(stack->Context, stack->Index); });

    int64_t owed = count;
    for (const Shared<InventoryItem>& stack : stacks) {
        // Owing 5 with stacks of 3 and 4, the first drops to 0 and leaves 2 owed, and the second
        // ends at 2. Without any stack the result is false, even for a count of 0.
        if (stack->Count >= owed) {
            SetCount(stack, Math::Saturate(stack->Count - owed));
            return true;
        }
        owed -= stack->Count;
        SetCount(stack, 0);
    }
    return false;
}

void Inventory::AddListeners() {
    Listen(&Inventory::OnLootBoxOpenResultHandler);
    Listen(&Inventory::OnInventoryHandler);
    Listen(&Inventory::OnAddItemHandler);
    Listen(&Inventory::OnRemoveItemHandler);
    Listen(&Inventory::OnUpdateItemHandler);
    Listen(&Inventory::OnUpdateItemCountHandler);
    Listen(&Inventory::OnUpdateItemTimerHandler);
    Listen(&Inventory::OnUpdateItemGuildHelpRequestHandler);
}

void Inventory::OnInventoryHandler(const Zarn::Protocol::Inventory& message) {
    // Replaces the whole table and raises no signal for the individual stacks.
    m_items = RecordTable<InventoryItem>::From(message.Items, &Zarn::Protocol::Item::ItemID);
}

void Inventory::OnAddItemHandler(const Zarn::Protocol::AddItem& message) {
    const auto item = m_items.Add(message.Item->ItemID, MakeShared<InventoryItem>(*message.Item));
    OnAdd.Raise(item);
    // A new stack counts as a rise from 0, so subscribers to counts need not watch OnAdd as well.
    OnUpdateCount.Raise(item, 0);
    OnAnyChange.Raise(item);
}

void Inventory::OnRemoveItemHandler(const Zarn::Protocol::RemoveItem& message) {
    if (const auto item = m_items.Remove(message.ItemID)) {
        OnRemove.Raise(item);
        OnAnyChange.Raise(item);
    }
}

void Inventory::OnUpdateItemHandler(const Zarn::Protocol::UpdateItem& message) {
    const auto item = GetByID(message.Item->ItemID);
    if (!item) {
        return;
    }
    // Update writes into the existing object, so the old values must be copied first to tell what
    // changed. Each specific signal goes out only for a real difference, while OnUpdate and
    // OnAnyChange follow regardless.
    const InventoryItem old = *item;
    item->Update(*message.Item);
    if (item->Level != old.Level) {
        OnUpdateLevel.Raise(item, old.Level);
    }
    if (item->Context != old.Context || item->Index != old.Index) {
        OnMove.Raise(item, old.Context, old.Index);
    }
    if (item->Count != old.Count) {
        OnUpdateCount.Raise(item, old.Count);
    }
    if (item->Timer != old.Timer) {
        OnUpdateTimer.Raise(item);
    }
    OnUpdate.Raise(item);
    OnAnyChange.Raise(item);
}

void Inventory::OnUpdateItemCountHandler(const Zarn::Protocol::UpdateItemCount& message) {
    if (const auto item = GetByID(message.ItemID)) {
        // The message carries the resulting count, not a difference, so it replaces a predicted
        // value instead of adding to it.
        SetCount(item, message.Count);
    }
}

void Inventory::OnUpdateItemTimerHandler(const Zarn::Protocol::UpdateItemTimer& message) {
    if (const auto item = GetByID(message.ItemID)) {
        item->Timer = message.Timer;
        OnUpdateTimer.Raise(item);
        OnAnyChange.Raise(item);
    }
}

void Inventory::OnUpdateItemGuildHelpRequestHandler(const Zarn::Protocol::UpdateItemGuildHelpRequest& message) {
    if (const auto item = GetByID(message.ItemID)) {
        item->GuildHelpRequestID = message.GuildHelpRequestID;
        OnUpdateGuildHelpRequest.Raise(item);
        OnAnyChange.Raise(item);
    }
}
