#pragma once

#include "engine/scene/object.h"
#include "game/systems/items/inventory.h"

class Button;
class CanvasGroup;
class PriceLabel;

namespace Zarn {
class TextLocalizer;
}

// Pays a price locally and then runs the action that sends the request, or else shows what is missing.
class ButtonBuy : public Component {
public:
    Ref<Zarn::TextLocalizer> m_text;
    Ref<Button> m_button;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<PriceLabel> m_priceLabel;
    // Optional, like the price label.
    Ref<Object> m_contentEnabled;
    Ref<Object> m_contentDisabled;

    // Paying raises inventory events that may prepare the button again, so the price and callbacks are copies.
    static void TrySpend(Price price, Action onSuccess, Inventory::InsufficientAction onInsufficient = nullptr,
                         bool allowConversion = false);
    // Opens the view that fits the shortage.
    static void OnInsufficient(const Price& price, const Price& missingItems, Action onSuccess);

    void SetText(std::string textID);

    // Only these work out whether the button is enabled: prepare it again when the inventory changes.
    void Prepare(const Price& price, Action onSuccess, bool allowConversion);
    void Prepare(const Price& showPrice, const Price& payPrice, Action onSuccess, bool allowConversion);
    // The button's state and look; the component itself stays enabled.
    void SetEnabled(bool enabled);
    // A click is swallowed while this gives false.
    void SetCondition(std::function<bool()> condition) { m_condition = std::move(condition); }
    // For while a request is pending.
    void SetInput(bool input);

    void OnClick();
    // Runs the action without paying.
    void OnClickUnchecked();

private:
    std::function<bool()> m_condition;
    Price m_payPrice;
    Action m_onSuccess;
    bool m_allowConversion = false;
};

// Opens the action-point view.
class ButtonActionPoints : public Component {
public:
    void OnClick();
};
