/*
 * Declares the messages that list a player's offers, keep that list current and carry a purchase
 * forward. Offers holds full rows; the messages that change, remove, mark or buy a single offer
 * name it by OfferID, while the two about a real-money purchase use IAPID instead.
 */
#pragma once

#include "protocol/items.h"
#include "zarn/protocol/message.h"

namespace Protocol {

enum class OfferFlags { Seen = 1 };
// A flag added to OfferFlags has to be added to this list as well, or Boost.Describe will not see
// it.
BOOST_DESCRIBE_ENUM(OfferFlags, Seen)
FLAGS_ENUM(OfferFlags)

// Has either a Price or an IAPID. OfferTypeID, not TypeID, names the offer's row.
struct Offer {
    static const Zarn::MessageSchema Schema;
    int64_t OfferID = 0;
    std::optional<int32_t> TypeID;
    int32_t PlacementID = 0;
    std::optional<int64_t> EventID;
    int32_t PurchasedCount = 0;
    OfferFlags Flags{};
    Shared<ItemCountPair> Price;
    std::optional<int32_t> IAPID;
    std::vector<ItemCountPair> Items;
    // An empty value is distinct from a limit of 0.
    std::optional<int32_t> PurchaseLimit;
    int32_t OfferTypeID = 0;
};

struct Offers {
    static const Zarn::MessageSchema Schema;
    std::vector<Offer> AllOffers;
};

struct OfferStateChanged {
    static const Zarn::MessageSchema Schema;
    int64_t OfferID = 0;
    int32_t PurchasedCount = 0;
};

struct RemoveOffer {
    static const Zarn::MessageSchema Schema;
    int64_t OfferID = 0;
};

struct SetOfferSeen {
    static const Zarn::MessageSchema Schema;
    int64_t OfferID = 0;
};

struct PurchaseOffer {
    static const Zarn::MessageSchema Schema;
    int64_t OfferID = 0;
};

// The server's go-ahead for a real-money purchase.
struct ProceedWithIAP {
    static const Zarn::MessageSchema Schema;
    int32_t IAPID = 0;
};

struct CancelPendingPurchase {
    static const Zarn::MessageSchema Schema;
    int32_t IAPID = 0;
};

struct DebugTriggerAllOffers {
    static const Zarn::MessageSchema Schema;
};

} // namespace Protocol
