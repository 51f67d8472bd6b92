/*
 * Makes buttons from the kit's frames and adds the component that gives each its special
 * behaviour: a choice of colours, a hold to confirm, or repeated clicks.
 */
#include "content/common/buttons.h"

namespace {

void BuildDialogButton(Object& root) {
    Button& frame = Kit::MakeButtonFrame(root, Palette::Blue);
    auto& button = Kit::FlexWidth(frame).Add<CustomizableButton>();
    button.m_text = Kit::Label(frame, "Text", "", {.size = Metrics::LargeText, .outline = true}).GetText();
    // Needs the image that MakeButtonFrame puts on the root; the sprites below are the ones that
    // the component can swap into it.
    button.m_buttonBG = root.Get<Image>();
    button.m_buttonSpriteBlue = Shapes::Chunky(Palette::Blue);
    button.m_buttonSpriteGreen = Shapes::Chunky(Palette::Green);
    button.m_buttonSpriteOrange = Shapes::Chunky(Palette::Orange);
    button.m_buttonSpriteRed = Shapes::Chunky(Palette::Red);
}

} // namespace

const Template<CustomizableButton> DialogButtonTemplate("Dialog Button", BuildDialogButton);

namespace Kit {

ConfirmButton& HoldToConfirm(Node parent, std::string name, std::string textID) {
    Button& frame = ButtonFrame(parent, std::move(name), Palette::Red, 168);
    Object& column = FlexWidth(Column(frame, "Content", {.spacing = 10, .align = Align::Center}));
    Label(column, "Text", std::move(textID), {.size = Metrics::LargeText, .outline = true});
    // The component goes on the button's own object, while the bar that it fills sits inside the
    // content column.
    auto& button = frame.Owner().Add<ConfirmButton>();
    button.m_slider = Bar(column, "Progress", Palette::Gold, 32);
    return button;
}

Button& RepeatButton(Node parent, std::string name, std::string_view sprite, Color color, float size) {
    Button& button = IconButton(parent, std::move(name), sprite, color, size);
    button.Owner().Add<HoldableButton>();
    return button;
}

} // namespace Kit
