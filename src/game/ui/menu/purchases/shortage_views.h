#pragma once

#include "engine/scene/template.h"
#include "game/systems/items/price.h"
#include "zarn/ui/view.h"

class ButtonBuy;
class CurrencySlider;
class ItemLabelConsumable;
struct InventoryItem;

namespace Zarn {
class CountdownTimer;
}

// Lists what a price lacks, and offers to cover that with the currency that it converts to.
class InsufficientFundsView : public Zarn::View {
public:
    Ref<Object> m_itemParent;
    Ref<ButtonBuy> m_buttonBuy;

    void Prepare(const Price& originalPrice, const Price& missingItems, Action action);
};

// The action points, when they will be full, and the consumables that refill them.
class ActionPointView : public Zarn::View {
public:
    Ref<CurrencySlider> m_currencySlider;
    Ref<Object> m_emptyContent;
    Template<ItemLabelConsumable> m_itemLabelPrefab;
    Ref<Object> m_labelParent;
    Ref<Zarn::CountdownTimer> m_countdownTimer;

    void Refresh();

private:
    void OnEnable() override;

    void OnAnyChange(const Shared<InventoryItem>& item);
    void RefreshCountdown();
    void RefreshConsumables();
};
