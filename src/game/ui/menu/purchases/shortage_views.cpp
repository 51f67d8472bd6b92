/*
 * Fills the two views that open when a player can't pay. InsufficientFundsView lists the missing
 * items and sets up a button that pays the original price with conversion allowed. ActionPointView
 * rebuilds its slider, countdown and consumables from the current state, both on enabling and when
 * observed events report a change.
 */
#include "game/ui/menu/purchases/shortage_views.h"

#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/item_generators.h"
#include "game/ui/menu/home/currency_label.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "zarn/ui/time/countdowns.h"

void InsufficientFundsView::Prepare(const Price& originalPrice, const Price& missingItems, Action action) {
    m_itemParent->DestroyChildren();
    for (const ItemAmount& line : missingItems.Cost) {
        ItemLabelBase::Create(line.Item, line.Count, *m_itemParent, {.showName = false, .showSubtitle = false});
    }

    // The view is held by a reference that is tested before use, so the action still runs if the
    // view is gone by then. The view closes first, which leaves the action free to open another.
    const auto closeAndRun = [view = Ref(this), action = std::move(action)] {
        if (view) {
            view->Close();
        }
        if (action) {
            action();
        }
    };
    const std::optional<Price> conversion = Inventory::GetConversionCost(missingItems);
    // The label shows what the missing part converts to, while the click pays the full original
    // price. If a price of 100 lacks 30, only the cost of those 30 is shown.
    m_buttonBuy->Prepare(conversion.value_or(Price()), originalPrice, closeAndRun, true);
    if (!conversion) {
        // Has to follow Prepare, which sets the state itself and would enable the button for a
        // shortage of gems alone.
        m_buttonBuy->SetEnabled(false);
    }
}

void ActionPointView::Refresh() {
    m_currencySlider->Prepare(CurrencyItemRow::ActionPoint, ItemGeneratorRow::ActionPoint->MaxCount);
    RefreshCountdown();
    RefreshConsumables();
}

void ActionPointView::OnEnable() {
    Observe(Inventory::OnAnyChange, &ActionPointView::OnAnyChange);
    Observe(ItemGenerators::OnUpdate, &ActionPointView::RefreshCountdown);
    Observe(InstanceSystem::OnInstanceJoined, &ActionPointView::Refresh);
    Refresh();
}

void ActionPointView::OnAnyChange(const Shared<InventoryItem>& item) {
    // Other items affect nothing in this view, so their changes don't rebuild it.
    if (item->Data.As<ConsumableItemRow>() || item->TypeID == CurrencyItemRow::ActionPoint->ID) {
        Refresh();
    }
}

void ActionPointView::RefreshCountdown() {
    const Shared<ItemGenerator> generator = ItemGenerators::Instance->State().FindFirst(
        [](const ItemGenerator& candidate) { return candidate.TypeID == ItemGeneratorRow::ActionPoint->ID; });
    // Stays empty if there is no such generator or if it gives no full time; the countdown is then
    // hidden.
    const std::optional<DateTime> fullTime = generator ? generator->TryGetFullTime() : std::nullopt;
    m_countdownTimer->Owner().SetActive(fullTime.has_value());
    if (fullTime) {
        m_countdownTimer->Prepare("MI_X_UNTIL_FULL", *fullTime, Zarn::UIUtils::TimeFormat::DoubleStamp);
    }
}

void ActionPointView::RefreshConsumables() {
    std::vector<Shared<InventoryItem>> stacks;
    std::ranges::copy_if(
        Inventory::Instance->Items(), std::back_inserter(stacks),
        [](const Shared<InventoryItem>& stack) { return static_cast<bool>(stack->Data.As<ConsumableItemRow>()); });
    // Groups stacks of the same type, and the stable sort keeps their inventory order within a
    // group.
    std::ranges::stable_sort(stacks, {}, [](const Shared<InventoryItem>& stack) { return stack->TypeID; });

    // Every label is replaced, including one whose use caused this refresh. Code that runs after a
    // spend can't count on its label still being there.
    m_labelParent->DestroyChildren();
    for (const Shared<InventoryItem>& stack : stacks) {
        m_itemLabelPrefab.Instantiate(*m_labelParent).Prepare(stack, {.showSubtitle = false});
    }
    m_emptyContent->SetActive(stacks.empty());
}
