#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/items/price.h"
#include "protocol/items.h"
#include "zarn/ui/view.h"

class ButtonBuy;
class CardUpgradeSlider;
class CardVisuals;
class OfferLabelCurrencyPack;
class OfferUpsellUISingle;
class SnappingScroller;
struct Offer;

namespace Zarn {
class TextLocalizer;
}

// What a purchase of several items, or of a currency, gives, and the button that pays for it.
class GenericPurchaseConfirmationView : public Zarn::View {
public:
    Ref<Object> m_itemLabelParent;
    Ref<ButtonBuy> m_buttonBuy;

    void Prepare(std::span<const Protocol::ItemCountPair> items, const Price& price, Action onClick);

private:
    void OnEnable() override;
};

// The copies of one card that a purchase gives.
class ItemPurchaseConfirmationView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textRarity;
    std::vector<Ref<CardVisuals>> m_cards;
    Ref<CardUpgradeSlider> m_upgradeSlider;
    Ref<ButtonBuy> m_buttonBuy;

    void Prepare(Ptr<const ItemRow> data, int count, const Price& price, Action onClick);

private:
    void OnEnable() override;
};

// Missing gems: the real-money pack that covers them, bought right here.
class UpsellGemsView : public Zarn::View {
public:
    Ref<OfferLabelCurrencyPack> m_offerLabel;
    Ref<Object> m_emptyContent;

    // The pack that covers `missing` gems, or the largest when none does. Empty when no pack is on offer.
    static Shared<Offer> ChoosePack(int missing);

    void Prepare(int missingCount);
    void Refresh();
    void GoToStore();

private:
    void OnEnable() override;
    void OnOfferUpdate(const Shared<Offer>& offer);

    int m_missingCount = 0;
    Shared<Offer> m_offer;
};

// One offer in full.
class UpsellView : public Zarn::View {
public:
    Ref<OfferUpsellUISingle> m_uiSingle;

    void Prepare(Shared<Offer> offer, bool interactable);
    void Refresh();
    const Shared<Offer>& GetOffer() const { return m_offer; }

private:
    void OnEnable() override;
    void OnInstanceJoined();
    void OnOfferUpdate(const Shared<Offer>& offer);
    void OnOfferRemove(const Shared<Offer>& offer);

    Shared<Offer> m_offer;
    bool m_interactable = false;
};
