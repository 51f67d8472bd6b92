/*
 * Builds the controls for choosing one thing among several: tabs, a selector with two arrows, a
 * grid of icons and a strip of colours. Each builder creates the objects, adds the component that
 * runs them and fills its references, with clicks and slider changes routed to that component's
 * methods. Tabs take two steps: TabBar gives the navigator its button template and row, and
 * TabPage adds the pages one by one. The tab buttons and grid icons themselves are left to the
 * component that holds the template.
 */
#include "content/common/selectors.h"

#include "content/common/labels.h"
#include "zarn/ui/input_receiver.h"

namespace {

constexpr float TabHeight = 112;
constexpr float StackedTabHeight = 136;
constexpr float IconCell = 128;

// The icon beside the text, or above it where a bar holds so many tabs that the text would not fit beside.
void BuildTabButton(Object& root, bool stacked) {
    if (stacked) {
        root.Add<ColumnLayout>(LineOptions{.spacing = 0, .padding = {12, 12, 12, 14}, .align = Align::Center});
    } else {
        root.Add<RowLayout>(LineOptions{.spacing = 12, .padding = {20, 0}, .align = Align::Center});
    }
    auto& tab = root.Add<TabNavigatorButton>();
    tab.m_layoutElement = Kit::FlexWidth(root).Get<LayoutElement>();
    tab.m_button = Kit::OnClick(Kit::Pressable(root), tab, &TabNavigatorButton::OnClick);

    // The three faces cover the same area, and Down starts hidden. The lock icon is a child of the
    // Locked face, so it is shown and hidden together with it.
    tab.m_contentUp = Kit::Stretch(Kit::Picture(root, "Up", Shapes::Outlined(Palette::Surface)));
    tab.m_contentDown = Kit::Hide(Kit::Stretch(Kit::Picture(root, "Down", Shapes::Outlined(Palette::Violet))));
    tab.m_contentLocked = Kit::Stretch(Kit::Picture(root, "Locked", Shapes::Outlined(Palette::Ink.WithAlpha(0.5f))));
    Kit::Place(Kit::Icon(*tab.m_contentLocked, "Lock", "ui/lock", 48), Kit::At::TopRight, Vec2(48), {4, 12});

    tab.m_icons = {Kit::Icon(root, "Icon", "", stacked ? 56 : 64)};
    tab.m_text = Kit::Label(root, "Text", "", {.size = stacked ? 34.0f : 40.0f, .outline = true});
    tab.m_notificationBadge = Kit::Badge(root);
}

void BuildSelectableIcon(Object& root) {
    auto& icon = root.Add<SelectableIcon>();
    Kit::Backed(root, Shapes::Rounded(), Palette::Surface);
    icon.m_icon = Kit::Icon(root, "Icon", "", IconCell);
    // Replaces the fixed size by an inset of 20 on every side, which leaves 88 for the picture in
    // a cell of 128.
    Kit::Stretch(*icon.m_icon, 20);
    Kit::OnClick(Kit::Pressable(root), icon, &SelectableIcon::OnClick);
}

// The negative inset puts the ring 6 outside its parent: around a cell of 128 it measures 140,
// which still fits the grid's spacing of 16. It takes no raycasts, so clicks reach the icon that
// it surrounds.
void BuildIconIndicator(Object& root) {
    Image& ring = Kit::Backed(Kit::Stretch(root, -6), Shapes::Outlined(Color::Clear(), 19, Palette::Gold));
    ring.SetSpriteScale(2);
    ring.SetRaycastTarget(false);
}

const Template<TabNavigatorButton> TabButtonTemplate("Tab Button", [](Object& root) { BuildTabButton(root, false); });
const Template<TabNavigatorButton> StackedTabButtonTemplate("Stacked Tab Button",
                                                            [](Object& root) { BuildTabButton(root, true); });
const Template<SelectableIcon> SelectableIconTemplate("Selectable Icon", BuildSelectableIcon);
const Template<> IconIndicatorTemplate("Indicator", BuildIconIndicator);

} // namespace

namespace Kit {

// Template and height are chosen by the same test and have to stay paired: stacked buttons, with
// the icon over the text, get a bar of 136 and the others one of 112.
Object& TabBar(Node parent, TabNavigator& navigator, TabText text) {
    navigator.m_buttonPrefab = text == TabText::Below ? StackedTabButtonTemplate : TabButtonTemplate;
    navigator.m_buttonParent =
        Size(Row(parent, "Tabs", {.spacing = 12}), -1, text == TabText::Below ? StackedTabHeight : TabHeight);
    return *navigator.m_buttonParent;
}

// Links the page and the navigator in both directions. The order of the calls becomes the order of
// m_views.
Tab& TabPage(Node page, TabNavigator& navigator, std::string idText) {
    Tab& tab = page->Add<Tab>();
    tab.m_idText = std::move(idText);
    tab.m_navigator = navigator;
    navigator.m_views.emplace_back(tab);
    return tab;
}

LeftRightSelector& ArrowSelector(Node parent, std::string name) {
    constexpr float Arrow = 96;
    auto& selector =
        Well(parent, std::move(name), Palette::Ink, {.spacing = 12, .padding = 4}).Add<LeftRightSelector>();
    OnClick(IconButton(selector, "Previous", "ui/back", Palette::Blue, Arrow), selector, &LeftRightSelector::Previous);
    selector.m_text = Label(selector, "Text");
    // The text takes the width that the two arrows of 96 leave, so the arrows stay at the ends
    // whatever the text's length.
    FlexWidth(*selector.m_text);
    OnClick(IconButton(selector, "Next", "ui/next", Palette::Blue, Arrow), selector, &LeftRightSelector::Next);
    return selector;
}

IconSelector& IconGrid(Node parent, std::string name) {
    Object& grid = Grid(parent, std::move(name), {.cellSize = Vec2(IconCell), .spacing = Vec2(16)});
    auto& selector = grid.Add<IconSelector>();
    selector.m_parent = grid;
    selector.m_buttonPrefab = SelectableIconTemplate;
    selector.m_indicatorPrefab = IconIndicatorTemplate;
    return selector;
}

ColorSlider& ColorStrip(Node parent, std::string name) {
    Object& strip = Size(Group(parent, std::move(name)), -1, 104);
    strip.Add<Zarn::InputReceiver>();
    // The strip is 104 high, so the frame gets 84 and the track 64, which leaves a rim of 10
    // around the cells. The knob has the strip's full height and stands out over both.
    Stretch(Picture(strip, "Frame", Shapes::Rounded(16), Palette::Ink), {0, 10});
    Object& track = Stretch(Group(strip, "Track"), {10, 20});

    auto& colors = strip.Add<ColorSlider>();
    colors.m_parent = Row(track, "Cells", {.expand = true}).GetRect();
    Object& range = Group(track, "Range");
    colors.m_handleParent = range.GetRect();

    Slider& slider = strip.Add<Slider>();
    // The knob stops at whole values only, never between two cells.
    slider.m_wholeNumbers = true;
    slider.m_handle =
        Place(Picture(range, "Knob", Shapes::Outlined(Palette::White, 18)), At::Center, {44, 104}).GetRect();
    slider.OnValueChanged.Subscribe(&colors, &ColorSlider::OnValueChange);
    colors.m_slider = slider;
    return colors;
}

} // namespace Kit
