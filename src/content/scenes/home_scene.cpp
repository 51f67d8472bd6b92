#include "content/scenes/scenes.h"

#include "content/account/account_views.h"
#include "content/battle/battle_scene.h"
#include "content/battle/editor_templates.h"
#include "content/battle_ui/battle_views.h"
#include "content/chat/chat_views.h"
#include "content/collection/collection.h"
#include "content/common/popups.h"
#include "content/events/event_views.h"
#include "content/guild/gift_templates.h"
#include "content/guild/guild_templates.h"
#include "content/home/home_templates.h"
#include "content/home/top_bar.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "content/shop/shop.h"
#include "content/tutorial/tutorial_canvas.h"
#include "game/battle/game_flow_manager.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "zarn/ui/view_manager.h"

namespace {

// Views are built when they are first opened, but for the two that the tutorial's triggers are wired into.
void AddViews(Zarn::ViewManager& layer) {
    MainViewTemplate.Instantiate(layer.Views());
    PlayViewTemplate.Instantiate(layer.Views());

    // Common dialogs.
    layer.Register(GenericDialogTemplate);

    // For developers.
    AddLevelEditorViews(layer);

    // The home screen.
    layer.Register(ArenaViewTemplate);
    layer.Register(ArenaInfoViewTemplate);

    // Items and purchases.
    AddItemViews(layer);

    // The collection.
    AddCollectionViews(layer);

    // The shop, the chests and their opening.
    AddShopViews(layer);

    // Before, during and after a battle.
    layer.Register(BattleBeginViewTemplate);
    layer.Register(IngameViewTemplate);
    layer.Register(BlockIntroductionTemplate);
    layer.Register(PauseViewTemplate);
    layer.Register(LevelResultViewTemplate);

    // The player.
    layer.Register(AccountViewTemplate);
    layer.Register(ProfileViewTemplate);
    layer.Register(NameDialogTemplate);
    layer.Register(SettingsViewTemplate);
    layer.Register(AccountSyncDialogTemplate);
    layer.Register(AccountDeleteDialogTemplate);

    // Live events, rankings and the battle log.
    AddEventViews(layer);

    // Guilds.
    AddGuildViews(layer);
    AddGuildGiftViews(layer);
    AddGuildActivityViews(layer);

    // Chat, inbox and the developer's debug view.
    AddChatViews(layer);
}

} // namespace

void BuildHomeScene(Object& roots) {
    BuildBattleScene(roots);
    BuildLevelEditor(roots);

    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Object& content = Kit::Group(canvas, "Content");
    LevelBeginOverlayTemplate.Instantiate(content);
    Zarn::ViewManager& layer = Kit::Layer(content, "Views");
    AddViews(layer);
    Object& views = layer.Views();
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
