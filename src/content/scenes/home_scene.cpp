#include "content/scenes/scenes.h"

#include "content/common/popups.h"
#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "zarn/ui/view_manager.h"

namespace {

void AddViews(Object& views) {
    // Common dialogs.
    GenericDialogTemplate.Instantiate(views);

    // The home screen.

    // Items and purchases.

    // Before, during and after a battle.

    // The player.
}

} // namespace

void BuildHomeScene(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Object& content = Kit::Group(canvas, "Content");
    AddViews(Kit::Layer(content, "Views").Views());
    Kit::SafeArea(canvas, "Tooltips");

    BuildOverlayLayer(roots);
}
