#pragma once

#include "protocol/bundles.h"
#include "zarn/protocol/message.h"

namespace Protocol {

struct OpenLootBox {
    static const Zarn::MessageSchema Schema;
    int64_t ItemID = 0;
    std::vector<OpenLootBoxStepSelection> Selections;
};

struct LootBoxOpenResult {
    static const Zarn::MessageSchema Schema;
    int64_t ItemID = 0;
    Shared<BundleContent> Bundle;
    std::vector<BundleSelectionStep> SelectionSteps;
};

struct HurryLootBox {
    static const Zarn::MessageSchema Schema;
    int64_t ItemID = 0;
};

} // namespace Protocol
