/*
 * Holds the two sides of a purchase: the receipt and the answer, both with an optional
 * TransactionID.
 */
#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// A store receipt, sent for validation.
struct PurchaseProduct {
    enum class StoreType { Fake, AppleAppStore, GooglePlay };
    BOOST_DESCRIBE_NESTED_ENUM(StoreType, Fake, AppleAppStore, GooglePlay)

    static const MessageSchema Schema;
    std::optional<std::string> Payload;
    // Fake has the value 0, so it is what a body without this field decodes to.
    StoreType Store{};
    std::optional<std::string> TransactionID;
};

struct PurchaseProductResponse {
    enum class PurchaseStatus { Success, Duplicate, Error, Invalid, ProductNotFound, Pending, Cancelled };
    BOOST_DESCRIBE_NESTED_ENUM(PurchaseStatus, Success, Duplicate, Error, Invalid, ProductNotFound, Pending, Cancelled)

    static const MessageSchema Schema;
    std::optional<std::string> TransactionID;
    // Starts as Success, the enumerator with value 0.
    PurchaseStatus Status{};
};

} // namespace Zarn::Protocol
