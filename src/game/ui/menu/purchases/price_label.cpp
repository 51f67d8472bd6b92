/*
 * Shows prices, discounts and values as text. PriceLabel holds either an item price or a store
 * row, and its observers redraw whichever is set when the inventory, the instance or the language
 * changes. PriceCountdown draws nothing itself but passes a falling price to its callback on each
 * tick.
 */
#include "game/ui/menu/purchases/price_label.h"

#include "engine/render/text/font.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/services/store_purchases.h"

void PriceLabel::Prepare(const Price& price) {
    m_price = price;
    // Forgets the store row, or a change of language would write the store's price over this one.
    m_iap = nullptr;
    if (IsFree()) {
        ShowWithoutIcon("MI_FREE");
        return;
    }
    m_icon->Owner().SetActive(true);
    SpriteUtils::Show(*m_icon, m_price.Cost.front().Item->Icon);
    Refresh();
}

void PriceLabel::Prepare(const Zarn::IAPRow& iap) {
    // An empty price counts as free, which makes Refresh and OnUpdateCount return early and leave
    // the store's text alone.
    m_price = {};
    m_iap = &iap;
    ShowStorePrice();
}

void PriceLabel::ShowStorePrice() {
    if (m_iap) {
        ShowWithoutIcon(Zarn::StorePurchases::Instance->GetLocalizedPrice(*m_iap, Font::All().front()));
    }
}

void PriceLabel::Refresh() {
    if (IsFree()) {
        return;
    }
    // The colour depends on every line of the price, though only the first line's count is shown.
    m_textPrice->GetText().SetColor(Inventory::Instance->Has(m_price) ? Color::White() : m_unaffordableColor);
    m_textPrice->SetTextID(std::to_string(m_price.Cost.front().Count));
}

void PriceLabel::OnEnable() {
    Observe(Inventory::OnUpdateCount, &PriceLabel::OnUpdateCount);
    Observe(InstanceSystem::OnInstanceJoined, &PriceLabel::Refresh);
    Observe(Zarn::Localization::OnChange, &PriceLabel::ShowStorePrice);
    // Both can be called without knowing which kind of price is set, as each returns early when
    // its own is absent.
    Refresh();
    ShowStorePrice();
}

void PriceLabel::OnUpdateCount(const Shared<InventoryItem>& item, std::optional<int>) {
    // The check for a free price has to come first, since an empty cost has no front line to
    // compare.
    if (!IsFree() && item->TypeID == m_price.Cost.front().Item->ID) {
        Refresh();
    }
}

void PriceLabel::ShowWithoutIcon(std::string textID) {
    m_icon->Owner().SetActive(false);
    m_textPrice->GetText().SetColor(Color::White());
    m_textPrice->SetTextID(std::move(textID));
}

void PriceCountdown::Prepare(DateTime target, TimeSpan duration, const Price& price, PriceAction onPriceUpdate) {
    m_target = target;
    m_duration = duration;
    m_originalPrice = price;
    m_onPriceUpdate = std::move(onPriceUpdate);
    Refresh();
}

void PriceCountdown::OnTick(DateTime now) {
    // The callback may prepare this countdown again.
    const PriceAction onPriceUpdate = m_onPriceUpdate;
    if (m_originalPrice.Cost.empty() || !onPriceUpdate) {
        return;
    }
    const ItemAmount line = m_originalPrice.Cost.front();
    const double remaining = std::max((m_target - now).TotalSeconds(), 0.0);
    const double duration = m_duration.TotalSeconds();
    // Falls in proportion to the time left and rounds up. A price of 100 over 60 s is 75 with 45 s
    // left and still 2 with 1 s left; it reaches 0 only when the time is over. A duration of zero
    // gives 0 without dividing.
    onPriceUpdate(Price(line.Item, duration > 0 ? Math::CeilToInt(remaining * line.Count / duration) : 0));
}

void DiscountLabel::Prepare(float discount) {
    m_discount = discount;
    Show();
}

void DiscountLabel::OnEnable() {
    Observe(Zarn::Localization::OnChange, &DiscountLabel::Show);
    Show();
}

void DiscountLabel::Show() {
    // Empty until the first Prepare, so enabling the label before that leaves its text as it is.
    if (m_discount) {
        m_text->SetText(Formatting::Format("{0}%", *m_discount * 100));
    }
}

void DiscountLabel::Prepare(float basePrice, float price) {
    // From 100 to 80 gives -0.2, shown as -20%. A base price of 0 gives no change instead of a
    // division by zero.
    Prepare(basePrice != 0 ? (price - basePrice) / basePrice : 0);
}

void ValueLabel::Prepare(float value) {
    // A value of 1.5 is passed as 150.
    m_text->SetArguments(value * 100);
}
