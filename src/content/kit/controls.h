#pragma once

#include "content/kit/graphics.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace Kit {

// Makes any node a button that dips, darkens and clicks when pressed.
Button& Pressable(Node node);
// A chunky button that lays its children out as a centred row, and turns grey while it is not interactable.
Button& ButtonFrame(Node parent, std::string name, Color color = Palette::Green, float height = Metrics::ButtonHeight);
// The same on an object that exists, such as the root of a template.
Button& MakeButtonFrame(Object& frame, Color color = Palette::Green, float height = Metrics::ButtonHeight);
// A frame with a localized child named "Text".
Button& TextButton(Node parent, std::string name, std::string textID, Color color = Palette::Green,
                   float height = Metrics::ButtonHeight);
// A square frame with a child named "Icon".
Button& IconButton(Node parent, std::string name, std::string_view sprite, Color color = Palette::Violet,
                   float size = 112);

// Binds a click to a method of `target`, or to any callable, and returns the button.
template <class T, class Handler>
Button& OnClick(Button& button, T& target, Handler handler) {
    button.OnClick.Subscribe(&target, std::move(handler));
    return button;
}

// A progress bar. It lets the pointer through, and a text added to it lies over it.
Slider& Bar(Node parent, std::string name, Color color = Palette::Green, float height = 56);
// A slider with a handle.
Slider& HandleSlider(Node parent, std::string name, Color color = Palette::Blue);
Toggle& Switch(Node parent, std::string name);
InputField& TextField(Node parent, std::string name, std::string placeholderID = {});
// A turning busy mark.
Object& Spinner(Node parent, std::string name, float size = 140);

// Makes `view`'s object a clipped, vertical scroll view, whose Content() hangs from the top and has no layout yet.
ScrollView& MakeScrolling(ScrollView& view);
// Lays the content out as a column that is as tall as its children.
ScrollView& MakeList(ScrollView& view, const LineOptions& options);

// A scrolling column that takes the height that its parent has left. Rows go under its Content().
template <std::derived_from<ScrollView> T = ScrollView>
T& List(Node parent, std::string name, const LineOptions& options = {.spacing = Metrics::Spacing}) {
    T& view = FlexHeight(Group(parent, std::move(name))).template Add<T>();
    MakeList(view, options);
    return view;
}

} // namespace Kit
