#pragma once

#include "zarn/net/services/store_purchases.h"

// Explains a store purchase that has failed.
class PurchaseDialogs : public Component {
protected:
    void OnEnable() override;

private:
    void OnProgress(Ptr<const Zarn::IAPRow> product, Zarn::StorePurchases::State state,
                    std::optional<Zarn::StorePurchases::FailureReason> error);
};
