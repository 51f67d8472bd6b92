/*
 * Shows offers outside the shop's own lists: a row of small buttons sorted by end time, and the
 * large presentation that a click on one of them opens. OfferUpsellLabels follows the signals of
 * Offers and prepares one OfferUpsellLabel per offer; its click opens an UpsellView, which
 * prepares an OfferUpsellUISingle. Purchase there turns off the input of the surrounding view and
 * hands the offer to Offers. Input comes back through Refresh, or through a store error for the
 * same product.
 */
#include "game/ui/menu/shop/offer_upsell.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/menu/items/item_label_layout.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

using Zarn::StorePurchases;

namespace {

// Null when the offer names no event, when there is no Events instance, or when the lookup finds
// nothing. Callers hide their timer on null.
Shared<Event> EventOf(const Offer& offer) {
    return offer.EventID && Events::Instance ? Events::Instance->Get(*offer.EventID) : nullptr;
}

// An offer without an IAPID starts at the end of the list, so it takes the same way out as an
// unknown ID: null, which makes Prepare show the price in items instead.
Ptr<const Zarn::IAPRow> ProductOf(const Offer& offer) {
    const auto found =
        offer.IAPID ? std::ranges::find(GameData::IAPs, *offer.IAPID, &Zarn::IAPRow::ID) : GameData::IAPs.end();
    return found == GameData::IAPs.end() ? nullptr : *found;
}

// The search starts at the component's own object and goes up, so the nearest view wins when views
// are nested.
Zarn::View* ViewAbove(const Component& component) {
    for (const Object* object = &component.Owner(); object; object = object->Parent()) {
        if (auto* view = object->Find<Zarn::View>()) {
            return view;
        }
    }
    return nullptr;
}

} // namespace

// Can run again for another offer on the same widgets. Each optional part is therefore switched
// both on and off here, or something of the previous offer would stay visible. UIData may be null,
// so each use of it is guarded.
void OfferUpsellUISingle::Prepare(Shared<Offer> offer, bool interactable) {
    m_offer = std::move(offer);
    const Ptr<const OfferUIRow> ui = m_offer->UIData;
    m_textTitle->SetTextID(m_offer->Name);
    m_textDescription->SetTextID(ui ? ui->Description : "");
    const bool additional = ui && !ui->UpgradeText.empty();
    m_textAdditional->Owner().SetActive(additional);
    if (additional) {
        m_textAdditional->SetTextID(ui->UpgradeText);
    }
    m_valueLabel->Owner().SetActive(ui && ui->Value);
    if (ui && ui->Value) {
        m_valueLabel->Prepare(*ui->Value);
    }
    m_offerIcon->Owner().SetActive(ui && ui->Icon);
    SpriteUtils::Show(*m_offerIcon, ui ? ui->Icon : nullptr);
    // Taken once, before the first SetSprite below. Reading it on a later call could pick up an
    // illustration: after offer A with one, offer B without one would keep A's picture.
    if (!m_plainBg) {
        m_plainBg = m_bg->GetSprite();
    }
    m_bg->SetSprite(ui && ui->Illustration ? ui->Illustration : *m_plainBg);
    // A known store product wins over a price in items. An offer with neither gets a default
    // Price.
    if (const auto product = ProductOf(*m_offer)) {
        m_price->Prepare(*product);
    } else {
        m_price->Prepare(m_offer->Price ? Price(m_offer->Price) : Price());
    }
    const Shared<Event> event = EventOf(*m_offer);
    m_timer->Owner().SetActive(static_cast<bool>(event));
    if (event) {
        m_timer->Prepare(event->EndTime, Zarn::UIUtils::TimeFormat::DoubleStamp);
    }
    const Ptr<const OfferRow> row = GameData::Offers.Find(m_offer->TypeID);
    const bool inGuild = Guilds::Instance && Guilds::Instance->Guild();
    // The guild reward is passed on only for a player in a guild and an offer whose row is known;
    // otherwise the layout gets null.
    m_itemLabelLayout->Prepare(m_offer->Items, inGuild && row ? row->GuildReward : nullptr);
    m_canvasGroup->SetBlocksRaycasts(interactable);
    // Comes last and fills what can change while the offer is on show: whether it is available and
    // how many purchases are left. It also turns the view's input on.
    Refresh(m_offer);
}

void OfferUpsellUISingle::Refresh(const Shared<Offer>& offer) {
    // Ends the lock that Purchase set: UpsellView calls Refresh when its offer is updated but not
    // yet used up.
    SetViewInput(true);
    // Only offers with an IAPID wait for the store to be initialized. Those paid in items count as
    // available here.
    const bool available =
        !offer->IAPID || (StorePurchases::Instance && StorePurchases::Instance->IsPurchasingInitialized());
    m_contentAvailable->SetActive(available);
    m_contentUnavailable->SetActive(!available);
    m_textPurchaseCount->Owner().SetActive(offer->PurchaseLimit.has_value());
    if (offer->PurchaseLimit) {
        // What is left comes first, then the limit: with a limit of 3 and 1 purchase made, the
        // arguments are 2 and 3.
        m_textPurchaseCount->SetArguments(*offer->PurchaseLimit - offer->PurchasedCount, *offer->PurchaseLimit);
    }
}

void OfferUpsellUISingle::Purchase() {
    if (!m_offer) {
        return;
    }
    // Has to come before the purchase. If an answer arrived during the call, turning input off
    // afterwards would leave the view locked.
    SetViewInput(false);
    Offers::Instance->Purchase(m_offer);
}

void OfferUpsellUISingle::SetViewInput(bool enabled) {
    if (Zarn::View* view = ViewAbove(*this)) {
        view->HandleInput(enabled);
    }
}

void OfferUpsellUISingle::OnEnable() {
    Observe(Offers::OnUpdate, &OfferUpsellUISingle::OnOfferUpdate);
    // The store may become ready after Prepare, and this switches the unavailable content over to
    // the available one. The component can be enabled before it has an offer, hence the check.
    Observe(StorePurchases::OnInit, [this] {
        if (m_offer) {
            Refresh(m_offer);
        }
    });
    Observe(StorePurchases::OnProgress, &OfferUpsellUISingle::OnStoreProgress);
}

void OfferUpsellUISingle::OnOfferUpdate(const Shared<Offer>& offer) {
    if (offer == m_offer) {
        m_itemLabelLayout->EmitRewards();
    }
}

void OfferUpsellUISingle::OnStoreProgress(Ptr<const Zarn::IAPRow> product, StorePurchases::State,
                                          std::optional<StorePurchases::FailureReason> error) {
    // Progress without an error is ignored, as are errors for other products. An offer without an
    // IAPID matches no product.
    if (error && product && m_offer && m_offer->IAPID == product->ID) {
        SetViewInput(true);
    }
}

void OfferUpsellLabel::Prepare(Shared<Offer> offer) {
    m_offer = std::move(offer);
    m_textName->SetTextID(m_offer->Name);
    SpriteUtils::Show(*m_icon, m_offer->UIData ? m_offer->UIData->Icon : nullptr);
    const Shared<Event> event = EventOf(*m_offer);
    m_countdownTimer->Owner().SetActive(static_cast<bool>(event));
    if (event) {
        m_countdownTimer->Prepare(event->EndTime, Zarn::UIUtils::TimeFormat::DoubleStamp);
    }
    const auto path = m_offer->NotificationPath();
    // An offer without a path sets an empty list, so a label that is prepared again does not keep
    // the badge of its earlier offer.
    m_notification->SetPath(path ? std::vector{*path} : std::vector<std::string>{});
}

void OfferUpsellLabel::OnClick() {
    if (!m_offer) {
        return;
    }
    Zarn::View::Open<UpsellView>(m_offer, true);
}

void OfferUpsellLabels::AddUpdateListeners() {
    Observe(Offers::OnAdd, &OfferUpsellLabels::OnAdd);
    Observe(Offers::OnUpdate, &OfferUpsellLabels::OnUpdateOrAdd);
    Observe(Offers::OnRemove, &OfferUpsellLabels::OnRemove);
}

bool OfferUpsellLabels::AddFilter(const Shared<Offer>& offer) const {
    return UpdateFilter(offer) && offer->ShouldShow();
}

// Looks only at the row's data, while AddFilter also asks ShouldShow. An offer can thus pass here
// and still lose its label through RemoveOnUpdateFilter, which is the opposite of AddFilter.
bool OfferUpsellLabels::UpdateFilter(const Shared<Offer>& offer) const {
    return offer->UIData && offer->UIData->UpsellLabelPrefab;
}

std::vector<Shared<Offer>> OfferUpsellLabels::GetStates() const {
    return Offers::Instance->State().All();
}

// Looks the offer up by OfferID, so another object with the same ID counts as present.
bool OfferUpsellLabels::StateContainsKey(const Shared<Offer>& offer) const {
    return static_cast<bool>(Offers::Instance->Get(offer->OfferID));
}

void OfferUpsellLabels::PrepareLabel(OfferUpsellLabel& label, const Shared<Offer>& offer) {
    label.Prepare(offer);
}

// Copies the live labels out of m_labels, since a keyed container cannot be sorted in place, and
// then writes the sorted order to the sibling indices. Labels with the same end time keep the
// order they had in m_labels.
void OfferUpsellLabels::OnLabelsChanged() {
    std::vector<Ref<OfferUpsellLabel>> labels;
    for (const auto& [offer, label] : m_labels) {
        if (label) {
            labels.push_back(label);
        }
    }
    const auto endOf = [](const Ref<OfferUpsellLabel>& label) {
        const Shared<Event> event = EventOf(*label->GetOffer());
        return event ? event->EndTime : DateTime();
    };
    std::ranges::stable_sort(labels, {}, endOf);
    for (size_t index = 0; index < labels.size(); ++index) {
        labels[index]->Owner().SetSiblingIndex(static_cast<int>(index));
    }
    if (m_scrollRect) {
        // Scrolling starts with the fifth label: four leave it off, five turn it on.
        m_scrollRect->SetEnabled(labels.size() > 4);
    }
}
