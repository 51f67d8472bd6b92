#include "content/scenes/scenes.h"

#include "content/battle/battle_scene.h"
#include "content/common/popups.h"
#include "content/home/home_templates.h"
#include "content/home/top_bar.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "zarn/ui/view_manager.h"

namespace {

void AddViews(Object& views) {
    // Common dialogs.
    GenericDialogTemplate.Instantiate(views);

    // The home screen.
    MainViewTemplate.Instantiate(views);
    PlayViewTemplate.Instantiate(views);
    ArenaViewTemplate.Instantiate(views);
    ArenaInfoViewTemplate.Instantiate(views);

    // Items and purchases.
    AddItemViews(views);

    // Before, during and after a battle.

    // The player.
}

} // namespace

void BuildHomeScene(Object& roots) {
    BuildBattleScene(roots);

    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Object& content = Kit::Group(canvas, "Content");
    AddViews(Kit::Layer(content, "Views").Views());
    TopBarTemplate.Instantiate(content);
    BuildItemParticleTargets(canvas);
    Kit::SafeArea(canvas, "Tooltips");
    BannersTemplate.Instantiate(canvas);
    ToastsTemplate.Instantiate(canvas);

    BuildOverlayLayer(roots);
}
