#pragma once

#include "engine/scene/template.h"
#include "zarn/data/table.h"

#include <cstdint>
#include <string>

namespace Zarn {

class SettingsControl;

// One user setting and the control that edits it.
struct SettingsRow {
    enum class ScopeType { Account, Device };

    int ID = 0;
    std::string IDText;
    std::string Group;
    Template<SettingsControl> Control;
    std::string Name;
    ArrayCell<std::string> ValueNames;
    ArrayCell<int> Values;
    std::int64_t DefaultValue = 0;
    ScopeType Scope = ScopeType::Account;
    Ptr<const SettingsRow> ParentToggle;
};

// A real-money product and its identifiers in the two stores.
struct IAPRow {
    int ID = 0;
    std::string IDText;
    float Price = 0;
    std::string AppStoreID;
    std::string GooglePlayID;
};

} // namespace Zarn
