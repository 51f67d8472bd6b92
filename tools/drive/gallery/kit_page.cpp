/*
 * Shows the basic widgets on one page: a banner with effects, a panel of text and controls, and a
 * list long enough to scroll. The controls are wired together, with the slider as the source: its
 * change event drives both the bar and the percentage, and the Play button acts by setting the
 * slider.
 */
#include "content/kit/kit.h"
#include "drive/gallery/gallery.h"
#include "engine/animation/tween.h"
#include "engine/render/world/particle_system.h"

namespace Drive {
namespace {

void AddBanner(Object& page) {
    Zarn::TextLocalizer& title = Kit::Ribbon(page, "Banner", "Gallery");
    // Kit::Ribbon returns the text, so the ribbon is reached through its parent. The star and
    // sparkles are placed on the ribbon and not on the text.
    Object& ribbon = *title.Owner().Parent();

    // The star at -330 and the sparkles at 330 stand at equal distances on either side of the
    // title.
    Object& star = Kit::Place(Kit::Icon(ribbon, "Star", "ui/star", 110), Kit::At::Center, Vec2(110), {-330, 0});
    const TweenOptions pulse{.duration = 0.6f, .ease = Ease::InOutSine, .cycles = TweenOptions::Forever, .yoyo = true};
    Tween::Scale(star, {.from = Vec3(0.8f), .to = Vec3(1.2f), .options = pulse});

    Kit::Place(Kit::Group(ribbon, "Sparkles"), Kit::At::Center, {}, {330, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("ui/star"),
                                              .loop = true,
                                              .rate = 14,
                                              .speed = {80, 190},
                                              .size = {36, 64},
                                              .spin = {-180, 180},
                                              .sizeOverLife = Curve::Between(1, 0)});
}

void AddControls(Object& panel) {
    Object& buttons = Kit::Row(panel, "Buttons", {.spacing = Metrics::Spacing, .expand = true});
    Button& play = Kit::TextButton(buttons, "Play", "Battle", Palette::Gold);
    Kit::TextButton(buttons, "Locked", "Locked").SetInteractable(false);
    Kit::IconButton(buttons, "Pause", "ui/pause");
    Kit::IconButton(buttons, "Settings", "ui/settings", Palette::Blue);

    Slider& bar = Kit::Bar(panel, "Bar");
    Text& percent = Kit::Value(bar, "Percent", {.size = Metrics::SmallText, .outline = true});
    Object& settings = Kit::Row(panel, "Choices");
    Slider& slider = Kit::HandleSlider(settings, "Slider");
    Kit::FlexWidth(slider);
    Kit::Switch(settings, "Switch").SetIsOn(true);
    // Subscribed before the first SetValue below, so that the starting value also reaches the bar
    // and the text: 0.6 gives "60%". The captured names are references to widgets, which stay
    // valid after this function returns.
    slider.OnValueChanged.Subscribe(&bar, [&](float value) {
        bar.SetValue(value);
        percent.SetText(fmt::format("{:.0f}%", value * 100));
    });
    slider.SetValue(0.6f);
    // Goes through the slider so that the bar and the text follow, here to "100%".
    Kit::OnClick(play, slider, [&slider] { slider.SetValue(1); });

    Kit::TextField(panel, "Field", "Type here");
}

void AddList(Object& page) {
    Object& rows = Kit::List(page, "List", {.spacing = 12}).Content().Owner();
    for (int i = 1; i <= 30; ++i) {
        Object& row = Kit::Well(rows, fmt::format("Row{}", i), Palette::Surface);
        Kit::Icon(row, "Icon", "ui/star", 64);
        Kit::FlexWidth(Kit::Value(row, "Name", {.align = TextAlign::Left}, fmt::format("Row {}", i)));
        // The scores fall by 17 a row, from 983 in row 1 to 490 in row 30, so no two rows look
        // alike.
        Kit::Value(Kit::Pill(row, "Score"), "Value", {.size = Metrics::SmallText, .color = Palette::Gold},
                   std::to_string(1000 - i * 17));
    }
}

} // namespace

void BuildKitPage(Object& page) {
    AddBanner(page);
    Object& panel = Kit::Panel(page, "Panel");
    Kit::Heading(panel, "Heading", "Text and controls");
    // Exercises wrapping, the three markup tags, several alphabets including two written from
    // right to left, and emoji.
    Kit::Body(panel, "Body",
              "Long text wraps, and may be <b>bold</b>, <i>slanted</i> or <color=#ff5d5d>coloured</color>. "
              "Hyvää päivää · Привет · Γειά σου · שלום · مرحبا 🏰🎉");
    AddControls(panel);
    AddList(page);
}

} // namespace Drive
