#include "content/scenes/scenes.h"

#include "content/common/popups.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "zarn/ui/view_manager.h"

namespace {

void AddViews(Object& views) {
    // Common dialogs.
    GenericDialogTemplate.Instantiate(views);

    // The home screen.

    // Items and purchases.
    InsufficientFundsViewTemplate.Instantiate(views);
    ActionPointViewTemplate.Instantiate(views);
    ItemUpgradeViewTemplate.Instantiate(views);
    RewardListViewTemplate.Instantiate(views);

    // Before, during and after a battle.

    // The player.
}

} // namespace

void BuildHomeScene(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Object& content = Kit::Group(canvas, "Content");
    AddViews(Kit::Layer(content, "Views").Views());
    BuildItemParticleTargets(canvas);
    Kit::SafeArea(canvas, "Tooltips");

    BuildOverlayLayer(roots);
}
