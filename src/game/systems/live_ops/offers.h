#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_system.h"
#include "protocol/offers.h"

// Something that the shop sells to this player, for items or for real money.
struct Offer {
    // A placement or a row that the game data lacks leaves the category or the UI row empty.
    explicit Offer(const Protocol::Offer& message);

    // Never true of an offer whose row is unknown.
    bool ShouldShow() const;
    // Absent when the row is unknown or the event is gone.
    std::optional<std::string> NotificationPath() const;
    bool Seen() const { return HasFlag(Flags, Protocol::OfferFlags::Seen); }
    void SetSeen();

    int64_t OfferID;
    int TypeID;
    int PlacementID;
    std::optional<int64_t> EventID;
    int PurchasedCount;
    Protocol::OfferFlags Flags;
    Shared<Protocol::ItemCountPair> Price;
    std::optional<int> IAPID;
    std::vector<Protocol::ItemCountPair> Items;
    std::optional<int> PurchaseLimit;
    Ptr<const OfferCategoryRow> CategoryData;
    // These two are empty when the game data lacks the type.
    Ptr<const OfferUIRow> UIData;
    std::string Name;
};

// The offers that the server makes to the player, and the hand-over of real-money ones to the store.
class Offers : public RecordSystem<Offers, Offer> {
public:
    using OfferDelegate = RecordDelegate;

    using RecordSystem::Get;

    // Only asks the server. The caller predicts a price in items.
    void Purchase(const Shared<Offer>& offer);
    void SetAllSeen();

private:
    void AddListeners() override;
    void RemoveListeners() override;

    void OnOffersHandler(const Protocol::Offers& message);
    void OnOfferHandler(const Protocol::Offer& message);
    void OnOfferStateChangedHandler(const Protocol::OfferStateChanged& message);
    void OnRemoveOfferHandler(const Protocol::RemoveOffer& message);
    void OnProceedWithIAPHandler(const Protocol::ProceedWithIAP& message);
};
