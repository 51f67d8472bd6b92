#include "content/scenes/scenes.h"

#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "zarn/ui/view_manager.h"

void BuildStartScene(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Kit::Background(canvas);
    Kit::Layer(Kit::Group(canvas, "Content"), "Views");

    BuildOverlayLayer(roots);
}
