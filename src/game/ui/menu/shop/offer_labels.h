/*
 * Declares the components that each show one shop offer, and a list that makes such components for
 * given offers. OfferLabel keeps the offer in m_offer and has the shared click, purchase and store
 * handling, while its subclasses add the widgets of one layout and override Prepare to fill them.
 * Code that holds a label as a plain OfferLabel, as the shop's category containers do, still
 * reaches the right layout because Prepare, OnClick and Refresh are virtual. Prepare comes first:
 * until it has run there is no offer to show, and GetOffer returns an empty Shared.
 */
#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "zarn/net/services/store_purchases.h"

class Button;
class CanvasGroup;
class CardUpgradeSlider;
class CardVisuals;
class GridLayout;
class GuildGiftBundleLabel;
class Image;
class ItemLabelBase;
class ItemLabelCurrency;
class ItemParticleEmitter;
class NotificationBadge;
class PriceLabel;
class Text;
class ValueLabel;
struct Event;
struct InventoryItem;
struct Offer;

namespace Zarn {
class CountdownTimer;
class TextLocalizer;
} // namespace Zarn

// One offer in the shop. Whether it can be bought, how many are left, its New mark, and where a click leads.
class OfferLabel : public Component {
public:
    Ref<Button> m_button;
    // The click buys, so the button is off while the offer cannot be bought.
    bool m_clickPerformsPurchase = true;
    // Optional, but for the unavailable content.
    Ref<Object> m_contentAvailable;
    Ref<Object> m_contentUnavailable;
    Ref<Object> m_contentPurchased;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Zarn::TextLocalizer> m_textPurchaseCount;
    Ref<NotificationBadge> m_notification;

    // The shop's containers read GetOffer after this call to order their labels and to find the
    // event for the countdown, so an override has to leave the given offer in m_offer.
    virtual void Prepare(Shared<Offer> offer);
    virtual void OnClick();
    virtual void Refresh();
    // The offer that a confirmation buys: the label may be gone by then.
    static void Purchase(const Shared<Offer>& offer, Ref<OfferLabel> label);
    // Shares its name with the static overload, so a pointer to OfferLabel::Purchase needs a
    // target type that picks one of the two.
    void Purchase();
    void HandleInput(bool enabled);

    // Returns a reference into the label. Copy the Shared to keep the offer beyond the label's
    // life or its next Prepare.
    const Shared<Offer>& GetOffer() const { return m_offer; }
    bool IsUnavailable() const;
    bool IsSoldOut() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Offers_OnUpdate(const Shared<Offer>& offer);
    // Not virtual, so the layouts share one handler. The nested types in its signature are why
    // store_purchases.h is included: a forward declaration of StorePurchases could not name them.
    void OnStoreProgress(Ptr<const Zarn::IAPRow> product, Zarn::StorePurchases::State state,
                         std::optional<Zarn::StorePurchases::FailureReason> error);
    // A price label for the offer's product, or for its price in items.
    static void PrepareStorePrice(PriceLabel& label, const Offer& offer);
    static void PrepareItemPrice(PriceLabel& label, const Offer& offer);
    // The end of the offer's event, when it has one that is known.
    static Shared<Event> EventOf(const Offer& offer);

    Shared<Offer> m_offer;
};

// Also used outside the shop's own lists: UpsellGemsView holds one directly and prepares it with
// the gem pack that it chose.
class OfferLabelCurrencyPack : public OfferLabel {
public:
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Text> m_textCount;
    Ref<Image> m_icon;
    Ref<PriceLabel> m_priceLabel;
    Ref<ItemParticleEmitter> m_itemParticleEmitter;

    void Prepare(Shared<Offer> offer) override;

protected:
    void Offers_OnUpdate(const Shared<Offer>& offer) override;
};

class OfferLabelArenaChest : public OfferLabel {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textSubtitle;
    Ref<Object> m_itemParent;
    Ref<PriceLabel> m_priceLabel;

    void Prepare(Shared<Offer> offer) override;

private:
    Ptr<const LootBoxItemRow> m_itemData;
};

class OfferLabelDailyDeal : public OfferLabel {
public:
    Ref<Object> m_contentNotFound;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Zarn::TextLocalizer> m_textRarity;
    Ref<CardUpgradeSlider> m_upgradeSlider;
    Ref<Object> m_itemParent;
    Ref<PriceLabel> m_priceLabel;

    void Prepare(Shared<Offer> offer) override;
    void Refresh() override;

protected:
    void OnEnable() override;
    void Offers_OnUpdate(const Shared<Offer>& offer) override;

private:
    // Gets an inventory item and no offer, so whatever ties that item to this deal has to come
    // from the label's own fields.
    void OnAnyChange(const Shared<InventoryItem>& item);

    Ref<ItemLabelBase> m_itemLabel;
    Ptr<const ItemRow> m_itemData;
    int m_count = 0;
};

// Adds widgets and its own Prepare only. Clicks, refreshing, enabling and offer updates are those
// of OfferLabel.
class OfferLabelFlashDeal : public OfferLabel {
public:
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Object> m_itemParent;
    Ref<PriceLabel> m_priceLabel;

    void Prepare(Shared<Offer> offer) override;
};

// Overrides every virtual step of OfferLabel but OnDisable, so the base's OnDisable also has to
// suit whatever this class sets up when enabled.
class OfferLabelDailyOffer : public OfferLabel {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textTier;
    Ref<ValueLabel> m_valueLabel;
    Ref<PriceLabel> m_price;
    Ref<Object> m_primaryRewardParent;
    Ref<Object> m_secondaryRewardParent;
    Ref<Object> m_contentUnconsumed;
    Ref<Object> m_contentConsumed;
    Template<GuildGiftBundleLabel> m_guildGiftBundleLabelPrefab;

    void Prepare(Shared<Offer> offer) override;
    void OnClick() override;
    void Refresh() override;

protected:
    void OnEnable() override;
    void Offers_OnUpdate(const Shared<Offer>& offer) override;

private:
    std::vector<Ref<ItemLabelBase>> m_itemLabels;
};

class OfferLabelDailySupply : public OfferLabel {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textDescription;
    Ref<PriceLabel> m_priceLabel;
    Ref<Zarn::CountdownTimer> m_refreshTimer;
    Ref<Text> m_rewardCount;
    Ref<ItemParticleEmitter> m_itemParticleEmitter;

    void Prepare(Shared<Offer> offer) override;
    void Refresh() override;

protected:
    void OnEnable() override;
    void Offers_OnUpdate(const Shared<Offer>& offer) override;

private:
    void OnEventChange(const Shared<Event>& event);

    int m_eventTypeID = 0;
};

// CellSize is static and takes just the number of labels, so it can be asked without an instance.
// Its result may be empty, and a caller has to check for that before using the size.
class OfferLabelSpecialOffer : public OfferLabel {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<ValueLabel> m_valueLabel;
    Ref<Image> m_bg;
    Ref<PriceLabel> m_price;
    Ref<Zarn::CountdownTimer> m_timer;
    Ref<Object> m_itemLabelParent;
    Ref<GridLayout> m_gridLayoutGroup;
    Template<GuildGiftBundleLabel> m_guildGiftBundleLabelPrefab;

    // The cell for this many labels.
    static std::optional<float> CellSize(size_t labels);

    void Prepare(Shared<Offer> offer) override;
    void OnClick() override;
    void Refresh() override;

protected:
    void OnEnable() override;
    void Offers_OnUpdate(const Shared<Offer>& offer) override;

private:
    std::vector<Ref<ItemLabelBase>> m_itemLabels;
};

// Takes over the click but leaves Refresh, OnEnable and Offers_OnUpdate to OfferLabel.
class OfferLabelItemBoostPack : public OfferLabel {
public:
    Ref<PriceLabel> m_priceLabel;
    std::vector<Ref<CardVisuals>> m_cardVisuals;
    Ref<Text> m_textCount;
    Ref<ItemLabelCurrency> m_goldLabel;

    void Prepare(Shared<Offer> offer) override;
    void OnClick() override;
};

// The labels of given offers, in the given order: an event's shop.
class OffersList : public Component {
public:
    Template<OfferLabel> m_labelPrefab;
    Ref<Object> m_parent;

    // The span only views the caller's array, which has to stay alive during the call. Copying an
    // element keeps its offer alive for longer.
    void Prepare(std::span<const Shared<Offer>> offers);
};
