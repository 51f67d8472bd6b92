/*
 * Runs purchases through the store and has the server check them. InitAsync gives the store a
 * catalogue made from the IAPRow data, and Purchase starts a transaction by IDText. The store
 * answers through ProcessPurchase, which sends the receipt and keeps the transaction in
 * m_pendingPurchases, or through OnPurchaseFailed. The server's response then decides whether the
 * transaction is confirmed with the store. OnProgress tells listeners of the stages, ending with
 * Completed and an error if there was one.
 */
#include "zarn/net/services/store_purchases.h"

#include "base/enum.h"
#include "base/log.h"
#include "engine/render/text/font.h"
#include "platform/services/phone.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "zarn/data/data_loader.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/connection.h"
#include "zarn/net/services/gaming_services.h"
#include "zarn/protocol/purchases.h"

#include <nlohmann/json.hpp>

namespace Zarn {
namespace {

using Json = nlohmann::json;
using FailureReason = StorePurchases::FailureReason;
using PurchaseStatus = Protocol::PurchaseProductResponse::PurchaseStatus;
using StoreType = Protocol::PurchaseProduct::StoreType;

// What the server's answer means for a transaction.
struct Verdict {
    // When true, the transaction is confirmed with the store and forgotten; otherwise it stays
    // pending.
    bool Finished;
    // Empty when the purchase succeeded.
    std::optional<FailureReason> Error;
};

// The two fields vary separately. Invalid and Cancelled fail the purchase but still close the
// transaction, while ProductNotFound, Pending and unlisted statuses report an error and leave it
// open for a later response. Duplicate counts as success.
Verdict VerdictOf(PurchaseStatus status) {
    switch (status) {
    case PurchaseStatus::Success:
    case PurchaseStatus::Duplicate: return {true, std::nullopt};
    case PurchaseStatus::Invalid: return {true, FailureReason::SignatureInvalid};
    case PurchaseStatus::Cancelled: return {true, FailureReason::UserCancelled};
    case PurchaseStatus::ProductNotFound: return {false, FailureReason::ProductUnavailable};
    case PurchaseStatus::Pending: return {false, FailureReason::Pending};
    default: return {false, FailureReason::Unknown};
    }
}

const std::string& GetStoreProductID(const IAPRow& product, AppStore::Kind store) {
    switch (store) {
    case AppStore::Kind::GooglePlay: return product.GooglePlayID;
    case AppStore::Kind::AppleAppStore: return product.AppStoreID;
    default: return product.IDText;
    }
}

// The match is exact, including case. A receipt without a "Store" member ends in the exception, so
// nothing is sent for it.
StoreType ParseStoreType(const std::string& name) {
    if (name == "fake") {
        return StoreType::Fake;
    }
    if (name == "AppleAppStore") {
        return StoreType::AppleAppStore;
    }
    if (name == "GooglePlay") {
        return StoreType::GooglePlay;
    }
    throw std::runtime_error("Unsupported store: " + name);
}

void SendReceipt(const AppStore::Transaction& transaction) {
    const Json receipt = Json::parse(transaction.Receipt);
    const StoreType store = ParseStoreType(receipt.value("Store", ""));
    std::string payload = receipt.value("Payload", "");
    // dump() adds the quotes and escapes each ID: product "gems" with transaction "7" gives
    // {"productId":"gems", "transactionId":"7"}.
    if (store == StoreType::Fake) {
        // A simulated receipt proves nothing, so the server is told outright what was bought.
        payload = fmt::format(R"({{"productId":{}, "transactionId":{}}})", Json(transaction.ProductID).dump(),
                              Json(transaction.ID).dump());
    }
    Connection::Send(Protocol::PurchaseProduct{.Payload = payload, .Store = store, .TransactionID = transaction.ID});
}

// Without a font, any text counts as drawable. With one, a single uncovered character rejects the
// whole text.
bool CanDraw(const Font* font, std::string_view text) {
    return !font || std::ranges::all_of(Unicode::Decode(text), [&](char32_t code) { return font->Covers(code); });
}

} // namespace

const char* StorePurchases::ToString(FailureReason reason) {
    switch (reason) {
    case FailureReason::PurchasingUnavailable: return "MI_PURCHASE_FAIL_UNAVAILABLE";
    case FailureReason::ExistingPurchasePending: return "MI_PURCHASE_FAIL_EXISTING_PURCHASE";
    case FailureReason::ProductUnavailable: return "MI_PURCHASE_FAIL_PRODUCT_UNAVAILABLE";
    case FailureReason::SignatureInvalid: return "MI_PURCHASE_FAIL_INVALID_SIGNATURE";
    case FailureReason::UserCancelled: return "MI_PURCHASE_FAIL_CANCELLED";
    case FailureReason::PaymentDeclined: return "MI_PURCHASE_FAIL_PAYMENT_DECLINED";
    case FailureReason::DuplicateTransaction: return "MI_PURCHASE_FAIL_DUPLICATE_TRANSACTION";
    case FailureReason::Pending: return "MI_PURCHASE_FAIL_PENDING_PAYMENT";
    default: return "MI_PURCHASE_FAIL_UNKNOWN";
    }
}

void StorePurchases::Purchase(Ptr<const IAPRow> product) {
    if (!product) {
        return;
    }
    // The two refusals below raise Completed without a Processing before it, so listeners must not
    // rely on seeing both.
    if (!m_controller) {
        Log::Warning("Trying to purchase product {} with uninitialized Purchases", product->IDText);
        OnProgress.Raise(product, State::Completed, FailureReason::PurchasingUnavailable);
    } else if (!m_controller->FindProduct(product->IDText)) {
        Log::Error("Product unavailable: {}", product->IDText);
        OnProgress.Raise(product, State::Completed, FailureReason::ProductUnavailable);
    } else {
        // Raised before the store is called, so Processing comes first even if the store answers
        // during the call.
        OnProgress.Raise(product, State::Processing, std::nullopt);
        m_controller->InitiatePurchase(product->IDText);
    }
}

std::string StorePurchases::GetLocalizedPrice(const IAPRow& product, const Font* font) const {
    // The fake store's prices are passed over in favour of the row's own Price.
    const bool storeHasPrices = m_controller && m_store != AppStore::Kind::Fake;
    if (const AppStore::LocalizedPrice* price = storeHasPrices ? m_controller->FindPrice(product.IDText) : nullptr) {
        // If the font lacks part of the store's text, such as its currency sign, the price is
        // rebuilt from the amount and the code: 4.99 and "EUR" give "4.99EUR".
        return CanDraw(font, price->Text) ? price->Text
                                          : Formatting::Format("{0:F2}{1}", price->Amount, price->CurrencyCode);
    }
    // A Price of 5 reads "$5", or "5 USD" when the font has no dollar sign.
    return Formatting::Format(CanDraw(font, "$") ? "${0}" : "{0} USD", product.Price);
}

void StorePurchases::DeclareInitRules(InitRules& rules) const {
    rules.After<InitGamingServices, Connection>();
}

Task<> StorePurchases::InitAsync(CancellationToken) {
    AppStore& store = Phone::Services().Store;
    m_store = store.m_kind;
    if (!DataLoader::Has<IAPRow>()) {
        throw std::runtime_error("Failed to initialize StorePurchases because GameData is missing IAPRow[]");
    }
    m_products = DataLoader::Get<IAPRow>();
    std::vector<AppStore::Product> catalogue;
    for (const Ptr<const IAPRow> row : m_products) {
        // Each entry pairs IDText with the store's own ID, so the other methods here can look
        // products up by IDText whichever store is in use.
        catalogue.push_back({row->IDText, GetStoreProductID(*row, m_store)});
    }
    store.Initialize(*this, std::move(catalogue));
    co_return;
}

void StorePurchases::OnEnable() {
    Connection::Listen(this, &StorePurchases::OnPurchaseProductResponseHandler);
}

void StorePurchases::OnDisable() {
    Connection::RemoveListeners(this);
}

void StorePurchases::OnDestroy() {
    InitializableSingletonBehaviour::OnDestroy();
    // Initialize gave the store a reference to this object, which must be withdrawn before the
    // object is gone.
    Phone::Services().Store.RemoveListener(*this);
}

void StorePurchases::OnInitializeFailed(const std::string& error, const std::string& message) {
    Log::Warning("The store failed to initialize: {}: {}", error, message);
}

AppStore::ProcessingResult StorePurchases::ProcessPurchase(const AppStore::Transaction& transaction) {
    Log::Info("ProcessPurchase: Product={}", transaction.ProductID);
    const Ptr<const IAPRow> row = FindRow(transaction.ProductID);
    if (!row) {
        // Listeners have to cope with a null product, here and in OnPurchaseFailed, where FindRow
        // may also find nothing.
        OnProgress.Raise(nullptr, State::Completed, FailureReason::ProductUnavailable);
        return AppStore::ProcessingResult::Complete;
    }
    // Recorded before the receipt is sent, so the response handler can find the row by transaction
    // ID. A transaction that is delivered again replaces its own entry.
    m_pendingPurchases[transaction.ID] = row;
    Log::Guard([&] {
        // This throws for a receipt that does not parse or names an unsupported store, and
        // Validating is then not raised.
        SendReceipt(transaction);
        OnProgress.Raise(row, State::Validating, std::nullopt);
    });
    // Pending leaves the transaction open with the store until the response handler confirms it.
    return AppStore::ProcessingResult::Pending;
}

void StorePurchases::OnPurchaseFailed(const AppStore::Failure& failure) {
    Log::Info("OnPurchaseFailed: Product={} ProductId={} Reason={} Message={}", failure.ProductID, failure.StoreID,
              EnumName(failure.Reason), failure.Message);
    // The cast carries over the bare number, so the store's failure reasons and FailureReason must
    // keep matching values.
    OnProgress.Raise(FindRow(failure.ProductID), State::Completed, static_cast<FailureReason>(failure.Reason));
}

void StorePurchases::OnPurchaseProductResponseHandler(const Protocol::PurchaseProductResponse& response) {
    const auto pending = m_pendingPurchases.find(response.TransactionID.value_or(""));
    // A response for a transaction that is not pending is ignored, such as a second answer after
    // the first one closed it.
    if (pending == m_pendingPurchases.end()) {
        return;
    }
    // Copied out because the erase below invalidates `pending`, while the row is still needed for
    // the log and the event. For the same reason the confirmation, which reads the key, precedes
    // the erase.
    const Ptr<const IAPRow> row = pending->second;
    const Verdict verdict = VerdictOf(response.Status);
    if (verdict.Finished) {
        m_controller->ConfirmPendingPurchase(pending->first);
        m_pendingPurchases.erase(pending);
    }
    if (verdict.Error) {
        Log::Info("Purchase failed: Product={} Reason={}", row->IDText, EnumName(response.Status));
    } else {
        Log::Info("Purchase succeeded: Product={}", row->IDText);
    }
    // Completed is raised even when the transaction stays open, so a listener can hear it again
    // for the same purchase once a later response arrives.
    OnProgress.Raise(row, State::Completed, verdict.Error);
}

Ptr<const IAPRow> StorePurchases::FindRow(const std::string& productID) const {
    const auto found = std::ranges::find(m_products, productID, &IAPRow::IDText);
    return found == m_products.end() ? nullptr : *found;
}

} // namespace Zarn
