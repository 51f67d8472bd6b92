/*
 * Builds the battle log's entry, the day header that goes between entries, and the two dialogs
 * that list them: the log itself and a recap. Both dialogs hold the same two templates and a
 * scrolling parent, and leave it to their components to create the entries. An entry has a row for
 * the two players and the outcome, a row for the completion and the time, and a part with decks
 * and rewards that starts collapsed. AddBattleLogViews registers the dialogs alone, because the
 * entry and the header are reached through the dialogs' fields.
 */
#include "content/common/labels.h"
#include "content/common/players.h"
#include "content/common/widgets.h"
#include "content/events/event_views.h"
#include "content/home/player_labels.h"
#include "content/items/items.h"
#include "engine/audio/audio_source.h"
#include "game/ui/battle/matchmaking/opponent_labels.h"
#include "game/ui/battle/result/result_labels.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/events/battle_log.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr float CardWidth = 92;

// Builds one player's column: flag and name in a row, trophies below. The returned label sits on
// the column itself, so a caller can add more to that side through its Owner, as the opponent's
// profile button does.
PlayerProfileLabel& AddSide(Object& parent, std::string name, TextAlign align) {
    Object& column = Kit::FlexWidth(Kit::Column(parent, std::move(name), {.spacing = 4}));
    auto& profile = column.Add<PlayerProfileLabel>();
    Object& who = Kit::Row(column, "Who", {.spacing = 10, .align = Align::Center});
    profile.m_flag = Kit::Flag(who, "Flag", 36);
    profile.m_textPlayerName =
        Kit::PlayerText(Kit::FlexWidth(who), "Name", {.size = Metrics::SmallText, .align = align, .outline = true});
    profile.m_trophyLabel = Kit::Trophies(column, "Trophies", Metrics::SmallText);
    return profile;
}

// Writes its results into the two references passed in, so the same code fills the label's fields
// for either player.
Object& AddDeck(Object& parent, std::string name, Ref<Zarn::TextLocalizer>& title, Ref<Object>& deck) {
    Object& column = Kit::Column(parent, std::move(name), {.spacing = 4});
    title = Kit::Heading(column, "Title");
    deck = Kit::TileRow(column, "Cards", CardWidth, 10);
    return column;
}

void BuildBattleLogLabel(Object& root) {
    root.Add<ColumnLayout>(LineOptions{.spacing = 8, .padding = 20});
    Kit::Backed(root, Shapes::Rounded(), Palette::Shade);
    auto& label = root.Add<BattleLogLabel>();
    // The whole entry is one button. The opponent's info button and those in the expanded part lie
    // inside it with handlers of their own.
    Kit::OnClick(Kit::Pressable(root), label, &BattleLogLabel::OnClick);

    Object& top = Kit::Row(root, "Top", {.spacing = 14, .align = Align::Center});
    // The icon starts as an attack; both sprites are loaded here so that the label has either one
    // at hand.
    label.m_icon = Kit::Icon(top, "Kind", "ui/attack", 72);
    label.m_attackSprite = Sprite::Load("ui/attack");
    label.m_defenseSprite = Sprite::Load("ui/defence");
    label.m_player1ProfileLabel = AddSide(top, "Player", TextAlign::Left);
    Object& outcome = Kit::Column(top, "Outcome", {.spacing = 2, .align = Align::Center});
    // Win and Lose are both built into the entry, and the label gets their objects, not their
    // texts, so that it can switch each as a whole.
    label.m_contentWin =
        Kit::Label(outcome, "Win", "MI_VICTORY", {.size = Metrics::SmallText, .color = Palette::Green, .outline = true})
            .Owner();
    label.m_contentLose =
        Kit::Label(outcome, "Lose", "MI_DEFEAT", {.size = Metrics::SmallText, .color = Palette::Red, .outline = true})
            .Owner();
    label.m_player2ProfileLabel = AddSide(top, "Opponent", TextAlign::Right);
    Button& profile = Kit::IconButton(label.m_player2ProfileLabel->Owner(), "Profile", "ui/info", Palette::Violet, 56);
    Kit::OnClick(profile, label, &BattleLogLabel::ShowOpponentProfile);

    Object& bottom = Kit::Row(root, "Bottom", {.spacing = 14, .align = Align::Center});
    Slider& bar = Kit::Bar(bottom, "Completion", Palette::White, 40);
    Kit::FlexWidth(bar);
    auto& completion = bar.Owner().Add<LevelCompletionSlider>();
    // The same bar serves as slider and as parent: the level's component sits on it, and its
    // percentage and its two content groups are children of it.
    completion.m_clearSlider = bar;
    completion.m_fills = {bar.m_fill};
    // The fill shows who won, so it stays the same when the level was cleared.
    completion.m_sliderContentIncomplete = Kit::Group(bar, "Incomplete");
    completion.m_sliderContentFull = Kit::Group(bar, "Full");
    completion.m_textClearedAmount = Kit::Value(bar, "Percent", {.size = 28, .outline = true});
    completion.m_countUpSFX = bar.Owner().Add<AudioSource>(AudioClip::Load("ui/count"));
    completion.m_sliderFullSFX = SFXParams::Load("ui/coin");
    label.m_completionSlider = completion;
    // The radius follows from the bar: half its height of 40 is 20, less the outline, so that the
    // fill's corners sit inside the frame's.
    label.m_winSliderSprite = Shapes::Outlined(Palette::Green, 20 - Metrics::Outline, Palette::Green);
    label.m_loseSliderSprite = Shapes::Outlined(Palette::Red, 20 - Metrics::Outline, Palette::Red);
    label.m_textTimestamp = Kit::Value(bottom, "Time", {.size = 28, .color = Palette::Grey});

    Object& expand = Kit::Column(root, "Expand", {.spacing = 8});
    // GetOrAdd, because the column may already have a layout element, and a second one would
    // compete with it. With both heights at zero the collapsed part asks the entry's layout for no
    // room.
    label.m_layoutElement = expand.GetOrAdd<LayoutElement>();
    label.m_layoutElement->SetMinHeight(0);
    label.m_layoutElement->SetPreferredHeight(0);
    label.m_expandContent = Kit::Hide(expand);
    label.m_deckContent = Kit::Column(expand, "Decks", {.spacing = 8});
    AddDeck(*label.m_deckContent, "Own Deck", label.m_textTitleP1, label.m_deckParent1);
    AddDeck(*label.m_deckContent, "Their Deck", label.m_textTitleP2, label.m_deckParent2);
    // Rewards start hidden inside the expandable part while the decks do not, so opening that part
    // alone shows just the decks.
    label.m_rewardContent = Kit::Hide(Kit::Column(expand, "Rewards", {}));
    label.m_rewardParent = Kit::TileRow(*label.m_rewardContent, "Items", CardWidth);
    Object& actions = Kit::Row(expand, "Actions", {.spacing = 12, .align = Align::Center});
    Kit::Hide(Kit::OnClick(Kit::TextButton(actions, "Revenge", "MI_REVENGE", Palette::Red, 72), label,
                           &BattleLogLabel::Revenge));
}

const Template<TimeStampLabel> DayHeaderTemplate("Day Header", [](Object& root) {
    root.Add<RowLayout>(LineOptions{.padding = {8, 12, 8, 4}});
    auto& label = root.Add<TimeStampLabel>();
    label.m_textTimeStamp = Kit::Label(root, "Date", {}, {.size = Metrics::SmallText, .color = Palette::Violet});
});

void BuildBattleLogView(Object& root) {
    Kit::Dialog<BattleLogView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 16, .padding = 36}),
                               Kit::At::Center, {980, 1560});
    Kit::Title(panel, "Title", "MI_BATTLE_LOG");
    // The dialog's component is on the root, but the one that fills the list is on the panel,
    // beside the objects that it refers to.
    auto& list = panel.Add<BattleLogUI>();
    ScrollView& scroll = Kit::List(panel, "Entries", {.spacing = 14});
    list.m_entryParent = scroll.Content().Owner();
    // The entry template is defined near the end; its earlier declaration is what lets the
    // builders up here name it.
    list.m_entryPrefab = BattleLogLabelTemplate;
    list.m_timeStambLabelPrefab = DayHeaderTemplate;
    list.m_loadingIndicator = Kit::Place(Kit::Spinner(panel, "Loading"), Kit::At::Center, Vec2(140));
    // Shown once the answer says that there is nothing, not beside the spinner while it is awaited.
    list.m_noEntriesContent = Kit::Hide(Kit::Place(
        Kit::Label(panel, "No Entries", "MI_BATTLE_LOG_EMPTY", {.color = Palette::Grey, .wrap = true}).Owner(),
        Kit::At::Center, {800, 200}));
    Kit::CloseButton(panel);
}

void BuildRecapView(Object& root) {
    // Here the view itself holds the entry parent and the templates, without a separate list
    // component. There is no spinner, no text for an empty list and no close button: Continue
    // closes the view.
    auto& view = Kit::Dialog<RecapView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 16, .padding = 36}),
                               Kit::At::Center, {980, 1400});
    Kit::Title(panel, "Title", "MI_RECAP_TITLE");
    Kit::Label(panel, "Subtitle", "MI_RECAP_DESC", {.color = Palette::Ink, .wrap = true});
    view.m_trophyChange = Kit::Trophies(Kit::Pill(panel, "Rating", 72), "Trophies", Metrics::LargeText);
    ScrollView& scroll = Kit::List(panel, "Entries", {.spacing = 14});
    view.m_entryParent = scroll.Content().Owner();
    view.m_entryPrefab = BattleLogLabelTemplate;
    view.m_timeStambLabelPrefab = DayHeaderTemplate;
    Kit::OnClick(Kit::TextButton(panel, "Continue", "MI_CONTINUE"), view, &RecapView::Close);
}

} // namespace

const Template<BattleLogLabel> BattleLogLabelTemplate("Battle Log Entry", BuildBattleLogLabel);
const Template<BattleLogView> BattleLogViewTemplate("BattleLogView", BuildBattleLogView);
const Template<RecapView> RecapViewTemplate("RecapView", BuildRecapView);

void AddBattleLogViews(Zarn::ViewManager& layer) {
    layer.Register(BattleLogViewTemplate);
    layer.Register(RecapViewTemplate);
}
