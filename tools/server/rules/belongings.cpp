#include "server/rules/belongings.h"

#include "game/data/bundles.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/items/inventory.h"
#include "server/rules/standing.h"
#include "zarn/core/utils/xoshiro128.h"

namespace Server {

using Zarn::Protocol::UpdateItemCount;

Belongings::Belongings(Session& session)
    : m_tables(session.Tables()), m_player(session.GetPlayer()), m_session(&session) {}

Belongings::Stack* Belongings::Find(int64_t itemID) const {
    const auto found = std::ranges::find(m_player.Items, itemID, &Stack::ItemID);
    return found == m_player.Items.end() ? nullptr : &*found;
}

int Belongings::Count(const ItemRow& item) const {
    int64_t total = 0;
    for (const Stack& stack : m_player.Items) {
        total += stack.TypeID == item.ID ? stack.Count : 0;
    }
    return Math::Saturate(total);
}

std::vector<Belongings::Stack> Belongings::Equipped() const {
    std::vector<Stack> stacks = m_player.Items;
    std::erase_if(stacks, [this](const Stack& stack) {
        const auto deck = DeckFor(m_tables.Items.Find(stack.TypeID));
        return !deck || deck->ID != stack.Context;
    });
    std::ranges::sort(stacks, {}, [](const Stack& stack) { return std::pair(stack.Context, stack.Index); });
    return stacks;
}

Ptr<const InventoryContextRow> Belongings::DeckFor(Ptr<const ItemRow> item) const {
    if (item.As<LevelBlockItemRow>()) {
        return m_tables.WellKnown[InventoryContextRow::LoadoutLevelBlock];
    }
    if (item.As<ProjectileItemRow>()) {
        return m_tables.WellKnown[InventoryContextRow::LoadoutProjectile];
    }
    if (item.As<GearItemRow>()) {
        return m_tables.WellKnown[InventoryContextRow::LoadoutGear];
    }
    return item.As<HeroItemRow>() ? m_tables.WellKnown[InventoryContextRow::LoadoutHero] : nullptr;
}

int Belongings::Give(const ItemRow& item, int count) {
    const int stackSize = item.MaxStackSize.value_or(INT32_MAX);
    int left = count;
    for (Stack& stack : m_player.Items) {
        if (const int added = std::min(left, stackSize - stack.Count); stack.TypeID == item.ID && added > 0) {
            stack.Count += added;
            left -= added;
            Notify(UpdateItemCount{.ItemID = stack.ItemID, .Count = stack.Count});
        }
    }
    while (std::min(left, stackSize) > 0 && TryAddStack(item, std::min(left, stackSize))) {
        left -= std::min(left, stackSize);
    }
    return count - left;
}

void Belongings::Give(const BundleReward& reward, std::vector<Protocol::BundleContent>* rewards) {
    if (!reward.Bundle) {
        return;
    }
    Protocol::BundleContent tree = Bundles::Evaluate(reward.Bundle, reward.Count, reward.Multiplier, nullptr,
                                                     Standing::ArenaOf(m_tables, m_player));
    const auto items = Bundles::GetItemEnumerator(tree);
    for (const Shared<Protocol::BundleItem>& item : items) {
        item->GivenCount = Give(*m_tables.Items[item->TypeID], item->Count);
    }
    if (rewards && !items.empty()) {
        rewards->push_back(std::move(tree));
    }
}

bool Belongings::TrySpend(const Price& price) {
    const std::vector<ItemAmount> lines = price.Merged().Cost;
    if (std::ranges::any_of(lines, [this](const ItemAmount& line) { return Count(*line.Item) < line.Count; })) {
        Refuse(price);
        return false;
    }
    for (const ItemAmount& line : lines) {
        Take(*line.Item, line.Count);
    }
    return true;
}

bool Belongings::TrySpendConverting(const Price& price) {
    Price owned, missing;
    for (const ItemAmount& line : price.Merged().Cost) {
        const int have = Count(*line.Item);
        owned.Cost.push_back({line.Item, std::min(have, line.Count)});
        if (have < line.Count) {
            missing.Cost.push_back({line.Item, line.Count - have});
        }
    }
    const std::optional<Price> conversion =
        missing.Cost.empty() ? std::nullopt : ::Inventory::GetConversionCost(missing);
    if (!conversion) {
        return TrySpend(price);
    }
    owned.Cost.insert(owned.Cost.end(), conversion->Cost.begin(), conversion->Cost.end());
    return TrySpend(owned.Merged());
}

void Belongings::Refuse(const Price& price) {
    for (const ItemAmount& line : price.Cost) {
        Take(*line.Item, 0);
    }
}

bool Belongings::TryMove(Stack& stack, const InventoryContextRow& context, std::optional<int> index) {
    index = index ? index : FreeIndex(context);
    if (!index || !IsFree(context, *index)) {
        return false;
    }
    stack.Context = context.ID;
    stack.Index = *index;
    return true;
}

bool Belongings::IsFree(const InventoryContextRow& context, int index) const {
    const auto isThere = [&](const Stack& stack) { return stack.Context == context.ID && stack.Index == index; };
    return index >= 0 && index < context.MaxSize.value_or(INT32_MAX) && std::ranges::none_of(m_player.Items, isThere);
}

std::optional<int> Belongings::FreeIndex(const InventoryContextRow& context) const {
    for (int index = 0; index < context.MaxSize.value_or(INT32_MAX); ++index) {
        if (IsFree(context, index)) {
            return index;
        }
    }
    return std::nullopt;
}

bool Belongings::TryAddStack(const ItemRow& item, int count) {
    if (std::ranges::count(m_player.Items, item.ID, &Stack::TypeID) >= item.MaxStackCount.value_or(INT32_MAX)) {
        return false;
    }
    Stack stack{.TypeID = item.ID, .Count = count, .Level = item.InitialLevel};
    for (const Ptr<const InventoryContextRow> context : {item.PrimaryContext, item.OverflowContext}) {
        if (context && TryMove(stack, *context)) {
            stack.ItemID = ++m_player.LastItemID;
            m_player.Items.push_back(stack);
            Notify(Zarn::Protocol::AddItem{.Item = MakeShared<Stack>(stack)});
            return true;
        }
    }
    return false;
}

// Reports every stack of the item, whichever of them the client has taken from. A card stays without copies.
void Belongings::Take(const ItemRow& item, int count) {
    for (auto stack = m_player.Items.begin(); stack != m_player.Items.end();) {
        if (stack->TypeID != item.ID) {
            ++stack;
            continue;
        }
        const int taken = std::min(count, stack->Count);
        stack->Count -= taken;
        count -= taken;
        Notify(UpdateItemCount{.ItemID = stack->ItemID, .Count = stack->Count});
        if (stack->Count > 0 || item.KeepEmpty || stack->Level) {
            ++stack;
        } else {
            Notify(Zarn::Protocol::RemoveItem{.ItemID = stack->ItemID});
            stack = m_player.Items.erase(stack);
        }
    }
}

void Belongings::Notify(const Zarn::Message& message) {
    if (m_session) {
        m_session->Notify(message);
    }
}

std::vector<Protocol::ItemCountPair> OfferItems(const OfferRow& row) {
    ItemTotals totals;
    Zarn::Xoshiro128 random(row.ID);
    for (const BundleReward& reward : row.Reward) {
        if (reward.Bundle) {
            Bundles::Simplify(Bundles::Evaluate(reward.Bundle, reward.Count, reward.Multiplier, &random), totals);
        }
    }
    std::vector<Protocol::ItemCountPair> items;
    for (const auto& [typeID, count] : totals) {
        items.push_back({.TypeID = typeID, .Count = count});
    }
    return items;
}

} // namespace Server
