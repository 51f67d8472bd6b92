#pragma once

// The builders and templates of everything that shows an item, a card or a price.

#include "content/items/cards.h"
#include "content/items/item_labels.h"
#include "content/items/item_particles.h"
#include "content/items/prices.h"
#include "content/items/reward_lists.h"

namespace Zarn {
class ViewManager;
}

// Registers the views that these widgets open.
void AddItemViews(Zarn::ViewManager& layer);
