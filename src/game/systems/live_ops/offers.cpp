/*
 * Holds the offers made to the player and passes purchases between the server and the store.
 * Purchase sends a request and changes nothing locally; counts change when the server reports
 * them. A real-money purchase starts in the store when the server says to proceed, and a failure
 * reported by the store goes back to the server as a cancellation. Seen marks are set locally
 * first and then sent.
 */
#include "game/systems/live_ops/offers.h"

#include "game/data/game_data.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/live_ops/events.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/store_purchases.h"

using Zarn::StorePurchases;

namespace {

// The server holds a real-money purchase pending until it is paid or cancelled.
void CancelFailedPurchase(Ptr<const Zarn::IAPRow> product, StorePurchases::State state,
                          std::optional<StorePurchases::FailureReason> error) {
    // A purchase that ends without an error, or is still under way, sends nothing, and neither
    // does progress without a product, as there would be no identifier to cancel.
    if (product && state == StorePurchases::State::Completed && error) {
        Zarn::Connection::Send(Protocol::CancelPendingPurchase{.IAPID = product->ID});
    }
}

} // namespace

Offer::Offer(const Protocol::Offer& message)
    : OfferID(message.OfferID), TypeID(message.OfferTypeID), PlacementID(message.PlacementID), EventID(message.EventID),
      PurchasedCount(message.PurchasedCount), Flags(message.Flags), Price(message.Price), IAPID(message.IAPID),
      Items(message.Items), PurchaseLimit(message.PurchaseLimit) {
    if (const auto placement = GameData::OfferPlacements.Find(message.PlacementID)) {
        CategoryData = placement->Category;
    }
    if (const auto row = GameData::Offers.Find(TypeID)) {
        UIData = row->UI;
        Name = row->Name;
    }
}

bool Offer::ShouldShow() const {
    // With a limit of 3, an offer bought twice shows and one bought three times does not, unless
    // its row keeps consumed offers on show. Without a limit the count does not matter.
    return UIData && (UIData->ShowConsumed || !PurchaseLimit || PurchasedCount < *PurchaseLimit);
}

std::optional<std::string> Offer::NotificationPath() const {
    return UIData ? Events::ContentPath(EventID, UIData->NotificationPath, "offer", OfferID) : std::nullopt;
}

void Offer::SetSeen() {
    if (Seen()) {
        return;
    }
    // Marked before sending, so that repeated calls, such as those from SetAllSeen, send one
    // message per offer.
    Flags |= Protocol::OfferFlags::Seen;
    if (const auto path = NotificationPath()) {
        NotificationBadges::Instance->Remove(*path, NotificationBadgeType::New);
    }
    Zarn::Connection::Send(Protocol::SetOfferSeen{.OfferID = OfferID});
}

void Offers::Purchase(const Shared<Offer>& offer) {
    Zarn::Connection::Send(Protocol::PurchaseOffer{.OfferID = offer->OfferID});
}

// An offer whose row is unknown was never shown, so it is not marked.
void Offers::SetAllSeen() {
    // The copy keeps the loop valid whatever SetSeen sets off through the badges.
    for (const Shared<Offer>& offer : std::vector(m_state.All())) {
        if (offer->UIData) {
            offer->SetSeen();
        }
    }
}

void Offers::AddListeners() {
    Listen(&Offers::OnOffersHandler);
    Listen(&Offers::OnOfferHandler);
    Listen(&Offers::OnOfferStateChangedHandler);
    Listen(&Offers::OnRemoveOfferHandler);
    Listen(&Offers::OnProceedWithIAPHandler);
    // The handler is a free function, so the system's address serves as the key by which
    // RemoveListeners finds this subscription again.
    StorePurchases::OnProgress.Subscribe(this, &CancelFailedPurchase);
}

void Offers::RemoveListeners() {
    StorePurchases::OnProgress.Unsubscribe(this);
}

void Offers::OnOffersHandler(const Protocol::Offers& message) {
    ResetRecords(message.AllOffers, &Protocol::Offer::OfferID);
}

void Offers::OnOfferHandler(const Protocol::Offer& message) {
    // Unlike a quest or an event, an offer sent twice under one identifier throws instead of
    // replacing the first.
    AddRecord(message.OfferID, MakeShared<Offer>(message));
}

void Offers::OnOfferStateChangedHandler(const Protocol::OfferStateChanged& message) {
    UpdateRecord(message.OfferID, [&](Offer& offer) { offer.PurchasedCount = message.PurchasedCount; });
}

void Offers::OnRemoveOfferHandler(const Protocol::RemoveOffer& message) {
    RemoveRecord(message.OfferID);
}

void Offers::OnProceedWithIAPHandler(const Protocol::ProceedWithIAP& message) {
    StorePurchases::Instance->Purchase(Zarn::RowWithID(GameData::IAPs, message.IAPID));
}
