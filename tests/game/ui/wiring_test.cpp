#include "engine/scene/scenes.h"
#include "game/battle/editor/level_editor_panels.h"
#include "game/battle/game_manager.h"
#include "game/battle/level.h"
#include "game/battle/ui/ingame_view.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/data/game_data.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/quests.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/arenas/arena_views.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/pause/pause_view.h"
#include "game/ui/battle/result/level_result_view.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/events/event_calendar.h"
#include "game/ui/events/event_views.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/events/quests.h"
#include "game/ui/events/wheel_of_fortune.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/purchases/shortage_views.h"
#include "game/ui/menu/rewards/reward_list_view.h"
#include "game/ui/social/account/account_settings.h"
#include "game/ui/social/account/account_view.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/settings/insert_name_dialog.h"
#include "game/ui/social/settings/settings_view.h"
#include "game/ui/startup/connecting_view.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "support/client_test.h"
#include "zarn/net/base_account.h"
#include "zarn/ui/view_manager.h"

#include <set>

namespace {

using Zarn::View;
using Zarn::ViewManager;

// Opens every view that the home scene registers, with sample data, and plays it for a while. A field that a template
// forgot to fill is followed when its view is shown, and the error that logs fails the test; a registered view that no
// line here opens fails it too, so that each new view brings its sample.
class WiringTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        TutorialManager::Instance->CompleteAllTutorials();
        StepSeconds(0.5f);
        ViewManager::OnPush.Subscribe(&m_listener, [this](View& view) { m_opened.insert(&view.Owner()); });
    }

    // Opens, plays and closes again, back to the home screen.
    void Try(const Action& open) {
        open();
        StepSeconds(0.6f);
        for (ViewManager* layer : ViewManager::ViewManagers()) {
            if (layer->Layer() == "Views") {
                layer->PopUntil<MainView>();
            } else {
                layer->PopAll();
            }
        }
        StepSeconds(0.6f);
    }

    static GameManager& Game() { return *GameManager::Instance; }

    std::set<const Object*> m_opened;
};

TEST_F(WiringTest, EveryRegisteredViewOpensWithSampleData) {
    const Shared<Campaign> adventure = Campaigns::Instance->Get(CampaignRow::Adventure);
    const Shared<InventoryItem> card = Inventory::Instance->Items().All().front();
    const Price price(CurrencyItemRow::Gold, 1'000'000);

    Try([] { GenericDialog::Create("MI_QUIT_QUESTION", "", true, "Views").Show(); });
    Try([] { GenericDialog::Create("MI_QUIT_QUESTION", "", true, "Overlay").Show(); });
    Try([] { View::Open<ConnectingView>(); });
    Try([] {
        ConnectionErrorDialog::Create("MI_CONNECTION_ERROR", "MI_FAILED_TO_CONNECT_TO_SERVER", {}, false).Show();
    });
    Try([] { View::Open<ArenaView>(); });
    Try([] { View::Open<ArenaInfoView>(Account::Instance->CurrentArena()); });
    Try([&] { View::Open<InsufficientFundsView>(price, price, [] {}); });
    Try([] { View::Open<ActionPointView>(); });
    Try([&] { View::Open<ItemUpgradeView>(card, card->Level); });
    Try([&] { View::Open<RewardListView>(adventure); });
    Try([] { View::Open<AccountView>(); });
    Try([] { View::Open<ProfileView>(Zarn::BaseAccount::UserID()); });
    Try([] { View::Open<InsertNameDialog>(); });
    Try([] { View::Open<SettingsView>(); });
    Try([] {
        View::Open<AccountSyncDialog>(
            "Pip", std::string("#PIP"), [] {}, [] {});
    });
    Try([] { View::Open<AccountDeleteDialog>(); });
    Try([] { Ptr(Scenes::Find<LevelEditorLauncher>())->Open(); });
    Try([] {
        Ptr(Scenes::Find<LevelEditorLauncher>())->Open();
        View::Open<LevelEditorBlockView>();
    });
    Try([] {
        Ptr(Scenes::Find<LevelEditorLauncher>())->Open();
        View::Open<LevelEditorLevelsView>();
    });
    Try([] {
        Ptr(Scenes::Find<LevelEditorLauncher>())->Open();
        View::Open<LevelEditorBlockEditView>((*GameData::LevelBlocks.begin())->ID);
    });
    Try([] { View::Open<BattleBeginView>(); });

    // The live game: the stand-in server runs the sample events from the first day.
    const auto eventWith = [](std::string_view ui) {
        return Events::Instance->State().FindFirst(
            [ui](const Event& e) { return e.Data && e.Data->EventUI && e.Data->EventUI->IDText == ui; });
    };
    const Shared<Event> competition = eventWith("EVENT_UI_COMPETITION");
    const Shared<Event> dailyQuests = eventWith("EVENT_UI_DAILY_QUESTS");
    const Shared<Minigame> wheel = *Minigames::Instance->State().begin();
    const Shared<Quest> quest = *Quests::Instance->State().begin();
    Try([] { View::Open<BattleLogView>(); });
    Try([] { View::Open<RecapView>(); });
    Try([] { View::Open<LeaderboardsView>(); });
    Try([] { View::Open<GuildLeaderboardsView>(); });
    Try([&] { View::Open<RankRewardsView>(competition); });
    Try([] { View::Open<EventCalendarView>(); });
    Try([&] { View::Open<EventQuestsView>(dailyQuests); });
    Try([&] { View::Open<EventLeaderboardView>(competition); });
    Try([] { View::Open<DailyQuestsView>(); });
    Try([&] { View::Open<QuestCompletedView>(quest); });
    Try([&] { View::Open<WheelOfFortuneView>(Events::Instance->Get(*wheel->EventID), wheel); });
    Try([&] { View::Open<MinigameRewardRoadView>(wheel, Events::Instance->Get(*wheel->EventID)); });

    // The battle's own views, in a battle.
    Game().PrepareCampaign(adventure, 0);
    Game().StartLevelAndShowUI();
    StepSeconds(1);
    Try([] { View::Open<IngameView>(Game()); });
    Try([] { View::Open<PauseView>(); });
    Try([] { View::Open<LevelBlockIntroductionView>(*Ptr(Game().Level()->LevelBlocks().front())); });
    Try([] { View::Open<LevelResultView>(0.5f, Protocol::BattleResult::Win); });
    Game().ReturnHome();
    StepSeconds(0.5f);

    for (const ViewManager* layer : ViewManager::ViewManagers()) {
        for (const ViewManager::Registration& registration : layer->Registrations()) {
            EXPECT_TRUE(registration.Built && m_opened.contains(registration.Built.Get()))
                << registration.Source.Name() << " on " << layer->Layer() << " has no sample opening here";
        }
    }
}

} // namespace
