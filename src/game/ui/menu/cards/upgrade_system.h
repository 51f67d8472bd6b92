#pragma once

#include "zarn/core/singleton_behaviour.h"

struct InventoryItem;

// Shows the level-up screen at every change of a stack's level, wherever the upgrade was started.
class UpgradeSystem : public SingletonBehaviour<UpgradeSystem> {
private:
    void OnEnable() override;

    void OnUpdateLevel(const Shared<InventoryItem>& item, std::optional<int> oldLevel);
};
