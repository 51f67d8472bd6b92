#include "content/scenes/scenes.h"

#include "content/account/account_views.h"
#include "content/battle/battle_scene.h"
#include "content/battle/editor_templates.h"
#include "content/battle_ui/battle_views.h"
#include "content/chat/chat_views.h"
#include "content/common/popups.h"
#include "content/guild/guild_templates.h"
#include "content/home/home_templates.h"
#include "content/home/top_bar.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "content/tutorial/tutorial_canvas.h"
#include "game/battle/game_flow_manager.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "zarn/ui/view_manager.h"

namespace {

void AddViews(Object& views) {
    // Common dialogs.
    GenericDialogTemplate.Instantiate(views);

    // For developers.
    AddLevelEditorViews(views);

    // The home screen.
    MainViewTemplate.Instantiate(views);
    PlayViewTemplate.Instantiate(views);
    ArenaViewTemplate.Instantiate(views);
    ArenaInfoViewTemplate.Instantiate(views);

    // Items and purchases.
    AddItemViews(views);

    // Before, during and after a battle.
    BattleBeginViewTemplate.Instantiate(views);
    IngameViewTemplate.Instantiate(views);
    BlockIntroductionTemplate.Instantiate(views);
    PauseViewTemplate.Instantiate(views);
    LevelResultViewTemplate.Instantiate(views);

    // The player.
    AccountViewTemplate.Instantiate(views);
    ProfileViewTemplate.Instantiate(views);
    NameDialogTemplate.Instantiate(views);
    SettingsViewTemplate.Instantiate(views);
    AccountSyncDialogTemplate.Instantiate(views);
    AccountDeleteDialogTemplate.Instantiate(views);

    // Guilds.
    AddGuildViews(views);

    // Chat, inbox and the developer's debug view.
    AddChatViews(views);
}

} // namespace

void BuildHomeScene(Object& roots) {
    BuildBattleScene(roots);
    BuildLevelEditor(roots);

    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Object& content = Kit::Group(canvas, "Content");
    LevelBeginOverlayTemplate.Instantiate(content);
    Object& views = Kit::Layer(content, "Views").Views();
    AddViews(views);
    TopBarTemplate.Instantiate(content);
    MatchmakingOverlayTemplate.Instantiate(content);
    BuildItemParticleTargets(canvas);
    Kit::SafeArea(canvas, "Tooltips");
    BannersTemplate.Instantiate(canvas);
    ToastsTemplate.Instantiate(canvas);

    BuildTutorial(roots, views);
    BuildOverlayLayer(roots);

    Object& flow = roots.AddChild("Game Flow");
    flow.Add<GameFlowManager>();
    flow.Add<LevelBlockIntroductions>();
}
