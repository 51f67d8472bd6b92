#pragma once

#include "platform/services/app_store.h"
#include "zarn/core/singleton_behaviour.h"

class Font;

namespace Zarn {

struct IAPRow;

namespace Protocol {
struct PurchaseProductResponse;
} // namespace Protocol

// Real-money purchases. The store's receipt goes to the server, and the store's transaction stays open until the
// server has answered, so a purchase that is cut off comes back at the next start.
class StorePurchases : public InitializableSingletonBehaviour<StorePurchases>, private AppStore::Listener {
public:
    enum class State {
        // On the store's screen.
        Processing,
        // Waiting for the server.
        Validating,
        Completed,
    };

    // All but the last have the values of the store's own reasons.
    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
        Pending,
    };

    // The product is empty when the store reports one that the game does not know.
    static inline Signal<Ptr<const IAPRow>, State, std::optional<FailureReason>> OnProgress;
    // The start-up step is over, which does not promise that the store is ready.
    static inline Signal<> OnInit;

    // The localization identifier that explains the failure.
    static const char* ToString(FailureReason reason);

    bool IsPurchasingInitialized() const { return m_controller != nullptr; }
    void Purchase(Ptr<const IAPRow> product);
    // Spells the currency out when `font` is given and lacks its sign.
    std::string GetLocalizedPrice(const IAPRow& product, const Font* font = nullptr) const;

private:
    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
    void OnInitCompleted() override { OnInit.Raise(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Labels that asked before the store was ready look again now.
    void OnInitialized(AppStore& controller) override {
        m_controller = &controller;
        OnInit.Raise();
    }
    void OnInitializeFailed(const std::string& error, const std::string& message) override;
    AppStore::ProcessingResult ProcessPurchase(const AppStore::Transaction& transaction) override;
    void OnPurchaseFailed(const AppStore::Failure& failure) override;

    void OnPurchaseProductResponseHandler(const Protocol::PurchaseProductResponse& response);
    Ptr<const IAPRow> FindRow(const std::string& productID) const;

    AppStore* m_controller = nullptr;
    AppStore::Kind m_store = AppStore::Kind::Fake;
    std::vector<Ptr<const IAPRow>> m_products;
    // By transaction: sent to the server and not finished yet.
    std::map<std::string, Ptr<const IAPRow>> m_pendingPurchases;
};

} // namespace Zarn
