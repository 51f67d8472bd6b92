/*
 * Hands the templates for missing funds, action points, card upgrades and reward lists to one view
 * manager.
 */
#include "content/items/items.h"

#include "game/ui/menu/cards/item_upgrade_view.h"
#include "zarn/ui/view_manager.h"

void AddItemViews(Zarn::ViewManager& layer) {
    layer.Register(InsufficientFundsViewTemplate);
    layer.Register(ActionPointViewTemplate);
    layer.Register(ItemUpgradeViewTemplate);
    layer.Register(RewardListViewTemplate);
}
