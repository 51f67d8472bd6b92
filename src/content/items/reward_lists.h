#pragma once

#include "content/items/tiles.h"
#include "game/ui/menu/rewards/reward_list.h"
#include "game/ui/menu/rewards/reward_list_view.h"

extern const Template<RewardListView> RewardListViewTemplate;

namespace Kit {

// A TileRow whose labels show their counts, but no names.
RewardList& Rewards(Node parent, std::string name, float tileWidth = Metrics::TileWidth);
RewardsListButton& RewardsButton(Node parent, std::string name, float size = 112);

} // namespace Kit
