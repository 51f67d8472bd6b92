#include "game/ui/menu/home/main_view.h"

#include "game/ui/social/guild/guild_info_view.h"

#include "game/systems/instance_system.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "zarn/core/host/app_rating.h"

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
    if (!TutorialManager::InTutorial()) {
        Zarn::AppRating::Instance->ShowIfRequested();
        // The review prompt and the invitation come last, in that order.
        if (IsTopmost()) {
            InvitePlayersView::ShowIfRequested();
        }
    }
}
