/*
 * Runs the views around a purchase: two confirmations that show what will be received, a view that
 * proposes a gem pack when gems are missing, and a view of one whole offer. The confirmations give
 * their buy button an action that pays and then closes the view. The other two hold an offer and
 * follow the signals of Offers while enabled. Joining an instance closes the confirmations, while
 * the offer views look for their offer again in the current state.
 */
#include "game/ui/menu/shop/purchase_views.h"

#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "game/ui/menu/shop/offer_upsell.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/view_manager.h"

namespace {

// Runs the purchase, then closes the view. Both are copies, as paying may prepare the view again.
Action ThenClose(Zarn::View& view, Action onClick) {
    return [view = Ref(&view), onClick = std::move(onClick)] {
        // The action may be empty, in which case the button just closes the view. The Ref is
        // tested only after the action has run, because the action may have destroyed the view.
        if (onClick) {
            onClick();
        }
        if (view) {
            view->Close();
        }
    };
}

} // namespace

void GenericPurchaseConfirmationView::Prepare(std::span<const Protocol::ItemCountPair> items, const Price& price,
                                              Action onClick) {
    // The view can be prepared more than once, and without this the items of the earlier purchase
    // would stay beside the new ones.
    m_itemLabelParent->DestroyChildren();
    ItemLabelBase::CreateAll(items, *m_itemLabelParent);
    m_buttonBuy->Prepare(price, ThenClose(*this, std::move(onClick)), false);
}

void GenericPurchaseConfirmationView::OnEnable() {
    // An action prepared before the join can then no longer be pressed after it.
    Observe(InstanceSystem::OnJoiningInstance, &GenericPurchaseConfirmationView::Close);
}

void ItemPurchaseConfirmationView::Prepare(Ptr<const ItemRow> data, int count, const Price& price, Action onClick) {
    m_textTitle->SetTextID(data->Name);
    // Not every item has a rarity, so the text is hidden rather than left with that of an earlier
    // item.
    m_textRarity->Owner().SetActive(static_cast<bool>(data->Rarity));
    if (data->Rarity) {
        m_textRarity->SetTextID(data->Rarity->Name);
        m_textRarity->GetText().SetColor(data->Rarity->Color);
    }
    for (size_t index = 0; index < m_cards.size(); ++index) {
        m_cards[index]->Prepare(data);
        m_cards[index]->SetCount(count);
        m_cards[index]->SetFound(true);
        // Every card is prepared, but only the first `count` are shown: a count of 2 with 3 cards
        // activates cards 0 and 1. A count of 10 shows all 3, and each still gets the full 10
        // through SetCount.
        m_cards[index]->Owner().SetActive(static_cast<int>(index) < count);
    }
    m_upgradeSlider->Prepare(CardSystem::Item(data));
    m_buttonBuy->Prepare(price, ThenClose(*this, std::move(onClick)), false);
}

void ItemPurchaseConfirmationView::OnEnable() {
    Observe(InstanceSystem::OnJoiningInstance, &ItemPurchaseConfirmationView::Close);
}

Shared<Offer> UpsellGemsView::ChoosePack(int missing) {
    std::vector<Shared<Offer>> packs;
    // Keeps real-money offers that hold gems and nothing else. Offers with several items are left
    // out even if gems are among them.
    for (const Shared<Offer>& offer : Offers::Instance->State()) {
        if (offer->IAPID && offer->UIData && offer->Items.size() == 1 &&
            offer->Items.front().TypeID == CurrencyItemRow::Gem->ID) {
            packs.push_back(offer);
        }
    }
    // Ascending order makes the first match the smallest pack that is enough, and the last pack
    // the largest. With packs of 80, 500 and 1200, missing 300 gives 500, and missing 2000 gives
    // 1200.
    std::ranges::stable_sort(packs, {}, [](const Shared<Offer>& offer) { return offer->Items.front().Count; });
    const auto enough =
        std::ranges::find_if(packs, [&](const auto& offer) { return offer->Items.front().Count >= missing; });
    if (enough != packs.end()) {
        return *enough;
    }
    return packs.empty() ? nullptr : packs.back();
}

void UpsellGemsView::Prepare(int missingCount) {
    // Kept so that Refresh can choose again after an instance is joined, when other packs may be
    // on offer.
    m_missingCount = missingCount;
    Refresh();
}

// Without a pack on offer the view only points to the shop.
void UpsellGemsView::Refresh() {
    m_offer = ChoosePack(m_missingCount);
    m_offerLabel->Owner().SetActive(static_cast<bool>(m_offer));
    if (m_emptyContent) {
        m_emptyContent->SetActive(!m_offer);
    }
    if (m_offer) {
        m_offerLabel->Prepare(m_offer);
    }
}

void UpsellGemsView::GoToStore() {
    Zarn::ViewManager& views = GetViewManager();
    views.PopUntil<MainView>();
    // The main view may be inactive at this point, so inactive objects are searched too. If there
    // is none, no page is selected.
    if (MainView* home = views.Views().FindInChildren<MainView>(Inactive::Include)) {
        home->m_snappingScroller->Select(MainView::ShopPage);
    }
}

void UpsellGemsView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &UpsellGemsView::Refresh);
    Observe(Offers::OnUpdate, &UpsellGemsView::OnOfferUpdate);
}

void UpsellGemsView::OnOfferUpdate(const Shared<Offer>& offer) {
    // Any update of the shown pack closes the view, while updates of other offers leave it open.
    if (offer == m_offer) {
        Close();
    }
}

void UpsellView::Prepare(Shared<Offer> offer, bool interactable) {
    m_offer = std::move(offer);
    // Remembered for OnInstanceJoined, which prepares the view again without a caller to supply
    // it.
    m_interactable = interactable;
    m_uiSingle->Prepare(m_offer, interactable);
    m_offer->SetSeen();
}

// Needs an earlier Prepare, as the offer is passed on and read without a null check.
void UpsellView::Refresh() {
    m_uiSingle->Refresh(m_offer);
}

void UpsellView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &UpsellView::OnInstanceJoined);
    Observe(Offers::OnUpdate, &UpsellView::OnOfferUpdate);
    Observe(Offers::OnRemove, &UpsellView::OnOfferRemove);
}

void UpsellView::OnInstanceJoined() {
    // Looks the offer up again by ID, as the state may now hold another object for it. Without an
    // offer, or without its UIData, there is nothing to show and the view closes.
    const Shared<Offer> found = m_offer ? Offers::Instance->Get(m_offer->OfferID) : nullptr;
    if (found && found->UIData) {
        Prepare(found, m_interactable);
    } else {
        Close();
    }
}

void UpsellView::OnOfferUpdate(const Shared<Offer>& offer) {
    if (offer != m_offer) {
        return;
    }
    // With a limit of 3, the first purchase only refreshes, which also gives the input back, and
    // the third closes the view. An offer without a limit always refreshes.
    if (offer->PurchaseLimit && offer->PurchasedCount >= *offer->PurchaseLimit) {
        Close();
    } else {
        Refresh();
    }
}

void UpsellView::OnOfferRemove(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        Close();
    }
}
