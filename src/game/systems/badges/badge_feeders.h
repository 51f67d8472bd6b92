#pragma once

#include "engine/scene/component.h"

struct InventoryItem;

// The feeders derive badges from the state systems: all of them when a join ends, and then change by change.
// A record whose row is unknown, or whose event is gone, has no path and gets none.

// Counts the level rewards that wait to be claimed.
class AccountBadges : public Component {
    void OnEnable() override;
    void Refresh();
};

// Marks the campaigns that are open but not begun, and ranked play until it has been tried.
class CampaignBadges : public Component {
    void OnEnable() override;
    void Refresh();
    void RefreshCampaigns();
    void OnItemChange(const Shared<InventoryItem>& item);
};

// Marks the running events that the player may enter and has not seen.
class EventBadges : public Component {
    void OnEnable() override;
    void Refresh();
    void OnPlayerLevelChanged();
};

// Marks new stacks, and counts the upgrades that each could have.
class InventoryBadges : public Component {
    void OnEnable() override;
    void Refresh();
    void OnMove(const Shared<InventoryItem>& item, int oldContext, int oldIndex);
    void OnUpdateCount(const Shared<InventoryItem>& item, std::optional<int> oldCount);
};

// Marks the offers that the player has not seen.
class OfferBadges : public Component {
    void OnEnable() override;
    void Refresh();
};

// Marks the quests that are new or ready to be claimed.
class QuestBadges : public Component {
    void OnEnable() override;
    void Refresh();
};
