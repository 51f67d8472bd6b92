/*
 * Declares the large presentation of one offer, the small button for an offer, and the handler
 * that keeps a set of those buttons in step with the offers. The presentation and the button each
 * share ownership of their offer and get it through Prepare, which has to run before there is
 * anything to show or buy. The handler fills in the hooks of StateLabelHandler: which offers get a
 * button, when they lose it, and how the buttons are ordered.
 */
#pragma once

#include "game/ui/common/labels/state_label_handler.h"
#include "zarn/net/services/store_purchases.h"

class CanvasGroup;
class Image;
class ItemLabelLayout;
class NotificationBadge;
class PriceLabel;
class ScrollView;
class Sprite;
class ValueLabel;
struct Offer;

namespace Zarn {
class CountdownTimer;
class TextLocalizer;
} // namespace Zarn

// The large presentation of one offer, and its purchase.
class OfferUpsellUISingle : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textDescription;
    Ref<Zarn::TextLocalizer> m_textAdditional;
    Ref<ValueLabel> m_valueLabel;
    Ref<Image> m_offerIcon;
    Ref<Image> m_bg;
    Ref<PriceLabel> m_price;
    Ref<Zarn::CountdownTimer> m_timer;
    Ref<Zarn::TextLocalizer> m_textPurchaseCount;
    Ref<ItemLabelLayout> m_itemLabelLayout;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_contentAvailable;
    Ref<Object> m_contentUnavailable;

    void Prepare(Shared<Offer> offer, bool interactable);
    // Reads the offer it is given, not m_offer, and must not be given null. It leaves title, icon,
    // price and items as Prepare set them.
    void Refresh(const Shared<Offer>& offer);
    void Purchase();

private:
    void OnEnable() override;
    void OnOfferUpdate(const Shared<Offer>& offer);
    void OnStoreProgress(Ptr<const Zarn::IAPRow> product, Zarn::StorePurchases::State state,
                         std::optional<Zarn::StorePurchases::FailureReason> error);
    // Acts on the nearest view above this component, and does nothing when there is none.
    void SetViewInput(bool enabled);

    // Empty until the first Prepare, which Purchase and the signal handlers check for.
    Shared<Offer> m_offer;
    // The template's background, for an offer without an illustration after one with it.
    std::optional<Ptr<const Sprite>> m_plainBg;
};

// A small button for an offer outside the shop.
class OfferUpsellLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Zarn::CountdownTimer> m_countdownTimer;
    Ref<Image> m_icon;
    Ref<NotificationBadge> m_notification;

    void Prepare(Shared<Offer> offer);
    void OnClick();
    const Shared<Offer>& GetOffer() const { return m_offer; }

private:
    Shared<Offer> m_offer;
};

// The offers marked for upselling, the one that ends soonest first.
class OfferUpsellLabels : public StateLabelHandler<Shared<Offer>, Shared<Offer>, OfferUpsellLabel> {
public:
    Ref<ScrollView> m_scrollRect;

protected:
    // The offer is its own key, so each offer has its own button. ShopScreen uses the category as
    // key instead, and there many offers share one label.
    Shared<Offer> Key(const Shared<Offer>& offer) const override { return offer; }
    void AddUpdateListeners() override;
    bool AddFilter(const Shared<Offer>& offer) const override;
    bool UpdateFilter(const Shared<Offer>& offer) const override;
    bool RemoveOnUpdateFilter(const Shared<Offer>& offer) const override { return !AddFilter(offer); }
    std::vector<Shared<Offer>> GetStates() const override;
    bool StateContainsKey(const Shared<Offer>& offer) const override;
    void PrepareLabel(OfferUpsellLabel& label, const Shared<Offer>& offer) override;
    void OnLabelsChanged() override;
};
