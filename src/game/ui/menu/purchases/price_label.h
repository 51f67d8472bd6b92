#pragma once

#include "base/color.h"
#include "game/systems/items/price.h"
#include "zarn/ui/time/countdowns.h"

class Image;
struct InventoryItem;

// The first line of a price, coloured by whether the player holds all of the price.
class PriceLabel : public Component {
public:
    Ref<Image> m_icon;
    Ref<Zarn::TextLocalizer> m_textPrice;
    Color m_unaffordableColor;

    bool IsFree() const { return m_price.Cost.empty(); }

    void Prepare(const Price& price);
    void Prepare(const Zarn::IAPRow& iap);
    void Refresh();

private:
    void OnEnable() override;

    void OnUpdateCount(const Shared<InventoryItem>& item, std::optional<int> oldCount);
    // A store's price is formatted for the language, and again when that changes.
    void ShowStorePrice();
    void ShowWithoutIcon(std::string textID);

    Price m_price;
    Ptr<const Zarn::IAPRow> m_iap;
};

// Reports, once a second, a price that shrinks to nothing as a timer runs out.
class PriceCountdown : public Zarn::ServerClockTicker {
public:
    using PriceAction = std::function<void(const Price&)>;

    // Only the first line of `price` counts.
    void Prepare(DateTime target, TimeSpan duration, const Price& price, PriceAction onPriceUpdate);
    using ServerClockTicker::Refresh;

private:
    void OnTick(DateTime now) override;

    DateTime m_target;
    TimeSpan m_duration;
    Price m_originalPrice;
    PriceAction m_onPriceUpdate;
};

// A change of price as a percentage: "-20%".
class DiscountLabel : public Component {
public:
    Ref<Text> m_text;

    void Prepare(float discount);
    void Prepare(float basePrice, float price);

private:
    void OnEnable() override;
    // The percentage is formatted for the language, and again when that changes.
    void Show();

    std::optional<float> m_discount;
};

// What an offer is worth, as the percentage that its text takes.
class ValueLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_text;

    void Prepare(float value);
};
