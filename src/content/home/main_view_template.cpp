/*
 * Builds the home screen: a pager with five pages above a tab bar, and the navigator that ties the
 * two together. BuildMainView makes the pager and the navigator first, because AddPage creates
 * each page inside the navigator's scroller and enters it in the navigator's list. The pages'
 * screen components are driven by the pager elements' active and inactive events. The play page is
 * put together here, while the other pages are filled by their own builders. Once the pages exist,
 * StartOn moves them so that the play page is the one in sight.
 */
#include "content/home/home_templates.h"

#include "content/chat/chat_views.h"
#include "content/collection/collection.h"
#include "content/common/labels.h"
#include "content/common/scrolling.h"
#include "content/events/event_views.h"
#include "content/guild/guild_templates.h"
#include "content/home/menu_screen.h"
#include "content/home/player_labels.h"
#include "content/shop/shop.h"
#include "engine/animation/animation.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/menu/home/home_pages.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/home/main_view_navigator.h"
#include "game/ui/social/settings/settings_view.h"
#include "zarn/ui/close_buttons.h"

namespace {

// Enough for the tab bar to reach the screen's edges past any system bar.
constexpr float Bleed = 400;

// The first and last keys are the same place, so the four-second loop repeats without a jump. The
// middle key lifts the object by 16.
const AnimationClip Floating = AnimationClip("Floating")
                                   .Move("", {{0, {0, 0}}, {2, {0, 16}, Ease::InOutSine}, {4, {0, 0}, Ease::InOutSine}})
                                   .Looping();

// The image is made without a picture, for the tab to set later. The rise is the distance from the
// button's foot, which leaves room for the caption below.
Image& TabIcon(Kit::Node look, float size, float rise) {
    Image& icon = Kit::Icon(look, "Icon", "", size);
    Kit::Place(icon, Kit::At::Bottom, Vec2(size), {0, rise});
    return icon;
}

// A tab has three looks, each a group with its own icon: up, down and locked. The caption and the
// badge belong to the root, so they are shared by the looks. Only the down look is hidden here;
// the component holds all three groups to switch between them.
void BuildTabButton(Object& root) {
    auto& tab = root.Add<MainViewNavigatorButton>();
    tab.m_layoutElement = Kit::FlexWidth(root).Get<LayoutElement>();
    tab.m_button = Kit::OnClick(Kit::Pressable(root), tab, &MainViewNavigatorButton::OnClick);

    tab.m_contentUp = Kit::Group(root, "Up");
    tab.m_contentDown = Kit::Hide(Kit::Group(root, "Down"));
    tab.m_contentLocked = Kit::Group(root, "Locked");
    // Negative insets reach outward: the slab rises 28 above the button and runs on below it by
    // the bleed, so that no gap shows at the screen's foot.
    Kit::Stretch(Kit::Picture(*tab.m_contentDown, "Slab", Shapes::Outlined(Palette::Violet)), {0, -28, 0, -Bleed});
    tab.m_icons = {TabIcon(*tab.m_contentUp, 96, 72), TabIcon(*tab.m_contentDown, 140, 68),
                   TabIcon(*tab.m_contentLocked, 96, 72)};
    // The last icon is the locked one, so the order of the list above matters: another order would
    // fade the wrong look.
    tab.m_icons.back()->SetColor(Palette::White.WithAlpha(0.6f));
    Kit::Place(Kit::Icon(*tab.m_contentLocked, "Lock", "ui/lock", 44), Kit::At::Bottom, Vec2(44), {40, 68});

    tab.m_text = Kit::Label(root, "Text", "", {.size = Metrics::SmallText, .outline = true});
    Kit::DockBottom(*tab.m_text, 52, 14);
    tab.m_notificationBadge = Kit::Badge(root, {}, {-20, 0});
}

const Template<MainViewNavigatorButton> TabButtonTemplate("Tab Button", BuildTabButton);

// Makes a page in the pager and gives it the MainViewScreen that the navigator lists. The
// navigator's scroller must be set before the first call, since it is dereferenced here. Pages and
// list entries are added together, so both follow the order of the calls.
SnappingScrollerElement& AddPage(MainViewNavigator& navigator, std::string name, std::string tabID) {
    SnappingScrollerElement& page = Kit::Page(*navigator.m_scroller, std::move(name));
    auto& screen = page.Owner().Add<MainViewScreen>();
    screen.m_idText = std::move(tabID);
    screen.m_navigator = navigator;
    navigator.m_views.emplace_back(screen);
    page.m_onActive.Subscribe(&screen, &MainViewScreen::SetActive);
    return page;
}

// The arena gives up height first when the screen is short (a chat bar at its foot), so that the tiles under the
// battle button keep theirs; the island shrinks with it.
void AddArena(Kit::Node column) {
    Object& root = Kit::Size(Kit::Group(column, "Arena"), 800, -1);
    LayoutElement& height = root.Get<LayoutElement>();
    // The arena takes 720 when there is room and can be squeezed to 520. With no flexible height
    // it never claims spare room, which goes to the spacers around it and the battle button.
    height.SetMinHeight(520);
    height.SetPreferredHeight(720);
    height.SetFlexibleHeight(0);
    auto& arena = root.Add<ButtonArenas>();
    Kit::OnClick(Kit::Pressable(root), arena, &ButtonArenas::OnClick);

    // The top 150 is kept free of the island, as the name takes the first 110 and the standing
    // pill hangs from 116 down.
    Object& stage = Kit::Stretch(Kit::Group(root, "Stage"), {0, 150, 0, 10});
    Kit::Halo(stage, 700);
    arena.m_icon = Kit::Icon(stage, "Island", "", 0);
    // Only the island carries the animation, so the name and the pill stay still while it floats.
    arena.m_icon->Owner().Add<Animation>(Floating);

    arena.m_textThemeName = Kit::Label(root, "Name", "", {.size = 84, .outline = true});
    Kit::DockTop(*arena.m_textThemeName, 110);
    Object& pill = Kit::PlaceFitted(Kit::Pill(root, "Standing", 68), Kit::At::Top, {0, -116});
    arena.m_textArena = Kit::Label(pill, "Arena", "", {.size = 38, .color = Palette::Gold});
    Kit::Gap(pill, 0);
    Kit::Trophies(pill, "Trophies", 38).m_representsPlayer = true;
}

// The campaign's ID doubles as the text ID of its name, so a new tile needs a text under the same
// ID.
void AddProgress(Kit::Node row, std::string name, std::string campaignID, std::string_view icon) {
    Object& tile = Kit::FlexWidth(Kit::Column(row, std::move(name), {.spacing = 6, .padding = {24, 20}}));
    Kit::Backed(tile, Shapes::Outlined(Palette::Surface));
    Kit::Icon(tile, "Icon", icon, 112);
    // Held at its line's height: a squeezed name would shrink and lose its descenders.
    Kit::Label(tile, "Name", campaignID, {.size = 36, .outline = true}).Owner().Add<LayoutElement>().SetMinHeight(46);

    auto& progress = tile.Add<CampaignCompletionLabel>();
    // The ID may be moved only here, after the name label above has used it; moved earlier, it
    // would leave that label without its text.
    progress.m_campaignID = std::move(campaignID);
    progress.m_slider = Kit::Bar(tile, "Bar", Palette::Green, 48);
    progress.m_text = Kit::Value(*progress.m_slider, "Levels", {.size = 32, .outline = true});
}

// Adds the PlayScreen that BuildMainView later fetches from this page to hand it the chat bar.
// What should share the height goes into the column; the upsell, settings, event and inbox buttons
// are attached to the page itself and take no room from it.
void BuildPlayPage(SnappingScrollerElement& page) {
    auto& screen = page.Owner().Add<PlayScreen>();
    page.m_onActive.Subscribe(&screen, &PlayScreen::OnActive);

    // The foot leaves room for the top bar's chat button, which stands at the left above the tab bar.
    Object& column = Kit::Column(page, "Column", {.padding = {36, 0, 36, 136}});
    // This spacer and the one below the battle button share the spare height, so the arena and the
    // button float as one block between the top and the progress tiles.
    Kit::Spacer(column);
    AddArena(column);
    Button& battle = Kit::TextButton(column, "Battle", "MI_BATTLE", Palette::Gold, 196);
    Kit::Size(Kit::OnClick(battle, screen, &PlayScreen::Play), 570, -1);
    Kit::Spacer(column);

    Object& progress = Kit::Row(column, "Progress", {.spacing = 12});
    AddProgress(progress, "Training Progress", "CAMPAIGN_TRAINER", "ui/mode_training");
    AddProgress(progress, "Adventure Progress", "CAMPAIGN_ADVENTURE", "ui/mode_adventure");
    AddProgress(progress, "Boss Progress", "CAMPAIGN_BOSS_FIGHT", "ui/mode_boss");

    // New chests fly in from the battle button.
    Object& chests = Kit::Row(column, "Chest Slots", {.spacing = 12});
    for (int index = 0; index < 4; ++index) {
        Kit::ChestPlace(chests, fmt::format("Chest Slot {}", index + 1), battle.Owner());
    }

    // It ends above the modes and the chest slots, which it would otherwise keep from being pressed.
    Kit::Place(Kit::UpsellButtons(page), Kit::At::TopLeft, {180, 540}, {114, -470});

    Button& settings = Kit::IconButton(page, "Settings", "ui/settings", Palette::Violet, 104);
    Kit::OnClick(settings, settings.Owner().Add<ButtonSettings>(), &ButtonSettings::OnClick);
    Kit::Place(settings, Kit::At::TopRight, Vec2(104), {-24, -24});
    Kit::EventButtons(page);
    // Settings starts 24 below the top and is 104 high, so it ends at 128; starting at 148 leaves
    // a gap of 20. A change to the size or offset of one button has to be carried over to the
    // other.
    Kit::Place(Kit::InboxButton(page), Kit::At::TopRight, Vec2(104), {-24, -148});
}

// Lays the pages out so that this one is in sight from the first frame, at any screen size.
void StartOn(MainViewNavigator& navigator, Object& page) {
    // The page must have come from AddPage, which gives it the MainViewScreen fetched here.
    navigator.m_initialTab = page.Get<MainViewScreen>();
    RectTransform& pages = *navigator.m_scroller->m_content;
    // Anchors are fractions of the parent's size, so a whole number shifts by whole screens,
    // whatever the width in pixels. The play page is the third one added, with sibling index 2:
    // anchors of 0 and 1 would become -2 and -1, which puts the two pages before it out of sight
    // on the left.
    const Vec2 shift(page.SiblingIndex(), 0);
    pages.SetAnchors(pages.AnchorMin() - shift, pages.AnchorMax() - shift);
}

void BuildMainView(Object& root) {
    auto& view = Kit::FullScreen<MainView>(root);
    Object& column = Kit::MenuScreen(view, {});
    view.m_snappingScroller = Kit::Pager(column, "Pager");

    auto& backKey = root.Add<Zarn::EscapeButton>();
    // The component sits on the root of the whole screen, so it is to answer the back key alone
    // and not clicks.
    backKey.m_handleClicks = false;
    backKey.OnClick.Subscribe(&root.Add<ShowQuitDialog>(), &ShowQuitDialog::Show);

    Object& tabBar = Kit::Size(Kit::Group(column, "Tab Bar"), -1, Metrics::BottomBarHeight);
    // The background reaches past the bar at the left, right and foot, but not at the top, where
    // it would cover the pages.
    Kit::Stretch(Kit::Picture(tabBar, "Background", nullptr, Palette::Ink), {-Bleed, 0, -Bleed, -Bleed});
    auto& navigator = tabBar.Add<MainViewNavigator>();
    // This has to come before the first AddPage, which creates its page inside this scroller.
    navigator.m_scroller = view.m_snappingScroller;
    // No tab button is made here. The navigator gets the template and the row that is to hold the
    // buttons.
    navigator.m_buttonPrefab = TabButtonTemplate;
    navigator.m_buttonParent = Kit::Row(tabBar, "Tabs", {});

    // From here on the order of the calls is the order of the pages from left to right. Moving one
    // also changes the sibling index that StartOn reads.
    SnappingScrollerElement& shop = AddPage(navigator, "Shop Page", "TAB_SHOP");
    shop.m_onInactive.Subscribe(&Kit::ShopPage(shop), &ShopScreen::OnInactive);
    SnappingScrollerElement& attack = AddPage(navigator, "Attack Page", "TAB_ATTACK");
    attack.m_onActive.Subscribe(&attack.Owner().Add<OffenseScreen>(), &OffenseScreen::OnActive);
    BuildAttackPage(attack);
    SnappingScrollerElement& play = AddPage(navigator, "Play Page", "TAB_PLAY");
    BuildPlayPage(play);
    BuildDefencePage(AddPage(navigator, "Defence Page", "TAB_DEFENCE"));
    // The chat bar stands at the foot of the home screen while the setting puts it there.
    play.Owner().Get<PlayScreen>().m_chatButton = ChatBarTemplate.Instantiate(root);
    BuildGuildPage(AddPage(navigator, "Guild Page", "TAB_GUILD"));
    // Comes after the pages are added, because the shift depends on the page's final place among
    // its siblings.
    StartOn(navigator, play.Owner());
}

} // namespace

const Template<MainView> MainViewTemplate("Main View", BuildMainView);
