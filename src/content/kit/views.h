#pragma once

#include "content/kit/controls.h"
#include "zarn/ui/view.h"

namespace Kit {

// These turn a template's root into an inactive view with the game's transition.
void MakeScreen(Zarn::View& view);
void MakeDialog(Zarn::View& view);

// A view that fills the screen and hides the one below. It fades in and out, and draws no background by itself.
template <std::derived_from<Zarn::View> T>
T& FullScreen(Object& root) {
    T& view = root.Add<T>();
    MakeScreen(view);
    return view;
}

// A view that pops up over the dimmed one below.
template <std::derived_from<Zarn::View> T>
T& Dialog(Object& root) {
    T& view = root.Add<T>();
    MakeDialog(view);
    return view;
}

// The paper column in the middle of a dialog, as tall as its children.
Object& DialogPanel(Node view, float width = Metrics::DialogWidth);

// A red cross on the panel's corner. It closes the view, as do the back key and a click on the dimming.
Button& CloseButton(Node panel);

// The top of a full screen: a back button that closes the view, and the title, which is returned.
Zarn::TextLocalizer& Header(Node column, std::string titleID);

// A root canvas at the design resolution that takes the pointer.
Object& RootCanvas(Object& roots, std::string name, int sortingOrder);

// A layer of views inside a canvas, with its dimming, input blocker and loading indicator. Views go under Views().
Zarn::ViewManager& Layer(Node parent, std::string name);

} // namespace Kit
