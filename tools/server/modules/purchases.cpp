/*
 * Redeems purchases from the simulated store and answers each request with a status. Redeem checks
 * the receipt, then whether the transaction was used before, and then looks for an offer that
 * sells the product. The player's list of transactions is what keeps a purchase from being paid
 * out twice.
 */
#include "server/modules/modules.h"

#include "game/data/rows/shop_rows.h"
#include "server/rules/belongings.h"
#include "zarn/data/framework_rows.h"
#include "zarn/protocol/purchases.h"

#include <nlohmann/json.hpp>

namespace Server {
namespace {

using namespace Zarn::Protocol;
using Status = PurchaseProductResponse::PurchaseStatus;

// A product is worth the reward of the first offer that sells it. Only the simulated store's receipts can be read.
Status Redeem(Session& session, const PurchaseProduct& purchase) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // is_object test. That test must come before the lookups by key, which throw on other types
    // such as arrays. The receipt is not const because a lookup of a missing key then yields null,
    // which matches no ID.
    auto receipt = nlohmann::json::parse(purchase.Payload.value_or(""), nullptr, false);
    if (purchase.Store != PurchaseProduct::StoreType::Fake || !purchase.TransactionID || !receipt.is_object() ||
        receipt["transactionId"] != *purchase.TransactionID) {
        return Status::Invalid;
    }
    std::vector<std::string>& redeemed = session.GetPlayer().Transactions;
    if (std::ranges::count(redeemed, *purchase.TransactionID) > 0) {
        return Status::Duplicate;
    }
    for (const Ptr<const OfferRow> offer : session.Tables().Offers) {
        if (offer->IAP && receipt["productId"] == offer->IAP->IDText) {
            // Recorded only once an offer is found, so a transaction whose product is unknown can
            // be sent again later.
            redeemed.push_back(*purchase.TransactionID);
            for (const BundleReward& reward : offer->Reward) {
                Belongings(session).Give(reward);
            }
            return Status::Success;
        }
    }
    return Status::ProductNotFound;
}

void OnPurchaseProduct(Session& session, const PurchaseProduct& purchase) {
    session.Send(PurchaseProductResponse{.TransactionID = purchase.TransactionID, .Status = Redeem(session, purchase)});
}

} // namespace

void RegisterPurchases(Handlers& handlers) {
    handlers.On(&OnPurchaseProduct);
}

} // namespace Server
