#include "content/items/items.h"

#include "game/ui/menu/cards/item_upgrade_view.h"

void AddItemViews(Object& views) {
    InsufficientFundsViewTemplate.Instantiate(views);
    ActionPointViewTemplate.Instantiate(views);
    ItemUpgradeViewTemplate.Instantiate(views);
    RewardListViewTemplate.Instantiate(views);
}
