/*
 * Builds the screen that presents an opponent before the battle and the overlay shown during the
 * search. The screen's panel collects the opponent's profile and cards, the stakes, a countdown
 * and the buttons to attack or to move on, and the view receives references to the parts it has to
 * fill or switch. The overlay lies outside the view stack, so its cancel button reaches the screen
 * through BattleBeginView::Instance.
 */
#include "content/battle_ui/battle_views.h"

#include "content/common/players.h"
#include "content/common/widgets.h"
#include "content/home/player_labels.h"
#include "content/home/top_bar.h"
#include "content/items/items.h"
#include "engine/animation/animation.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/matchmaking/matchmaking_overlay.h"
#include "game/ui/battle/matchmaking/opponent_labels.h"
#include "game/ui/common/country_flag.h"
#include "zarn/ui/close_buttons.h"

namespace {

// Comes up from 900 units below its place in 0.35 seconds, slowing towards the end.
const AnimationClip SlideUp = AnimationClip("Slide Up").Move("", {{0, {0, -900}}, {0.35f, {0, 0}, Ease::OutCubic}});

// The preview label goes on the panel and the profile label on the row inside, linked by
// reference. The names take the spare width, which pushes the trophies to the far end.
PlayerBattlePreviewLabel& AddOpponent(Object& panel) {
    auto& preview = panel.Add<PlayerBattlePreviewLabel>();
    Object& row = Kit::Row(panel, "Opponent", {.spacing = 16});
    auto& profile = row.Add<PlayerProfileLabel>();
    profile.m_flag = Kit::Flag(row, "Flag");
    Object& names = Kit::FlexWidth(Kit::Column(row, "Names", {}));
    profile.m_textPlayerName =
        Kit::PlayerText(names, "Name", {.size = Metrics::LargeText, .align = TextAlign::Left, .outline = true});
    profile.m_textGuildName = Kit::PlayerText(
        names, "Guild", {.size = Metrics::SmallText, .color = Palette::Muted, .align = TextAlign::Left});
    profile.m_trophyLabel = Kit::Trophies(row, "Trophies", Metrics::LargeText);
    preview.m_playerProfileLabel = profile;
    preview.m_cardParent = Kit::TileRow(panel, "Cards", 170);
    return preview;
}

// Returns the number alone, as the caption is final; the caller's colour tells a gain from a loss.
Text& AddStake(Object& row, std::string name, std::string textID, Color color) {
    Object& pill = Kit::Pill(row, std::move(name), 72);
    Kit::Label(pill, "Caption", std::move(textID), {.size = Metrics::SmallText, .color = Palette::Muted});
    return Kit::Value(pill, "Trophies", {.color = color});
}

void AddTerms(Object& panel, BattleBeginView& view) {
    view.m_buffLabel = panel.Add<ArenaBuffLabel>();
    view.m_buffLabel->m_textDescription =
        Kit::Label(panel, "Buff", "MI_ARENA_BUFF", {.size = 38, .color = Palette::Cyan});
    // The label component sits on the panel itself, so the view gets the text's object as the part
    // to hide. Switching off the label's own object would take the whole panel with it.
    view.m_buffContent = view.m_buffLabel->m_textDescription->Owner();

    Object& row = Kit::Row(panel, "Stakes", {.spacing = 16, .align = Align::Center});
    view.m_textDeltaWin = AddStake(row, "Win", "MI_VICTORY", Palette::Green);
    view.m_textDeltaLose = AddStake(row, "Lose", "MI_DEFEAT", Palette::Red);
    view.m_countdownTimer = Kit::CountdownPill(row, "Countdown", 72);
    view.m_countdownSlider = Kit::CountdownBar(panel, "Time Left", Palette::Cyan, 28);
}

void BuildBattleBeginView(Object& root) {
    auto& view = Kit::FullScreen<BattleBeginView>(root);
    Kit::ShowTopBar(root, HUDLabel::Behaviour::EnableAsNonInteractable);
    Object& area = Kit::BelowTopBar(root);

    // The root is no button, so this one is told to leave clicks alone, and Back comes from the
    // key.
    auto& backKey = root.Add<Zarn::EscapeButton>();
    backKey.m_handleClicks = false;
    backKey.OnClick.Subscribe(&view, &BattleBeginView::Back);

    Button& forfeit = Kit::TextButton(area, "Give Up", "MI_GIVE_UP", Palette::Red, 104);
    Button& retreat = Kit::TextButton(area, "Retreat", "MI_CANCEL_SEARCH", Palette::Red, 104);
    // Forfeit and retreat share one spot and one size, so just one of them should be visible at a
    // time. Both stay outside the sliding content and do not move with it.
    view.m_buttonForfeit =
        Kit::Place(Kit::OnClick(forfeit, view, &BattleBeginView::Forfeit), Kit::At::TopLeft, {280, 104}, {24, -24});
    view.m_buttonRetreat =
        Kit::Place(Kit::OnClick(retreat, view, &BattleBeginView::Retreat), Kit::At::TopLeft, {280, 104}, {24, -24});

    Object& content = Kit::Group(area, "Opponent Content");
    // The clip ends at {0, 0}, so it moves a wrapping group and leaves the panel its own offset of
    // 24.
    view.m_contentAppearAnimation = content.Add<Animation>(SlideUp);
    Object& panel = Kit::Panel(content, "Panel", Palette::Surface, {.spacing = 20, .padding = 36});
    Kit::PlaceFitted(panel, Kit::At::Bottom, {0, 24}, 1020);
    view.m_opponentLabel = AddOpponent(panel);
    AddTerms(panel, view);

    Object& buttons = Kit::Row(panel, "Buttons");
    view.m_buttonNext = Kit::PayButton(buttons, "Next", "MI_NEXT_OPPONENT", Palette::Blue);
    Kit::FlexWidth(*view.m_buttonNext);
    Kit::FlexWidth(Kit::OnClick(Kit::TextButton(buttons, "Attack", "MI_ATTACK_NOW", Palette::Gold), view,
                                &BattleBeginView::Attack));
}

void BuildMatchmakingOverlay(Object& root) {
    auto& overlay = Kit::Stretch(root).Add<MatchmakingOverlay>();
    Object& content = Kit::Hide(Kit::Group(root, "Searching"));
    overlay.m_content = content;
    Kit::Background(content);
    Kit::Halo(content, 900);
    Kit::Place(Kit::Spinner(content, "Spinner"), Kit::At::Center, Vec2(180), {0, 90});
    Kit::Place(Kit::Title(content, "Text", "MI_SEARCHING_OPPONENT"), Kit::At::Center, {960, 120}, {0, -100});
    Button& cancel = Kit::TextButton(content, "Cancel", "MI_CANCEL_SEARCH", Palette::Red);
    Kit::Place(cancel, Kit::At::Bottom, {420, Metrics::ButtonHeight}, {0, 160});
    Kit::OnClick(cancel, overlay, [] {
        // Without a view there is nothing to retreat from, and the click does nothing.
        if (BattleBeginView::Instance) {
            BattleBeginView::Instance->Retreat();
        }
    });
}

} // namespace

const Template<BattleBeginView> BattleBeginViewTemplate("Battle Begin View", BuildBattleBeginView);
const Template<> MatchmakingOverlayTemplate("Matchmaking Overlay", BuildMatchmakingOverlay);
