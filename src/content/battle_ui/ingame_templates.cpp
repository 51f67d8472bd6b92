/*
 * Builds the object trees seen during a battle: the screen with its header, controls and deck, the
 * progress indicator, the pause dialog, the introduction of a block and the announcement at the
 * start. A build function attaches a view or label to the root it is given, creates the children
 * and stores references to them in the component's fields, through which they can later be filled
 * and switched. The campaign, practice and multiplayer parts are built side by side, and none of
 * them is picked at this stage.
 */
#include "content/battle_ui/battle_views.h"

#include "content/common/players.h"
#include "content/common/widgets.h"
#include "content/home/play_buttons.h"
#include "content/home/player_labels.h"
#include "content/home/top_bar.h"
#include "content/items/items.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/ui/battle_timer_label.h"
#include "game/battle/ui/ingame_view.h"
#include "game/battle/ui/level_begin_overlay.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/battle/ui/progress_indicator.h"
#include "game/ui/battle/pause/pause_view.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/effects/highlights.h"
#include "zarn/ui/close_buttons.h"

namespace {

constexpr float HeaderHeight = 220;
constexpr LineOptions Centered{.spacing = 16, .align = Align::Center};

// Jumps to 1.4 times the size at once and eases back to normal within a quarter of a second.
const AnimationClip Bump = AnimationClip("Bump").Scale("", {{0, 1.4f}, {0.25f, 1, Ease::OutQuad}});
const AnimationClip Rest("Rest");
// Unrolls sideways from zero width in 0.35 seconds with a slight overshoot, while fading in over
// the first 0.15. It stays opaque until 2.2 seconds and has faded out at 2.6, so nobody has to
// dismiss it.
const AnimationClip Announce = AnimationClip("Announce")
                                   .Stretch("", {{0, {0, 1}}, {0.35f, {1, 1}, Ease::OutBack}})
                                   .Alpha("", {{0, 0}, {0.15f, 1}, {2.2f, 1}, {2.6f, 0}});

// Lays out the track and the count in a row on the root: the track takes the spare width, the
// count a fixed 150. The two number texts start empty and are left to the indicator, while the
// slash between them is final.
void BuildProgressIndicator(Object& root) {
    auto& indicator = Kit::Stretch(root).Add<ProgressIndicator>();
    root.Add<RowLayout>(LineOptions{.spacing = Metrics::Spacing});
    Object& track = Kit::FlexWidth(Kit::Size(Kit::Group(root, "Track"), -1, 48));
    Kit::Backed(track, Shapes::Rounded(24), Palette::Surface);
    indicator.m_slider = Kit::Bar(track, "Bar", Palette::Gold, 48);
    // The group already draws a rounded background, so the bar's own is hidden. This relies on the
    // bar having a child named "Track"; the search starts at the slider's object, so it does not
    // pick the group of the same name.
    Kit::Hide(*indicator.m_slider->Owner().FindChild("Track"));
    // An inset of 6 turns the outer radius of 24 into 18, which keeps the corners concentric.
    indicator.m_sliderFull = Kit::Stretch(Kit::Picture(track, "Full", Shapes::Rounded(18), Palette::Green), 6);

    Object& count = Kit::Size(Kit::Row(root, "Count", {.align = Align::Center}), 150, -1);
    indicator.m_textCurrent = Kit::Value(count, "Current", {});
    Kit::Value(count, "Of", {}, "/");
    indicator.m_textTarget = Kit::Value(count, "Target", {});
    // The animation sits on the row, so a bump scales both numbers and the slash together.
    indicator.m_animationBump = count.Add<Animation>();
    indicator.m_animClipBump = Bump;
    indicator.m_animClipReset = Rest;
}

BattleTimerLabel& AddTimer(Object& header) {
    Object& column = Kit::Size(Kit::Column(header, "Timer", {.spacing = 10, .align = Align::Center}), 190, -1);
    auto& timer = column.Add<BattleTimerLabel>();
    timer.m_countdownTimer = Kit::Countdown(column, "Countdown", {.size = Metrics::LargeText, .color = Palette::Cyan});
    timer.m_countdownSlider = Kit::CountdownBar(column, "Bar", Palette::Cyan, 24);
    timer.m_countdownEffect = column.Add<Zarn::CountdownEffect>();
    timer.m_countdownEffect->m_secondCount = 10;
    timer.m_countdownSFX = SFXParams::Load("ui/tick");
    // Animating the column makes the text and the bar jump together.
    timer.m_countdownAlertAnimation = column.Add<Animation>();
    timer.m_clipAlert = Bump;
    timer.m_clipReset = Rest;
    return timer;
}

// Puts three alternative titles into one box of the header. The view gets a reference to each, so
// that it can show the one that fits the battle; none of them is hidden when this returns.
void AddTitles(Object& titles, IngameView& view) {
    Object& campaign = Kit::Row(titles, "Campaign", Centered);
    view.m_contentCampaign = campaign;
    view.m_textCampaignName = Kit::Label(campaign, "Name");
    Kit::Value(campaign, "Dot", {}, "·");
    view.m_textLevel = Kit::Label(campaign, "Level", "MI_BATTLE_LEVEL_X");

    view.m_contentPractice = Kit::Label(titles, "Practice", "MI_PRACTICE").Owner();

    Object& opponent = Kit::Row(titles, "Opponent", Centered);
    view.m_contentMultiplayer = opponent;
    view.m_opponentFlag = Kit::Flag(opponent, "Flag", 40);
    view.m_textOpponentName = Kit::PlayerText(opponent, "Name", {});
    view.m_textOpponentGuildName =
        Kit::PlayerText(opponent, "Guild", {.size = Metrics::SmallText, .color = Palette::Muted});
    view.m_opponentTrophies = Kit::Trophies(opponent, "Trophies");
}

// The middle column flexes between the pause button and the timer. Its two boxes of 64 and the gap
// of 12 take up 140 of the header's 220 units.
void AddHeader(Object& content, IngameView& view) {
    Object& header = Kit::DockTop(Kit::Row(content, "Header", {.spacing = 28, .padding = {32, 28}}), HeaderHeight);
    Kit::Backed(header, nullptr, Palette::Ink);
    // The handler hangs on the escape button's event instead of the button's own, so a tap and the
    // back key both end in Pause.
    Kit::IconButton(header, "Pause", "ui/pause")
        .Owner()
        .Add<Zarn::EscapeButton>()
        .OnClick.Subscribe(&view, &IngameView::Pause);
    Object& middle = Kit::FlexWidth(Kit::Column(header, "Middle", {.spacing = 12, .align = Align::Center}));
    AddTitles(Kit::Size(Kit::Group(middle, "Titles"), -1, 64), view);
    view.m_progressIndicatorParent = Kit::Size(Kit::Group(middle, "Progress"), -1, 64);
    view.m_battleTimerLabel = AddTimer(header);
}

// Inspect and End Turn live in separate groups, so the view can swap the controls between turns by
// switching two objects. The deck panel is a sibling of both and can be shown independently.
void AddControls(Object& content, IngameView& view) {
    view.m_contentDuringNonTurn = Kit::Group(content, "Aiming");
    Button& inspect = Kit::IconButton(*view.m_contentDuringNonTurn, "Inspect", "ui/info", Palette::Blue, 104);
    Kit::Place(Kit::OnClick(inspect, view, &IngameView::Inspect), Kit::At::BottomLeft, Vec2(104), {32, 20});

    view.m_contentDuringTurn = Kit::Group(content, "In Flight");
    Button& endTurn = Kit::TextButton(*view.m_contentDuringTurn, "End Turn", "MI_END_TURN", Palette::Blue, 104);
    Kit::Place(Kit::OnClick(endTurn, view, &IngameView::EndTurn), Kit::At::BottomRight, {300, 104}, {-32, 20});

    Object& deck = Kit::Panel(content, "Deck", Palette::Surface, {.spacing = 12, .padding = Metrics::Spacing});
    view.m_deckContent = Kit::PlaceFitted(deck, Kit::At::Bottom, {0, 150}, Metrics::DialogWidth);
    Kit::Label(deck, "Title", "MI_INSPECT_DECK");
    view.m_deckParent = Kit::TileRow(deck, "Cards", 160);
}

void BuildIngameView(Object& root) {
    auto& view = Kit::FullScreen<IngameView>(root);
    // The field behind it takes the pointer.
    view.m_bgInput = false;
    Kit::HideTopBar(root);

    view.m_takeDamageOverlay = root.Add<Flash>();
    // Starts hidden and clear. The gradient begins at 40 percent red and ends at zero alpha after
    // 0.35 seconds, so a finished flash leaves no tint.
    view.m_takeDamageOverlay->m_graphic = Kit::Hide(Kit::Picture(root, "Hurt", nullptr, Color::Clear())).Get<Image>();
    view.m_takeDamageOverlay->m_duration = 0.35f;
    view.m_takeDamageOverlay->m_gradient = {{0, Palette::Red.WithAlpha(0.4f)}, {1, Palette::Red.WithAlpha(0)}};

    Object& content = Kit::SafeArea(root);
    view.m_content = content;
    AddHeader(content, view);
    AddControls(content, view);

    // The label sits on the root and not on the banner it refers to, so hiding the banner leaves
    // the label active.
    auto& timeout = root.Add<IngameTimeoutLabel>();
    // Kit::Ribbon returns the text, so its owner's parent is taken in order to place and hide the
    // whole ribbon.
    Object& banner = *Kit::Ribbon(root, "Timeout", "MI_TIME_UP").Owner().Parent();
    timeout.m_content = Kit::Hide(Kit::Place(banner, Kit::At::Center, {1000, 180}));
    timeout.m_timeoutSFX = SFXParams::Load("ui/error");
}

void BuildPauseView(Object& root) {
    auto& view = Kit::Dialog<PauseView>(root);
    Object& panel = Kit::DialogPanel(root, 720);
    Kit::Title(panel, "Title", "MI_PAUSED");
    Kit::TextButton(panel, "Resume", "MI_RESUME").Owner().Add<Zarn::ViewCloseButton>();
    view.m_buttonRestart = Kit::RestartButton(panel, "Restart").Owner();
    Kit::OnClick(Kit::TextButton(panel, "Exit", "MI_LEAVE_BATTLE", Palette::Red), view, &PauseView::Exit);
}

void BuildBlockIntroduction(Object& root) {
    auto& view = Kit::Dialog<LevelBlockIntroductionView>(root);
    // The arena has a dimming of its own, which spares the block; and of several introductions one shows at a time.
    view.m_showDimming = false;
    view.m_showPrevious = false;
    view.m_showPreviousDuringTransition = true;
    view.m_supportsCloning = true;

    Object& panel = Kit::Panel(Kit::SafeArea(root), "Panel", Palette::Paper, {.spacing = 20, .padding = 36});
    Kit::PlaceFitted(panel, Kit::At::Bottom, {0, 60}, 980);
    Object& row = Kit::Row(panel, "Row", {.spacing = 36});
    view.m_cardVisuals = Kit::CardFace(row, "Card", 210);
    Object& texts = Kit::FlexWidth(Kit::Column(row, "Texts", {.spacing = 8, .align = Align::Center}));
    Kit::Heading(texts, "Heading", "MI_NEW_DEFENDER");
    view.m_textName = Kit::Title(texts, "Name");
    view.m_textDesc = Kit::Label(texts, "Description", {}, {.size = 38, .color = Palette::Ink, .wrap = true});
    Kit::TextButton(panel, "Continue", "MI_GOT_IT")
        .Owner()
        .Add<Zarn::EscapeButton>()
        .OnClick.Subscribe(&view, &LevelBlockIntroductionView::Continue);
}

void BuildLevelBeginOverlay(Object& root) {
    auto& overlay = Kit::Stretch(root).Add<LevelBeginOverlay>();
    Object& content = Kit::Hide(Kit::Place(Kit::Group(root, "Content"), Kit::At::Center, {1000, 300}, {0, 620}));
    // The announcement lies above the views, and must let touches through to them.
    content.Add<CanvasGroup>().SetBlocksRaycasts(false);
    content.Add<Animation>(Announce);
    overlay.m_content = content;

    Object& campaign = Kit::Column(content, "Campaign");
    overlay.m_contentCampaign = campaign;
    overlay.m_textCampaignName = Kit::Ribbon(campaign, "Name", {}, Palette::Violet);
    overlay.m_textCampaignLevel = Kit::Title(campaign, "Level", "MI_BATTLE_LEVEL_X");
    overlay.m_contentPractice = Kit::Column(content, "Practice");
    Kit::Ribbon(*overlay.m_contentPractice, "Name", "MI_PRACTICE", Palette::Violet);

    // The player on the left, against the opponent on the right.
    Object& versus = Kit::Row(content, "Multiplayer", {.spacing = 24, .align = Align::Center});
    overlay.m_contentMultiplayer = versus;
    // Fills the references it is given, so both sides share one layout. The order of the calls
    // sets the order in the row: player, versus, opponent.
    const auto side = [&](std::string name, Ref<CountryFlag>& flag, Ref<Text>& text) {
        Object& player = Kit::FlexWidth(Kit::Column(versus, std::move(name), {.spacing = 8, .align = Align::Center}));
        flag = Kit::Flag(player, "Flag", 64);
        text = Kit::PlayerText(player, "Name", {.size = Metrics::LargeText, .outline = true});
    };
    side("Player", overlay.m_flagPlayer, overlay.m_textPlayerName);
    Kit::Title(versus, "Versus", "MI_VERSUS");
    side("Opponent", overlay.m_flagOpponent, overlay.m_textOpponentName);
}

} // namespace

const Template<IngameView> IngameViewTemplate("Ingame View", BuildIngameView);
const Template<ProgressIndicator> ProgressIndicatorTemplate("Progress Indicator", BuildProgressIndicator);
const Template<PauseView> PauseViewTemplate("Pause View", BuildPauseView);
const Template<LevelBlockIntroductionView> BlockIntroductionTemplate("Block Introduction", BuildBlockIntroduction);
const Template<> LevelBeginOverlayTemplate("Level Begin Overlay", BuildLevelBeginOverlay);
