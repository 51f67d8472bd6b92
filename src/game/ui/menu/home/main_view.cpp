#include "game/ui/menu/home/main_view.h"

#include "game/data/rows/item_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/battles/battle_log.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/offers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/events/quests.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "game/ui/menu/shop/purchase_views.h"
#include "zarn/core/host/app_rating.h"
#include "zarn/ui/view_manager.h"

void MainView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &MainView::OnBecameTopmost);
    Observe(Inventory::OnAdd, &MainView::OnInventoryAdd);
}

// A lootbox opens as soon as it arrives, whatever is on top.
void MainView::OnInventoryAdd(const Shared<InventoryItem>& item) {
    if (InventoryContextRow::LootBox && item->Context == InventoryContextRow::LootBox->ID) {
        LootboxOpenView::Open(item);
    }
}

void MainView::OnBecameTopmost() {
    View::OnBecameTopmost();
    if (Owner().IsActiveInHierarchy()) {
        m_snappingScroller->OnActive();
        StartRoutine(PopupSequence());
    }
}

Routine MainView::PopupSequence() {
    co_await EndOfFrame();
    OnEnter.Raise();
    if (TutorialManager::InTutorial()) {
        co_return;
    }
    // The defences since the player last looked.
    if (BattleLog::Instance->UnseenCount() > 0 && !Ptr(Zarn::ViewManager::GetByName("Views"))->Has<RecapView>()) {
        Create<RecapView>().Show();
        co_return;
    }
    // A finished quest that asks to be claimed from a popup.
    if (const auto quest = QuestCompletedView::Pending()) {
        auto& view = Create<QuestCompletedView>();
        view.Prepare(quest);
        view.Show();
        co_return;
    }
    // One popup at a time: the defence recap and a completed quest come before these.
    if (LootboxOpenView::TryOpenAll()) {
        co_return;
    }
    // An offer whose row is unknown has nothing to show.
    const Shared<Offer> upsell = Offers::Instance->State().FindFirst(
        [](const Offer& offer) { return !offer.Seen() && offer.UIData && offer.UIData->Upsell; });
    if (upsell) {
        auto& view = Create<UpsellView>();
        view.Prepare(upsell, true);
        view.Show();
        co_return;
    }
    Zarn::AppRating::Instance->ShowIfRequested();
}
