/*
 * Builds the bar across the top of the screen and the requests by which views change it.
 * BuildTopBar lays out one HUD whose backdrop, experience, currencies and chat button start
 * hidden. Views steer the HUD from outside by carrying a ShowOverlay component, which ShowTopBar
 * and HideTopBar add. CurrencyBar is shared: the action point bar here starts from it and then
 * adjusts its insets.
 */
#include "content/home/top_bar.h"

#include "content/chat/chat_views.h"
#include "content/home/player_labels.h"
#include "content/items/prices.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/social/account/account_view.h"

namespace {

using Behaviour = HUDLabel::Behaviour;

constexpr float CounterHeight = 56;
constexpr float PlusSize = 52;
// Enough for the backdrop to reach the screen's edges past any notch.
constexpr float Bleed = 400;

// Puts the HUDLabel and the canvas group on the part's own object and hides that object, so a part
// stays out of sight until something activates m_root.
HUDLabel& MakePart(Object& root) {
    auto& part = root.Add<HUDLabel>();
    part.m_root = Kit::Hide(root);
    part.m_canvasGroup = root.Add<CanvasGroup>();
    return part;
}

// The icon is deliberately larger than its counter: at a height of 56 it is 70 square, and it
// starts 4 left of the edge.
Image& CounterIcon(Kit::Node counter, float height) {
    Image& icon = Kit::Icon(counter, "Icon", "", 0);
    Kit::Place(icon, Kit::At::Left, Vec2(height * 1.25f), {-4, 0});
    return icon;
}

void AddPlus(Kit::Node counter) {
    Object& plus = Kit::Picture(counter, "Plus", Shapes::Outlined(Palette::Green, 18)).Owner();
    Kit::Place(plus, Kit::At::Right, Vec2(PlusSize));
    Kit::Stretch(Kit::Icon(plus, "Icon", "ui/plus", 0), 8);
}

void BuildCurrencyLabel(Object& root) {
    auto& label = Kit::Size(Kit::FlexWidth(root), -1, CounterHeight).Add<CurrencyLabel>();
    Kit::OnClick(Kit::Pressable(root), label, &CurrencyLabel::OnClick);
    // A radius of half the height gives fully round ends. The inset of 16 on the left lets the
    // icon stick out past the track.
    Kit::Stretch(Kit::Picture(root, "Track", Shapes::Rounded(CounterHeight / 2), Palette::Ink), {16, 0, 4, 0});
    label.m_icon = CounterIcon(root, CounterHeight);
    label.m_textCount = Kit::Value(root, "Count", {.size = 38});
    // The icon covers -4 to 66, so the text starts at 68. On the right, 52 + 4 = 56 stays free for
    // the plus.
    Kit::Stretch(*label.m_textCount, {68, 0, PlusSize + 4, 0});
    AddPlus(root);
}

CurrencySlider& AddActionPoints(Kit::Node parent) {
    CurrencySlider& bar = Kit::CurrencyBar(parent, "Action Points", CounterHeight);
    Kit::OpenActionPoints(Kit::Pressable(Kit::FlexWidth(bar)));
    // Replaces the insets that CurrencyBar set. The bar now ends 24 before the right edge, behind
    // the plus, which is 52 wide.
    Kit::Stretch(*bar.m_slider, {16, 0, 24, 0});
    Kit::Stretch(*bar.m_textCount, {60, 0, PlusSize + 4, 0});
    AddPlus(bar);
    return bar;
}

void BuildTopBar(Object& root) {
    auto& hud = Kit::Stretch(root).Add<HUD>();
    Object& bar = Kit::DockTop(Kit::Group(Kit::SafeArea(root), "Bar"), Metrics::TopBarHeight);
    hud.m_background = Kit::Backed(Kit::Group(bar, "Background"), nullptr, Palette::Surface).Owner();
    // Negative insets push the backdrop out to the left, top and right. The bottom stays at 0, so
    // it still ends with the bar.
    Kit::Hide(Kit::Stretch(*hud.m_background, {-Bleed, -Bleed, -Bleed, 0}));

    XPLabel& experience = Kit::Experience(bar, "Experience");
    experience.m_clickable = true;
    Kit::OnClick(*experience.m_button, experience.Owner().Add<AccountButton>(), &AccountButton::OnClick);
    hud.m_xpContent = MakePart(Kit::Place(experience, Kit::At::Left, {244, 80}, {20, 0}));

    // The experience part runs from 20 to 264, so starting at 288 leaves a gap of 24. Change both
    // together.
    Object& currencies = Kit::Stretch(Kit::Row(bar, "Currencies", {.spacing = 16}), {288, 0, 20, 0});
    hud.m_currencies = MakePart(currencies);
    hud.m_actionPointSlider = AddActionPoints(currencies);
    // Left empty here: the HUD gets this row as the parent for its counters and the template below
    // to make them from.
    hud.m_currencyLabelParent = Kit::FlexWidth(Kit::Row(currencies, "Counters", {.spacing = 16}), 2.15f);
    hud.m_currencyLabelPrefab = CurrencyLabelTemplate;

    // Above the home screen's tabs, clear of every screen's back button.
    Button& chat = Kit::ChatButtonIcon(Kit::SafeArea(root, "Chat Area"), 96);
    hud.m_buttonChat = MakePart(Kit::Place(chat, Kit::At::BottomLeft, Vec2(96), {24, Metrics::BottomBarHeight + 24}));
}

} // namespace

const Template<HUD> TopBarTemplate("Top Bar", BuildTopBar);
const Template<CurrencyLabel> CurrencyLabelTemplate("Currency Label", BuildCurrencyLabel);

namespace Kit {

// Experience and currencies share one behaviour. The request is returned so that a caller can
// still change single fields.
ShowOverlay& ShowTopBar(Node view, Behaviour behaviour) {
    auto& request = view->Add<ShowOverlay>();
    request.m_xp = request.m_currencies = behaviour;
    request.m_showGold = request.m_showGems = true;
    return request;
}

// The fields keep their defaults, but the component itself must be there, since having no request
// means something else than asking for no bar.
ShowOverlay& HideTopBar(Node view) {
    return view->Add<ShowOverlay>();
}

// Makes a new safe area under the view at each call, so call it once and keep the result.
Object& BelowTopBar(Node view) {
    return Stretch(Group(SafeArea(view, "Safe Area"), "Content"), {0, Metrics::TopBarHeight, 0, 0});
}

CurrencySlider& CurrencyBar(Node parent, std::string name, float height) {
    auto& bar = Size(Group(parent, std::move(name)), -1, height).Add<CurrencySlider>();
    bar.m_slider = Bar(bar, "Bar", Palette::Violet, height);
    Stretch(*bar.m_slider, {16, 0, 0, 0});
    bar.m_icon = CounterIcon(bar, height);
    // Rounded to a whole text size: a height of 64 gives 41.6, and so 42.
    bar.m_textCount = Value(bar, "Count", {.size = std::round(height * 0.65f), .outline = true});
    return bar;
}

} // namespace Kit
