#pragma once

#include <boost/describe/enum.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The device's store, simulated: a purchase costs nothing and goes through at once. As in a real store, it stays open
// until it is confirmed, and an open one is delivered again at every start.
class AppStore {
public:
    enum class Kind { Fake, AppleAppStore, GooglePlay };
    enum class ProcessingResult { Complete, Pending };
    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };
    BOOST_DESCRIBE_NESTED_ENUM(FailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                               SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

    // A consumable product, by its identifiers in the game's catalogue and in the store.
    struct Product {
        std::string ID;
        std::string StoreID;
    };

    struct LocalizedPrice {
        std::string Text;
        double Amount = 0;
        std::string CurrencyCode;
    };

    struct Transaction {
        std::string ID;
        std::string ProductID;
        // A JSON object with the members "Store", "TransactionID" and "Payload".
        std::string Receipt;
    };

    struct Failure {
        std::string ProductID;
        std::string StoreID;
        FailureReason Reason = FailureReason::Unknown;
        std::string Message;
    };

    // Called on the main thread, possibly before the request returns.
    class Listener {
    public:
        virtual void OnInitialized(AppStore& controller) = 0;
        virtual void OnInitializeFailed(const std::string& error, const std::string& message) = 0;
        virtual ProcessingResult ProcessPurchase(const Transaction& transaction) = 0;
        virtual void OnPurchaseFailed(const Failure& failure) = 0;

    protected:
        ~Listener() = default;
    };

    // How the simulation answers.
    Kind m_kind = Kind::Fake;
    std::map<std::string, LocalizedPrice> m_prices;
    std::optional<std::string> m_initializeError;
    std::optional<FailureReason> m_purchaseError;

    // The listener is kept until it is removed.
    void Initialize(Listener& listener, std::vector<Product> products);
    void RemoveListener(const Listener& listener);

    const Product* FindProduct(const std::string& productID) const;
    const LocalizedPrice* FindPrice(const std::string& productID) const;

    void InitiatePurchase(const std::string& productID);
    void ConfirmPendingPurchase(const std::string& transactionID);
    const std::vector<Transaction>& OpenTransactions() const { return m_open; }

private:
    std::optional<FailureReason> Refusal(const std::string& productID) const;
    Transaction MakeTransaction(const std::string& id, const std::string& productID) const;
    void Deliver(Transaction transaction);
    void Load();
    void Save() const;

    Listener* m_listener = nullptr;
    std::vector<Product> m_products;
    std::vector<Transaction> m_open;
};
