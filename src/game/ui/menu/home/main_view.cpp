#include "game/ui/menu/home/main_view.h"

#include "game/systems/battles/battle_log.h"
#include "game/systems/instance_system.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/events/quests.h"
#include "zarn/core/host/app_rating.h"
#include "zarn/ui/view_manager.h"

void MainView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &MainView::OnBecameTopmost);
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
    Zarn::AppRating::Instance->ShowIfRequested();
}
