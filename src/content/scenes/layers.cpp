/*
 * Builds the canvas that lies above the game's screens, with its own view layer, so that
 * connection dialogs and the generic dialog can appear over whatever is open.
 */
#include "content/scenes/layers.h"

#include "content/common/popups.h"
#include "content/kit/kit.h"
#include "content/startup/startup_templates.h"
#include "game/ui/startup/connecting_view.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "zarn/ui/view_manager.h"

void BuildOverlayLayer(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Overlay Canvas", CanvasOrder::Overlay);
    Zarn::ViewManager& layer = Kit::Layer(canvas, "Overlay");
    layer.Register(GenericDialogTemplate);
    layer.Register(ConnectingViewTemplate);
    layer.Register(ConnectionErrorDialogTemplate);
}
