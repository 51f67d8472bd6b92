#include "content/scenes/layers.h"

#include "content/common/popups.h"
#include "content/kit/kit.h"
#include "zarn/ui/view_manager.h"

void BuildOverlayLayer(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Overlay Canvas", CanvasOrder::Overlay);
    Object& views = Kit::Layer(canvas, "Overlay").Views();
    GenericDialogTemplate.Instantiate(views);
}
