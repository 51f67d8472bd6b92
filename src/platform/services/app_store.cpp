#include "platform/services/app_store.h"

#include "base/log.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace {

using Json = nlohmann::ordered_json;

// A JSON object from transaction to product.
std::filesystem::path OpenTransactionsFile() {
    return Files::DataFolder() / "store_transactions.json";
}

const char* ReceiptName(AppStore::Kind kind) {
    switch (kind) {
    case AppStore::Kind::AppleAppStore: return "AppleAppStore";
    case AppStore::Kind::GooglePlay: return "GooglePlay";
    default: return "fake";
    }
}

// Not from the game's generators: a seeded run would repeat it, and the server refuses a transaction it has seen.
std::string NewTransactionID() {
    std::random_device device;
    return fmt::format("{:016x}", std::uniform_int_distribution<uint64_t>()(device));
}

} // namespace

void AppStore::Initialize(Listener& listener, std::vector<Product> products) {
    if (m_initializeError) {
        listener.OnInitializeFailed(*m_initializeError, "The simulated store was told to fail");
        return;
    }
    m_listener = &listener;
    m_products = std::move(products);
    Load();
    listener.OnInitialized(*this);
    for (const Transaction& transaction : std::vector(m_open)) {
        Deliver(transaction);
    }
}

void AppStore::RemoveListener(const Listener& listener) {
    if (m_listener == &listener) {
        m_listener = nullptr;
    }
}

const AppStore::Product* AppStore::FindProduct(const std::string& productID) const {
    const auto found = std::ranges::find(m_products, productID, &Product::ID);
    return found == m_products.end() ? nullptr : &*found;
}

const AppStore::LocalizedPrice* AppStore::FindPrice(const std::string& productID) const {
    const auto found = m_prices.find(productID);
    return found == m_prices.end() || !FindProduct(productID) ? nullptr : &found->second;
}

void AppStore::InitiatePurchase(const std::string& productID) {
    if (!m_listener) {
        return;
    }
    if (const std::optional<FailureReason> reason = Refusal(productID)) {
        const Product* product = FindProduct(productID);
        m_listener->OnPurchaseFailed(
            {productID, product ? product->StoreID : productID, *reason, "Refused by the simulated store"});
        return;
    }
    m_open.push_back(MakeTransaction(NewTransactionID(), productID));
    Save();
    Deliver(m_open.back());
}

void AppStore::ConfirmPendingPurchase(const std::string& transactionID) {
    if (const auto found = std::ranges::find(m_open, transactionID, &Transaction::ID); found != m_open.end()) {
        m_open.erase(found);
        Save();
    }
}

std::optional<AppStore::FailureReason> AppStore::Refusal(const std::string& productID) const {
    if (!FindProduct(productID)) {
        return FailureReason::ProductUnavailable;
    }
    if (std::ranges::find(m_open, productID, &Transaction::ProductID) != m_open.end()) {
        return FailureReason::ExistingPurchasePending;
    }
    return m_purchaseError;
}

AppStore::Transaction AppStore::MakeTransaction(const std::string& id, const std::string& productID) const {
    const Json receipt = {{"Store", ReceiptName(m_kind)}, {"TransactionID", id}, {"Payload", "simulated:" + id}};
    return {id, productID, receipt.dump()};
}

void AppStore::Deliver(Transaction transaction) {
    if (m_listener && m_listener->ProcessPurchase(transaction) == ProcessingResult::Complete) {
        ConfirmPendingPurchase(transaction.ID);
    }
}

void AppStore::Load() {
    m_open.clear();
    const Json saved = Json::parse(Files::Read(OpenTransactionsFile()).value_or("{}"), nullptr, false);
    if (!saved.is_object() || !std::ranges::all_of(saved, &Json::is_string)) {
        Log::Warning("{} is damaged; its open purchases are lost", OpenTransactionsFile().string());
        return;
    }
    for (const auto& [id, productID] : saved.items()) {
        m_open.push_back(MakeTransaction(id, productID.get<std::string>()));
    }
}

void AppStore::Save() const {
    Json saved = Json::object();
    for (const Transaction& transaction : m_open) {
        saved[transaction.ID] = transaction.ProductID;
    }
    Log::Guard([&] { Files::Write(OpenTransactionsFile(), saved.dump()); });
}
