/*
 * Runs a purchase from a button click to its result. Prepare stores the price and the callback and
 * decides whether a click is worthwhile; OnClick then hands them to TrySpend, which asks the
 * inventory to pay. When the player lacks something, OnInsufficient picks a view to open, unless
 * the caller of TrySpend gave its own handler.
 */
#include "game/ui/menu/purchases/button_buy.h"
#include "game/tutorial/tutorial_manager.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/purchases/shortage_views.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "zarn/data/text_localizer.h"

namespace {

// A shortage of gems, or of what gems can stand in for, leads somewhere.
bool IsWorthClicking(const Price& price) {
    // No value means that nothing is missing, so the button is enabled. Otherwise it stays enabled
    // if only gems are missing, or if the missing items have a conversion cost.
    const std::optional<Price> missing = Inventory::Instance->GetMissingItems(price);
    const auto isGems = [](const ItemAmount& line) { return line.Item == CurrencyItemRow::Gem; };
    return !missing || std::ranges::all_of(missing->Cost, isGems) || Inventory::GetConversionCost(*missing);
}

bool OwnsConsumables() {
    return std::ranges::any_of(Inventory::Instance->Items(), [](const Shared<InventoryItem>& stack) {
        return static_cast<bool>(stack->Data.As<ConsumableItemRow>());
    });
}

} // namespace

void ButtonBuy::TrySpend(Price price, Action onSuccess, Inventory::InsufficientAction onInsufficient,
                         bool allowConversion) {
    Inventory::Instance->TryPredictSpend(std::move(price), std::move(onSuccess),
                                         onInsufficient ? std::move(onInsufficient) : OnInsufficient, allowConversion);
}

void ButtonBuy::OnInsufficient(const Price& price, const Price& missingItems, Action onSuccess) {
    // The order sets the priority. If 5 action points and 20 gems are missing, a player with any
    // consumable gets the action-point view, and one without gets the gem offer for 20. Other
    // shortages reach the last view, the only one that receives the callback.
    if (missingItems.Total(CurrencyItemRow::ActionPoint) > 0 && OwnsConsumables()) {
        Zarn::View::Open<ActionPointView>();
        return;
    }
    if (const int gems = missingItems.Total(CurrencyItemRow::Gem); gems > 0) {
        Zarn::View::Open<UpsellGemsView>(gems);
        return;
    }
    Zarn::View::Open<InsufficientFundsView>(price, missingItems, std::move(onSuccess));
}

void ButtonBuy::SetText(std::string textID) {
    // An empty ID hides the text object.
    m_text->Owner().SetActive(!textID.empty());
    m_text->SetTextID(std::move(textID));
}

void ButtonBuy::Prepare(const Price& price, Action onSuccess, bool allowConversion) {
    Prepare(price, price, std::move(onSuccess), allowConversion);
}

void ButtonBuy::Prepare(const Price& showPrice, const Price& payPrice, Action onSuccess, bool allowConversion) {
    m_payPrice = payPrice;
    m_onSuccess = std::move(onSuccess);
    m_allowConversion = allowConversion;
    if (m_priceLabel) {
        m_priceLabel->Prepare(showPrice);
    }
    // Judged by the price to be paid, not the one shown. The two differ when a label shows a
    // converted price. This also overrides an earlier SetEnabled, so callers that force a state
    // must do so after Prepare.
    SetEnabled(IsWorthClicking(payPrice));
}

void ButtonBuy::SetEnabled(bool enabled) {
    m_button->SetInteractable(enabled);
    if (m_contentEnabled) {
        m_contentEnabled->SetActive(enabled);
    }
    if (m_contentDisabled) {
        m_contentDisabled->SetActive(!enabled);
    }
    m_canvasGroup->SetAlpha(enabled ? 1 : 0.3f);
}

void ButtonBuy::SetInput(bool input) {
    // Separate from SetEnabled: it changes neither the button's own state nor its alpha, and
    // Prepare does not undo it.
    m_canvasGroup->SetInteractable(input);
}

void ButtonBuy::OnClick() {
    // Without a condition, the click goes through. A refused click reaches neither the tutorial
    // nor the payment.
    if (const auto condition = m_condition; condition && !condition()) {
        return;
    }
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnButtonBuyClick, false);
    // The null handler makes TrySpend fall back to OnInsufficient.
    TrySpend(m_payPrice, m_onSuccess, nullptr, m_allowConversion);
}

void ButtonBuy::OnClickUnchecked() {
    // Works on a copy, because the action may prepare this button again and replace the member
    // while it runs.
    if (const Action onSuccess = m_onSuccess) {
        onSuccess();
    }
}

void ButtonActionPoints::OnClick() {
    Zarn::View::Open<ActionPointView>();
}
