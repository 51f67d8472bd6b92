/*
 * Builds the interactive widgets from the kit's pictures, texts and containers, and stores the
 * parts that a widget drives in its fields. TextButton and IconButton go through ButtonFrame and
 * MakeButtonFrame to Pressable, which adds the button itself and its press effects. Two small
 * components, PressDip and GreyWhenOff, observe the control's state changes and adjust the scale
 * and the frame sprite. Scroll views are made in two steps, so a caller can stop before the column
 * layout is added.
 */
#include "content/kit/controls.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/rect_clip.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/buttons/button_extend.h"
#include "game/ui/common/buttons/button_sfx.h"
#include "zarn/ui/button_sfx.h"
#include "zarn/ui/input_receiver.h"

namespace Kit {
namespace {

// Shrinks its object a little while the control on it is held.
class PressDip : public Component {
protected:
    void OnEnable() override { Observe(Owner().Get<Control>().OnStateChanged, &PressDip::Follow); }
    void OnDisable() override {
        // The exchange clears the flag, and the tween check catches a release that is still
        // springing back. Either way the scale snaps to 1, so an object disabled in mid-press does
        // not come back shrunk.
        if (std::exchange(m_dipped, false) || !m_tween.IsDone()) {
            m_tween.Stop();
            Owner().SetLocalScale(1);
        }
    }

private:
    void Follow() {
        const bool pressed = Owner().Get<Control>().IsPressed();
        // A state change need not be a press or release; the tween restarts only when the pressed
        // flag has really flipped.
        if (std::exchange(m_dipped, pressed) != pressed) {
            m_tween.Stop();
            const TweenOptions options{.duration = pressed ? 0.06f : 0.2f, .ease = Ease::OutBack, .unscaled = true};
            m_tween = Tween::Scale(Owner(), {.to = Vec3(pressed ? 0.94f : 1), .options = options});
        }
    }

    Tween m_tween;
    bool m_dipped = false;
};

// Swaps the frame of the button on its object for a grey one while that is not interactable.
class GreyWhenOff : public Component {
protected:
    void OnEnable() override {
        Observe(Owner().Get<Control>().OnStateChanged, &GreyWhenOff::Follow);
        // The control may already be off when this is enabled, and no event would report that.
        Follow();
    }

private:
    void Follow() {
        Image& frame = Owner().Get<Image>();
        const bool on = Owner().Get<Control>().IsInteractableSelf();
        if (on && m_colored) {
            frame.SetSprite(std::exchange(m_colored, nullptr));
        } else if (!on && !m_colored) {
            // The coloured sprite must be saved before the grey one replaces it, or it could not
            // be restored.
            m_colored = frame.GetSprite();
            frame.SetSprite(Shapes::Chunky(Palette::Grey));
        }
    }

    // Doubles as the state: null while the frame shows its own sprite, otherwise the sprite set
    // aside. Repeated events with the same state therefore change nothing.
    Ptr<const Sprite> m_colored;
};

// A whole turn ends at the angle where it began, so the loop shows no jump.
const AnimationClip Turning = AnimationClip("Turning").Rotate("", {{0, 0}, {0.9f, -360}}).Looping();

Image& Track(Node parent, Color color, float height) {
    Picture(parent, "Track", Shapes::Rounded(height / 2), Palette::Ink);
    // The fill is inset by the outline's width and its radius is smaller by the same amount, so an
    // even rim of the track shows around it.
    Image& fill = Picture(parent, "Fill", Shapes::Rounded(height / 2 - Metrics::Outline), color);
    fill.SetFill(Fill::FromLeft);
    Stretch(fill, Metrics::Outline);
    return fill;
}

Object& Knob(Node parent, Vec2 anchor, float size) {
    return Place(Picture(parent, "Knob", Shapes::Outlined(Palette::White, size / 2)), anchor, Vec2(size));
}

Object& SwitchState(Node parent, std::string name, Color color, Vec2 knobSide) {
    Image& state = Picture(parent, std::move(name), Shapes::Outlined(color, 40));
    Knob(state, knobSide, 80);
    return state.Owner();
}

} // namespace

Button& Pressable(Node node) {
    // Something must catch the pointer: the node's own graphic if it has one, else an input
    // receiver. Add the graphic before calling this, as pictures are made with their raycast
    // target off.
    if (Graphic* graphic = node->Find<Graphic>()) {
        graphic->SetRaycastTarget(true);
    } else {
        node->Add<Zarn::InputReceiver>();
    }
    Button& button = node->Add<Button>();
    node->Add<PressDip>();
    node->Add<ButtonExtend>();
    node->Add<ButtonSFX>().m_sfx = SFXParams::Load("ui/click");
    return button;
}

Button& ButtonFrame(Node parent, std::string name, Color color, float height) {
    return MakeButtonFrame(Group(parent, std::move(name)), color, height);
}

Button& MakeButtonFrame(Object& frame, Color color, float height) {
    const float side = height / 4;
    // The bottom padding is 12 larger than the top, which lifts the centre of the content by 6
    // units.
    frame.Add<RowLayout>(LineOptions{.spacing = 12, .padding = {side, 6, side, 18}, .align = Align::Center});
    // The sprite scales with the height: 56 gives 0.5 and 112 gives 1, while anything above about
    // 146 stays at 1.3. The image has to be here before Pressable looks for a graphic, and
    // GreyWhenOff needs both the image and the button.
    Backed(Size(frame, -1, height), Shapes::Chunky(color)).SetSpriteScale(std::min(height / 112, 1.3f));
    Button& button = Pressable(frame);
    frame.Add<GreyWhenOff>();
    return button;
}

Button& TextButton(Node parent, std::string name, std::string textID, Color color, float height) {
    Button& button = ButtonFrame(parent, std::move(name), color, height);
    // Just a minimum, so a long caption can still widen the button; at a height of 112 it is 224.
    button.Owner().Get<LayoutElement>().SetMinWidth(2 * height);
    Label(button, "Text", std::move(textID), {.size = std::round(height * 0.42f), .outline = true});
    return button;
}

Button& IconButton(Node parent, std::string name, std::string_view sprite, Color color, float size) {
    Button& button = ButtonFrame(parent, std::move(name), color, size);
    // ButtonFrame has fixed the height alone, so this adds the width. Place then takes the icon
    // out of the row, where the frame's padding no longer affects it.
    Size(button, size, size);
    Place(Icon(button, "Icon", sprite, size), At::Center, Vec2(size * 0.58f), {0, size / 20});
    return button;
}

Slider& Bar(Node parent, std::string name, Color color, float height) {
    Slider& bar = Size(Group(parent, std::move(name)), -1, height).Add<Slider>();
    bar.m_fill = Track(bar, color, height);
    // The value comes from code, not from the pointer.
    bar.SetInteractable(false);
    return bar;
}

Slider& HandleSlider(Node parent, std::string name, Color color) {
    constexpr float KnobSize = 76;
    Slider& slider = Size(Group(parent, std::move(name)), -1, KnobSize).Add<Slider>();
    slider.Owner().Add<Zarn::InputReceiver>();
    // Insets of 16 above and below leave 44 of the 76 units, the same height that Track gets for
    // its corner radii.
    slider.m_fill = Track(Stretch(Group(slider, "Bar"), {0, 16}), color, KnobSize - 32);
    // The range ends half a knob short of each side, so a knob centred on either end stays within
    // the slider.
    slider.m_handle = Knob(Stretch(Group(slider, "Range"), {KnobSize / 2, 0}), At::Center, KnobSize).GetRect();
    return slider;
}

Toggle& Switch(Node parent, std::string name) {
    Toggle& toggle = Size(Group(parent, std::move(name)), 150, 80).Add<Toggle>();
    toggle.Owner().Add<Zarn::InputReceiver>();
    toggle.Owner().Add<PressDip>();
    toggle.Owner().Add<Zarn::ButtonSFX>().m_clip = AudioClip::Find("ui/toggle");
    toggle.m_offContent = SwitchState(toggle, "Off", Palette::Grey, At::Left);
    toggle.m_onContent = SwitchState(toggle, "On", Palette::Green, At::Right);
    return toggle;
}

InputField& TextField(Node parent, std::string name, std::string placeholderID) {
    InputField& field = Size(Group(parent, std::move(name)), -1, 112).Add<InputField>();
    Backed(field, Shapes::Outlined(Palette::White));
    // The viewport clips, and the line lies 6 units further in, so the caret, 4 units wide, is not
    // cut when it stands at an end.
    Object& viewport = Stretch(Group(field, "Viewport"), {24, 8}).Add<RectClip>().Owner();
    Object& line = Stretch(Group(viewport, "Line"), {6, 0});
    field.m_placeholder =
        Label(line, "Placeholder", std::move(placeholderID), {.color = Palette::Grey, .align = TextAlign::Left})
            .Owner();
    const TextStyle style{.size = Metrics::BodyText, .align = TextAlign::Left, .wrap = false};
    field.m_text = Group(line, "Text").Add<Text>("", style, Palette::Ink);
    // As a child of the text, the caret moves along with it.
    field.m_caret = Place(Picture(*field.m_text, "Caret", nullptr, Palette::Violet), At::Center, {4, 56}).GetRect();
    return field;
}

Object& Spinner(Node parent, std::string name, float size) {
    Object& spinner = Icon(parent, std::move(name), "ui/spinner", size).Owner();
    // Keeps turning while game time is paused.
    spinner.Add<Animation>(Turning).m_unscaledTime = true;
    return spinner;
}

ScrollView& MakeScrolling(ScrollView& view) {
    view.Owner().Add<Zarn::InputReceiver>();
    Object& viewport = Group(view, "Viewport").Add<RectClip>().Owner();
    view.m_content = viewport.AddChild("Content").GetRect();
    // Anchored to both top corners with a zero size delta, the content is as wide as the viewport
    // and has no height yet. With the pivot at the top, it grows downwards when a layout or the
    // caller gives it one.
    view.m_content->SetAnchors(At::TopLeft, At::TopRight);
    view.m_content->SetPivot(At::Top);
    view.m_content->SetSizeDelta({});
    return view;
}

ScrollView& MakeList(ScrollView& view, const LineOptions& options) {
    Object& content = MakeScrolling(view).Content().Owner();
    content.Add<ColumnLayout>(options);
    // Without the fitter the content would keep the zero height that MakeScrolling gave it.
    content.Add<SizeFitter>(Fit::Height);
    return view;
}

} // namespace Kit
