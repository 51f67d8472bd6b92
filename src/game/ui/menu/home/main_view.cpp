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
#include "game/ui/social/guild/guild_info_view.h"
#include "zarn/core/host/app_rating.h"
#include "zarn/ui/view_manager.h"

void MainView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &MainView::OnInstanceJoined);
    Observe(Inventory::OnAdd, &MainView::OnInventoryAdd);
}

// A lootbox opens as soon as it arrives, whatever is on top.
void MainView::OnInventoryAdd(const Shared<InventoryItem>& item) {
    if (InventoryContextRow::LootBox && item->Context == InventoryContextRow::LootBox->ID) {
        LootboxOpenView::Open(item);
    }
}

// A join under another view leaves the popups to the moment the home screen comes up again.
void MainView::OnInstanceJoined() {
    if (IsTopmost()) {
        OnBecameTopmost();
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
    // One popup at a time, in this order.
    if (BattleLog::Instance->UnseenCount() > 0 && !Ptr(Zarn::ViewManager::GetByName("Views"))->Has<RecapView>()) {
        Open<RecapView>();
        co_return;
    }
    if (const auto quest = QuestCompletedView::Pending()) {
        Open<QuestCompletedView>(quest);
        co_return;
    }
    if (LootboxOpenView::TryOpenAll()) {
        co_return;
    }
    // An offer whose row is unknown has nothing to show.
    const Shared<Offer> upsell = Offers::Instance->State().FindFirst(
        [](const Offer& offer) { return !offer.Seen() && offer.UIData && offer.UIData->Upsell; });
    if (upsell) {
        Open<UpsellView>(upsell, true);
        co_return;
    }
    // The review prompt and the invitation come last, in that order.
    Zarn::AppRating::Instance->ShowIfRequested();
    if (IsTopmost()) {
        InvitePlayersView::ShowIfRequested();
    }
}
