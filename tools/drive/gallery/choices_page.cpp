/*
 * Builds a gallery page with tabs, selectors, toggles and buttons to try out. The widgets below
 * the tabs share one outcome text, which shows what was last done, so a script can check a widget
 * by reading it. BuildChoicesPage creates that text first and hands it to the functions that add
 * the widgets, whose callbacks keep a reference to it.
 */
#include "content/common/widgets.h"
#include "drive/gallery/gallery.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "zarn/ui/toggle_button.h"

namespace Drive {
namespace {

constexpr LineOptions Spread{.spacing = Metrics::Spacing, .expand = true};

// Each widget reports what it did in the page's one line of text.
Action Report(Text& outcome, std::string text) {
    // The inner lambda holds its own copy of the text, as it runs long after the parameter is
    // gone.
    return Bind(&outcome, [&outcome, text] { outcome.SetText(text); });
}

// Writes the selector's name and the chosen index, such as "Arrows 2". Returns the selector with
// its own type, so that Prepare can be chained on.
template <class T>
T& Reporting(T& selector, Text& outcome) {
    selector.OnChange.Subscribe(&outcome, [&selector, &outcome] {
        outcome.SetText(fmt::format("{} {}", selector.Owner().Name(), selector.SelectedOption().Index));
    });
    return selector;
}

// Over the first few of the game's own tabs.
void AddTabs(Object& page) {
    auto& navigator = page.Add<TabNavigator>();
    Kit::TabBar(page, navigator);
    Object& pages = Kit::Stack(page, "Tab Pages");
    // Counts down: three tabs give 2, 1, 0, and an empty table gives no round at all. Only the
    // page of the first tab starts active.
    for (size_t i = std::min<size_t>(GameData::Tabs.size(), 3); i-- > 0;) {
        const TabRow& row = *GameData::Tabs[i];
        Kit::TabPage(Kit::Label(pages, row.IDText, row.Name), navigator, row.IDText).Owner().SetActive(i == 0);
    }
}

void AddSelectors(Object& panel, Text& outcome) {
    Reporting(Kit::ArrowSelector(panel, "Arrows"), outcome).Prepare(0, {{1, "Open"}, {2, "On request"}, {3, "Closed"}});

    std::vector<IconSelector::Option> icons;
    for (const char* sprite : {"ui/star", "ui/lock", "ui/clock", "ui/edit", "ui/settings", "ui/reroll"}) {
        // The size before the insertion becomes the index, so the icons are numbered from 0 in
        // list order.
        icons.push_back({static_cast<int>(icons.size()), Sprite::Load(sprite)});
    }
    Reporting(Kit::IconGrid(panel, "Icons"), outcome).Prepare(2, icons);

    Reporting(Kit::ColorStrip(panel, "Colours"), outcome)
        .Prepare(
            1, {{1, Palette::Red}, {2, Palette::Gold}, {3, Palette::Green}, {4, Palette::Blue}, {5, Palette::Violet}});
}

void AddToggles(Object& panel, Text& outcome) {
    auto& group = Kit::Row(panel, "Toggles", Spread).Add<Zarn::ToggleButtonGroup>();
    for (const char* name : {"Daily", "Weekly", "Season"}) {
        auto& toggle = Kit::Size(Kit::Stack(group, name), -1, 96).Add<Zarn::ToggleButton>();
        toggle.Group = group;
        toggle.m_inactiveContent = Kit::Picture(toggle, "Off", Shapes::Outlined(Palette::Grey)).Owner();
        // The "On" picture starts hidden, so a new toggle looks inactive.
        toggle.m_activeContent = Kit::Hide(Kit::Picture(toggle, "On", Shapes::Outlined(Palette::Violet)));
        toggle.m_onClick.Subscribe(Report(outcome, name));
        Kit::Value(toggle, "Text", {.outline = true}, name);
        Kit::OnClick(Kit::Pressable(toggle), toggle, &Zarn::ToggleButton::OnClick);
    }
    // Child 0 is "Daily", the first that the loop added.
    group.Owner().Add<Zarn::SetActiveToggleButton>().m_toggleButton = group.Owner().Child(0).Get<Zarn::ToggleButton>();
}

// The callbacks run after this function has returned. They refer to the dialog itself and carry
// their own copy of the report, not references to locals.
void Ask(Text& outcome) {
    auto& dialog = GenericDialog::Create("Leave the guild?", "Your open requests will be withdrawn.", true, "Views");
    const auto answer = [&](const char* text) {
        return [&dialog, report = Report(outcome, text)] {
            dialog.Close();
            report();
        };
    };
    dialog.AddButton("Stay", answer("Stayed"), CustomizableButton::Color::Blue);
    dialog.AddButton("Leave", answer("Left"), CustomizableButton::Color::Red);
    dialog.Show();
}

void AddButtons(Object& panel, Text& outcome) {
    Object& row = Kit::Row(panel, "Buttons", Spread);
    Kit::OnClick(Kit::TextButton(row, "Ask", "Ask"), outcome, [&outcome] { Ask(outcome); });
    // The count lives behind a shared pointer because a lambda's own copies are const, and so that
    // copies of the callback count together. The first press shows "Count 1".
    Kit::OnClick(Kit::RepeatButton(row, "More", "ui/plus"), outcome,
                 [&outcome, count = std::make_shared<int>()] { outcome.SetText(fmt::format("Count {}", ++*count)); });
    // This button and the next get names of their own, by which a script can tell them apart.
    Kit::InfoButton(row, ShowInfoView::Type::Dialog, "Trophies", "Win battles to earn trophies.")
        .Owner()
        .SetName("Explain");
    Kit::InfoButton(row, ShowInfoView::Type::Tooltip, "Energy", "Every battle takes some, and it comes back by itself.")
        .Owner()
        .SetName("Hint");
    Kit::HoldToConfirm(panel, "Delete", "Hold to delete").Prepare(Report(outcome, "Deleted"));
}

} // namespace

void BuildChoicesPage(Object& page) {
    AddTabs(page);
    Object& panel = Kit::Panel(page, "Panel");
    Text& outcome = Kit::Value(panel, "Outcome", {.size = Metrics::TitleText, .outline = true});
    AddSelectors(panel, outcome);
    AddToggles(panel, outcome);
    AddButtons(panel, outcome);
}

} // namespace Drive
