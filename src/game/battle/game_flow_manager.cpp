/*
 * Brings the client's battle in line with the server's at two moments. At the start it opens the
 * home screen, then resumes a running battle or, failing that, shows an opponent already found.
 * After a join it goes home from a battle that the server no longer holds, and opens the recap if
 * there are unseen battles.
 */
#include "game/battle/game_flow_manager.h"

#include "game/battle/game_manager.h"
#include "game/systems/battles/battle_log.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/instance_system.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/result/level_result_view.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/menu/home/main_view.h"
#include "zarn/ui/view_manager.h"

void GameFlowManager::OnStart() {
    InstanceSystem::OnInstanceJoined.Subscribe(this, &GameFlowManager::InstanceSystem_OnInstanceJoined);
    Zarn::View::Open<MainView>();

    if (const auto running = MultiplayerBattles::Instance->BattleState()) {
        GameManager::Instance->PrepareMultiplayer(*running);
        GameManager::Instance->StartLevelAndShowUI();
    } else if (MultiplayerBattles::Instance->OpponentFound()) {
        Zarn::View::Open<BattleBeginView>();
    }
}

void GameFlowManager::InstanceSystem_OnInstanceJoined() {
    GameManager& game = *GameManager::Instance;
    const bool droppedByServer = game.IsMultiplayerActive() && !MultiplayerBattles::Instance->BattleState();
    // An ended battle counts as lost only while no result view is open; with one open, it stays.
    const bool resultLost = game.Ended() && !Ptr(Zarn::ViewManager::GetByName("Views"))->Has<LevelResultView>();
    if (droppedByServer || resultLost) {
        TutorialManager::Instance->EndTutorial();
        game.ReturnHome();
    }
    const auto views = Ptr(Zarn::ViewManager::GetByName("Views"));
    // Checked after the return home, which may have popped views; a recap that is already open is
    // not opened twice.
    if (BattleLog::Instance->UnseenCount() > 0 && !views->Has<RecapView>()) {
        Zarn::View::Open<RecapView>();
    }
}
