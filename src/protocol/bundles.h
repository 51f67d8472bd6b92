#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

// The player's answer to one BundleSelectionStep.
struct OpenLootBoxStepSelection {
    static const Zarn::MessageSchema Schema;
    std::vector<int32_t> SelectionIndices;
};

struct BundleItem {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t Count = 0;
    std::optional<int32_t> GivenCount;
};

// A node of a reward tree: either an item or further nodes.
struct BundleContent {
    static const Zarn::MessageSchema Schema;
    int32_t Slot = 0;
    Shared<Protocol::BundleItem> BundleItem;
    std::vector<BundleContent> BundleContents;
    std::optional<int32_t> Index;
};

// A choice that a loot box offers.
struct BundleSelectionStep {
    static const Zarn::MessageSchema Schema;
    std::vector<BundleContent> Options;
    std::optional<int32_t> SelectCount;
};

struct BundleSelection {
    static const Zarn::MessageSchema Schema;
    int32_t ID = 0;
    std::vector<int32_t> Slots;
};

} // namespace Protocol
