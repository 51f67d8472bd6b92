/*
 * Builds the screens of live events: the entries of the events page, the dialogs that those
 * entries lead to, and the wheel of fortune. Each entry builder calls EntryFrame for the title,
 * the state texts and the lock, and then fills the body that it gets back; the dialogs share
 * AddTitle, and several share EventPanel. Quest lists, roads and rankings come from helpers that
 * attach the list component and return it, so that the caller can store it in its label or view.
 * Two functions at the end publish the results: AddLiveEventViews registers the dialogs with a
 * view manager, and AddEventTemplates registers the entries under asset names.
 */
#include "content/common/labels.h"
#include "content/common/players.h"
#include "content/common/popups.h"
#include "content/common/scrolling.h"
#include "content/events/event_views.h"
#include "content/home/home_templates.h"
#include "content/home/top_bar.h"
#include "content/items/item_labels.h"
#include "content/items/item_particles.h"
#include "content/items/items.h"
#include "content/items/prices.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/events/event_labels.h"
#include "game/ui/events/event_views.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/events/quests.h"
#include "game/ui/events/wheel_of_fortune.h"
#include "game/ui/menu/home/currency_label.h"
#include "game/ui/menu/items/bundle_label.h"
#include "game/ui/menu/shop/offer_labels.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/ui/time/countdowns.h"
#include "zarn/ui/view_manager.h"

namespace {

using Protocol::EventState;

// Title, info and the state's countdown, on one line.
// A view's close button stands where the badge would be; the view marks its event seen anyway.
EventTitleLabel& AddTitle(Object& parent, bool withInfo = true, bool withBadge = true) {
    // The name is flexible and pushes the info button, the timers and the badge to the right end.
    // Without the info button or the badge, the matching field of the title is simply not
    // assigned.
    Object& row = Kit::Row(parent, "Title", {.spacing = 12, .align = Align::Center});
    auto& title = row.Add<EventTitleLabel>();
    title.m_textTitle = Kit::Label(Kit::FlexWidth(row), "Name", "",
                                   {.size = Metrics::LargeText, .align = TextAlign::Left, .outline = true});
    if (withInfo) {
        title.m_infoButton = Kit::InfoButton(row, ShowInfoView::Type::Dialog);
    }
    // Makes a pill with an optional caption and returns the countdown inside it, not the pill. It
    // captures by reference, which is fine because it is called only within this function.
    const auto timer = [&](std::string name, std::string captionID) -> Zarn::CountdownTimer& {
        Object& pill = Kit::Pill(row, std::move(name), 60);
        if (!captionID.empty()) {
            Kit::Label(pill, "Caption", std::move(captionID), {.size = 28, .color = Palette::Muted});
        }
        return Kit::Countdown(pill, "Time", {.size = 30, .color = Palette::Gold, .outline = true});
    };
    title.m_announcedTimer = timer("Announced", "MI_EVENT_STARTS_IN");
    // The countdown's parent is the pill, so this content covers caption and time together.
    // Another object put between the two would make this the wrong one; the same goes for the two
    // timers below.
    title.m_announcedContent = title.m_announcedTimer->Owner().Parent();
    title.m_activeTimer = timer("Active", "");
    title.m_activeContent = title.m_activeTimer->Owner().Parent();
    title.m_endedTimer = timer("Ended", "MI_EVENT_ENDED");
    title.m_endedContent = title.m_endedTimer->Owner().Parent();
    if (withBadge) {
        title.m_notificationBadge = Kit::Badge(row);
    }
    return title;
}

// The frame of an entry, with the state visuals that dim it before and after it runs.
template <class Label>
Label& EntryFrame(Object& root, Object*& body) {
    // The caller passes the address of nothing yet: body is an output, set to the column that the
    // caller then fills. The label type is the template's argument, so one frame serves every kind
    // of entry.
    root.Add<ColumnLayout>(LineOptions{.spacing = 14, .padding = 24});
    Kit::Backed(root, Shapes::Outlined(Palette::Surface));
    auto& label = root.Add<Label>();
    label.m_titleLabel = AddTitle(root);
    body = &Kit::Column(root, "Body", {.spacing = 12});
    Object& soon = Kit::Label(root, "Soon", "MI_EVENT_COMING_SOON", {.color = Palette::Muted}).Owner();
    Object& over = Kit::Label(root, "Over", "MI_EVENT_OVER", {.color = Palette::Muted}).Owner();
    // One content per state: the "soon" text when announced, the body when active, the "over" text
    // when ended. Whatever a builder puts into the body is therefore shown only while the event
    // runs, unless the builder changes this table.
    label.m_states = {{.State = EventState::Announced, .Content = {soon}},
                      {.State = EventState::Active, .Content = {*body}},
                      {.State = EventState::Ended, .Content = {over}}};
    // The lock is not part of the state table. It starts hidden and has a field of its own, so it
    // can be switched apart from the event's state.
    Object& locked = Kit::Hide(Kit::Row(root, "Locked", {.spacing = 10, .align = Align::Center}));
    Kit::Icon(locked, "Lock", "ui/lock", 48);
    label.m_textLocked = Kit::Label(locked, "Text", "MI_EVENT_LOCKED_LEVEL_X", {.color = Palette::Muted});
    label.m_contentLocked = locked;
    return label;
}

// Quests.

void BuildQuestLabel(Object& root) {
    root.Add<RowLayout>(LineOptions{.spacing = 16, .padding = {20, 14}, .align = Align::Center});
    Kit::Backed(root, Shapes::Rounded(), Palette::Shade);
    auto& label = root.Add<QuestLabel>();
    // On the root, so that its alpha applies to the whole quest at once, rewards and button
    // included.
    label.m_canvasGroup = root.Add<CanvasGroup>();
    Object& text = Kit::FlexWidth(Kit::Column(root, "Text", {.spacing = 6}));
    label.m_textTitle =
        Kit::Label(text, "Title", "", {.size = Metrics::SmallText, .color = Palette::Violet, .align = TextAlign::Left});
    label.m_textObjective =
        Kit::Label(text, "Objective", "",
                   {.size = Metrics::BodyText, .color = Palette::Ink, .align = TextAlign::Left, .wrap = true});
    label.m_progressSlider = Kit::Bar(text, "Progress", Palette::Green, 40);
    // The count is a child of the bar, so it lies over the fill and goes away with the bar.
    label.m_textProgress = Kit::Value(*label.m_progressSlider, "Count", {.size = 28, .outline = true});
    label.m_rewardParent = Kit::TileRow(root, "Rewards", 110, 8);
    label.m_bundleLabelPrefab = BundleLabelTemplate;
    Object& claim = Kit::Column(root, "Claim", {.spacing = 6, .align = Align::Center});
    label.m_buttonClaim =
        Kit::OnClick(Kit::TextButton(claim, "Claim", "MI_CLAIM", Palette::Green, 88), label, &QuestLabel::Claim);
    Kit::Size(*label.m_buttonClaim, 200, -1);
    Image& check = Kit::Icon(claim, "Claimed", "ui/check", 64);
    check.SetColor(Palette::Green);
    label.m_contentClaimed = {check.Owner()};
    // Here just the badge counts as claimable content, so the button itself can stay in view for a
    // quest that is not finished yet.
    label.m_contentClaimable = {Kit::Badge(*label.m_buttonClaim).Owner()};
    label.m_particleEmitter = Kit::Emitter(root);
    label.m_claimSFX = SFXParams::Load("ui/reward");
}

const Template<QuestLabel> QuestLabelTemplate("Quest", BuildQuestLabel);

// A stop of the road: the requirement over its rewards, hung from its place on the bar.
void BuildRoadQuest(Object& root) {
    // Both anchors have the same x, so the stop has no width of its own from its parent and takes
    // 150 from the size delta, while it fills the height. Moving it along the track means changing
    // that x in both: at 0.5 it would stand at the middle, still 150 wide.
    RectTransform& rect = root.GetRect();
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetSizeDelta({150, 0});
    root.Add<ColumnLayout>(LineOptions{.spacing = 4, .align = Align::Center});
    auto& label = root.Add<QuestLabel>();
    label.m_canvasGroup = root.Add<CanvasGroup>();
    label.m_textRequirement = Kit::Value(root, "Requirement", {.size = 30, .color = Palette::Gold, .outline = true});
    label.m_rewardParent = Kit::TileRow(root, "Rewards", 96, 4);
    label.m_bundleLabelPrefab = BundleLabelTemplate;
    label.m_buttonClaim =
        Kit::OnClick(Kit::TextButton(root, "Claim", "MI_CLAIM", Palette::Green, 60), label, &QuestLabel::Claim);
    Kit::Size(*label.m_buttonClaim, 140, -1);
    // Unlike in the list's quest, the whole button is the claimable content, so a stop has no
    // button until there is something to claim.
    label.m_contentClaimable = {label.m_buttonClaim->Owner()};
    Image& check = Kit::Icon(root, "Claimed", "ui/check", 48);
    check.SetColor(Palette::Green);
    label.m_contentClaimed = {check.Owner()};
    label.m_particleEmitter = Kit::Emitter(root);
    label.m_claimSFX = SFXParams::Load("ui/reward");
}

const Template<QuestLabel> RoadQuestTemplate("Road Quest", BuildRoadQuest);

// The list component and the quests share one column: the component sits on it and also uses it as
// the parent for its labels, so the column's layout stacks them 10 apart.
QuestsList& AddQuestList(Object& parent, std::string name, QuestsList::Order order = QuestsList::Order::State) {
    Object& column = Kit::Column(parent, std::move(name), {.spacing = 10});
    auto& list = column.Add<QuestsList>();
    list.m_order = order;
    list.m_labelPrefab = QuestLabelTemplate;
    list.m_labelParent = column;
    return list;
}

// A road is a quest list drawn as a bar with stops. The points pill and the progress bar make the
// first line, and the stops go on a track below it. Its order is None, since the place of a stop
// comes from its anchors and not from its turn in the list.
QuestsRoadList& AddRoad(Object& parent, std::string name) {
    Object& road = Kit::Column(parent, std::move(name), {.spacing = 8});
    auto& list = road.Add<QuestsRoadList>();
    list.m_order = QuestsList::Order::None;
    Object& bar = Kit::Row(road, "Bar", {.spacing = 12, .align = Align::Center});
    Object& pill = Kit::Pill(bar, "Points", 64);
    Kit::Icon(pill, "Icon", "icons/event_point", 48);
    list.m_textPoints = Kit::Value(pill, "Number", {.size = 34, .outline = true}, "0");
    list.m_slider = Kit::Bar(bar, "Progress", Palette::Gold, 40);
    Kit::FlexWidth(*list.m_slider);
    // The stops hang under the bar's length, placed by their anchors.
    Object& stops = Kit::Size(Kit::Group(road, "Stops"), -1, 250);
    // The insets of 150 and 40 shorten the track to about the stretch of the bar, which begins
    // right of the points pill. The track is a plain group: a layout on it would overrule the
    // stops' anchors.
    list.m_labelParent = Kit::Stretch(Kit::Group(stops, "Track"), {150, 0, 40, 0});
    list.m_labelPrefab = RoadQuestTemplate;
    return list;
}

// The ranking's entries are the leaderboards' own templates.
EventLeaderboardPlayerList& AddRanking(Object& parent, std::string name, float height) {
    // The area has no layout, so the list, the spinner and the empty text can lie over one another
    // in it.
    Object& area = Kit::Size(Kit::Group(parent, std::move(name)), -1, height);
    ScrollRecycler& recycler = Kit::RecycledList(area, "List", 8);
    // RecycledList asks for flexible height, which means nothing in an area without a layout, so
    // the scroll view is stretched instead. It has to be reached through m_scrollRect, because the
    // recycler's own object is the content.
    Kit::Stretch(recycler.m_scrollRect->Owner());
    // The few rows fit, and a drag over them scrolls the event list around them.
    recycler.m_scrollRect->m_vertical = false;
    auto& list = recycler.Owner().Add<EventLeaderboardPlayerList>();
    list.m_scrollRecycler = recycler;
    list.m_loadingIndicator = Kit::Place(Kit::Spinner(area, "Loading", 100), Kit::At::Center, Vec2(100));
    list.m_noEntriesContent = Kit::Place(
        Kit::Label(area, "Empty", "MI_RANKING_EMPTY", {.color = Palette::Muted}).Owner(), Kit::At::Center, {700, 80});
    return list;
}

// The entries.

void BuildPlainEntry(Object& root) {
    // EntryFrame sets this pointer, so it must run before the body is used. The other entry
    // builders open in the same way.
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabel>(root, body);
    (void)label;
    Kit::Label(*body, "Description", "MI_EVENT_RUNNING", {.color = Palette::Muted});
}

// Used by two templates: the entry for an event with its own quests page, and the child entry
// inside a parent event.
void BuildQuestsButtonEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelButtonQuests>(root, body);
    Kit::OnClick(Kit::TextButton(*body, "Quests", "MI_EVENT_QUESTS", Palette::Blue, 96), label,
                 &EventLabelButtonQuests::OnClick);
}

void BuildRankingButtonEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelButtonLeaderboards>(root, body);
    Kit::OnClick(Kit::TextButton(*body, "Ranking", "MI_EVENT_RANKING", Palette::Gold, 96), label,
                 &EventLabelButtonLeaderboards::OnClick);
}

void BuildCompetitionEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelCompetitionEternal>(root, body);
    label.m_questsList = AddRoad(*body, "Road");
    Kit::Heading(*body, "Top Heading", "MI_EVENT_TOP_THREE");
    // 3 * 124 + 20 gives 392: height for three rows, where the two gaps of 8 between them take 16
    // of the extra 20.
    label.m_leaderboardList = AddRanking(*body, "Top Three", 3 * 124 + 20);
    Object& buttons = Kit::Row(*body, "Buttons", {.spacing = 16});
    // Both buttons are flexible, so they share the row's width.
    Kit::FlexWidth(Kit::OnClick(Kit::TextButton(buttons, "Ranking", "MI_EVENT_RANKING", Palette::Gold, 96), label,
                                &EventLabelCompetitionEternal::OpenLeaderboard));
    Kit::FlexWidth(Kit::OnClick(Kit::TextButton(buttons, "Play", "MI_EVENT_PLAY_ENDLESS", Palette::Green, 96), label,
                                &EventLabelCompetitionEternal::GoToEternal));
}

void BuildMinigameEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelMinigame>(root, body);
    // The card and its Spin button call the same handler. The card is on the root, outside the
    // body, so it can be pressed in states where the button is hidden.
    Kit::OnClick(Kit::Pressable(root), label, &EventLabelMinigame::OnClick);
    Kit::Label(*body, "Caption", "MI_WHEEL_MAIN_PRIZES", {.size = Metrics::SmallText, .color = Palette::Muted});
    label.m_mainPrizeParent = Kit::TileRow(*body, "Prizes", 130, 12);
    Button& spin = Kit::OnClick(Kit::TextButton(*body, "Spin", "MI_WHEEL_OPEN", Palette::Gold, 96), label,
                                &EventLabelMinigame::OnClick);
    // The badge hangs on the Spin button, apart from the one that AddTitle has already put in the
    // title.
    label.m_notification = Kit::Badge(spin);
}

void BuildQuestsEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelQuests>(root, body);
    label.m_questsList = AddQuestList(*body, "Quests");
}

void BuildShopButtonEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelButtonShop>(root, body);
    Kit::Label(*body, "Description", "MI_EVENT_SHOP_DESC", {.color = Palette::Muted, .wrap = true});
    Kit::OnClick(Kit::TextButton(*body, "Shop", "MI_EVENT_SHOP", Palette::Gold, 96), label,
                 &EventLabelButtonShop::OnClick);
}

// Entries on a campaign of the event.

void BuildCampaignEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelPlayable>(root, body);
    label.m_campaignLabel = Kit::CampaignCard(*body, "Campaign", "MI_CAMPAIGN_LEVEL_X_OF_Y");
}

// A compact form of the campaign entry: progress as a number beside a star, and a Play button that
// fills the rest of the row, in place of the whole campaign card.
void BuildCampaignButtonEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelButtonPlayable>(root, body);
    Object& row = Kit::Row(*body, "Row", {.spacing = 16, .align = Align::Center});
    Object& pill = Kit::Pill(row, "Progress", 72);
    Kit::Icon(pill, "Icon", "ui/star", 48);
    label.m_textProgress = Kit::Value(pill, "Number", {.size = 34, .outline = true});
    Kit::FlexWidth(Kit::OnClick(Kit::TextButton(row, "Play", "MI_PLAY", Palette::Green, 96), label,
                                &EventLabelButtonPlayable::OnClick));
}

// A competition's campaign, its road, and its top three with the way to the whole ranking.
void AddCompetitionCampaign(Object& body, EventLabelCompetitionCampaign& label) {
    // Takes the label by its base type, so that the skill competition can pass its own label and
    // get the same fields filled. The contents are appended to the body, below whatever the caller
    // has put there.
    label.m_campaignLabel = Kit::CampaignCard(body, "Campaign", "MI_CAMPAIGN_LEVEL_X_OF_Y");
    label.m_questsList = AddRoad(body, "Road");
    Kit::Heading(body, "Top Heading", "MI_EVENT_TOP_THREE");
    label.m_leaderboardList = AddRanking(body, "Top Three", 3 * 124 + 20);
    Kit::OnClick(Kit::TextButton(body, "Ranking", "MI_EVENT_RANKING", Palette::Gold, 96), label,
                 &EventLabelCompetitionCampaign::OpenLeaderboard);
}

void BuildCampaignCompetitionEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelCompetitionCampaign>(root, body);
    AddCompetitionCampaign(*body, label);
}

void BuildSkillCompetitionEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelCompetitionSkillCampaign>(root, body);
    // The deck is added before the shared part, which places it above the campaign card.
    Kit::Label(*body, "Deck Caption", "MI_SKILL_DECK", {.size = Metrics::SmallText, .color = Palette::Muted});
    label.m_deckParent = Kit::TileRow(*body, "Deck", 130, 10);
    AddCompetitionCampaign(*body, label);
}

// Its states are not shown by the entry's own contents: the cards follow the event.
void BuildDailyLevelsEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventLabelDailyLevels>(root, body);
    // Sets by hand what the state table would have done: the body is on, and the "soon" and "over"
    // texts are off. This has to come before the clear, because the table is what lists these
    // objects.
    for (const EventLabel::StateVisuals& visuals : label.m_states) {
        for (const Ref<Object>& content : visuals.Content) {
            content->SetActive(content == Ref<Object>(*body));
        }
    }
    // With an empty table no change of state can hide the body any more.
    label.m_states.clear();
    Object& tier = Kit::Row(*body, "Tier", {.spacing = 16, .align = Align::Center});
    label.m_textTier = Kit::Label(Kit::Pill(tier, "Number", 64), "Text", "MI_DAILY_TIER_X",
                                  {.size = 32, .color = Palette::Gold, .outline = true});
    // The caption's object is stored, not its text, as it is a fixed line that is shown or hidden.
    label.m_textNextTier =
        Kit::Label(tier, "Next", "MI_DAILY_NEXT_TIER", {.size = Metrics::SmallText, .color = Palette::Muted}).Owner();
    label.m_campaignLabel = Kit::CampaignCard(*body, "Campaign", "MI_CAMPAIGN_LEVEL_X_OF_Y");
    label.m_campaignBossLabel = Kit::CampaignCard(*body, "Boss", "MI_CAMPAIGN_LEVEL_X_OF_Y");
    // The boss has a card of its own, which starts hidden below the normal one.
    Kit::Hide(label.m_campaignBossLabel->Owner());
}

// Defined ahead of its fellow templates because BuildParentEntry, right below, refers to it.
const Template<EventLabel> ChildEntryTemplate("Child Entry", BuildQuestsButtonEntry);

// The children are listed in a column inside the body, so they are hidden with it. The list
// component is also the label's m_stateHandler, which ties the parent's state to its children.
void BuildParentEntry(Object& root) {
    Object* body = nullptr;
    auto& label = EntryFrame<EventParentLabel>(root, body);
    Object& children = Kit::Column(*body, "Children", {.spacing = 12});
    auto& list = children.Add<EventChildLabels>();
    list.m_labelParent = children;
    list.m_labelPrefab = ChildEntryTemplate;
    label.m_stateHandler = list;
}

// These templates are typed by EventLabel although most builders add a more specific label. That
// lets one asset type cover every entry, and it requires each of those labels to derive from
// EventLabel.
const Template<EventLabel> PlainEntryTemplate("Entry", BuildPlainEntry);
const Template<EventLabel> QuestsButtonEntryTemplate("Quests Button Entry", BuildQuestsButtonEntry);
const Template<EventLabel> RankingButtonEntryTemplate("Ranking Button Entry", BuildRankingButtonEntry);
const Template<EventLabel> CompetitionEntryTemplate("Competition Entry", BuildCompetitionEntry);
const Template<EventLabel> MinigameEntryTemplate("Minigame Entry", BuildMinigameEntry);
const Template<EventLabel> QuestsEntryTemplate("Quests Entry", BuildQuestsEntry);
const Template<EventLabel> ParentEntryTemplate("Parent Entry", BuildParentEntry);
const Template<EventLabel> ShopButtonEntryTemplate("Shop Button Entry", BuildShopButtonEntry);
const Template<EventLabel> CampaignEntryTemplate("Campaign Entry", BuildCampaignEntry);
const Template<EventLabel> CampaignButtonEntryTemplate("Campaign Button Entry", BuildCampaignButtonEntry);
const Template<EventLabel> CampaignCompetitionEntryTemplate("Campaign Competition Entry",
                                                            BuildCampaignCompetitionEntry);
const Template<EventLabel> SkillCompetitionEntryTemplate("Skill Competition Entry", BuildSkillCompetitionEntry);
const Template<EventLabel> DailyLevelsEntryTemplate("Daily Levels Entry", BuildDailyLevelsEntry);

// The views.

Object& EventPanel(Object& root, EventView& view, float height, float width = 1000, float padding = 36) {
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 18, .padding = padding}),
                               Kit::At::Center, {width, height});
    Object& header = Kit::Well(panel, "Header", Palette::Surface, {.padding = 16});
    view.m_titleLabel = AddTitle(header, false, false);
    Kit::FlexWidth(view.m_titleLabel->Owner());
    Kit::CloseButton(panel);
    return panel;
}

void BuildEventQuestsView(Object& root) {
    auto& view = Kit::Dialog<EventQuestsView>(root);
    Object& panel = EventPanel(root, view, 1400);
    ScrollView& list = Kit::List(panel, "List", {.spacing = 10});
    // The quests' column is nested in the scroll view's content, so the content grows with the
    // column and scrolls.
    view.m_questsList = AddQuestList(list.Content().Owner(), "Quests");
}

void BuildEventPlayableView(Object& root) {
    auto& view = Kit::Dialog<EventPlayableView>(root);
    Object& panel = EventPanel(root, view, 1100);
    ScrollView& list = Kit::List(panel, "List", {.spacing = 10});
    view.m_campaignLabel = Kit::CampaignCard(list.Content(), "Campaign", "MI_CAMPAIGN_LEVEL_X_OF_Y");
}

// Every offer of the event gets the large label, which counts down to the event's end.
void BuildEventShopView(Object& root) {
    auto& view = Kit::Dialog<EventShopView>(root);
    // Wide enough for the shop's large labels.
    Object& panel = EventPanel(root, view, 1500, 1000, 16);
    ScrollView& list = Kit::List(panel, "Offers", {.spacing = 24, .align = Align::Center});
    auto& offers = list.Content().Owner().Add<OffersList>();
    offers.m_parent = list.Content().Owner();
    // The label is looked up by name when this builder runs, so the asset has to be registered by
    // then.
    offers.m_labelPrefab = Zarn::LoadableAssets::Get<OfferLabel>("Offers/SpecialOffer");
    view.m_offersList = offers;
}

void BuildEventLeaderboardView(Object& root) {
    auto& view = Kit::Dialog<EventLeaderboardView>(root);
    Object& panel = EventPanel(root, view, 1600);
    Object& value = Kit::Row(panel, "Value", {.spacing = 12, .align = Align::Center});
    // The row is the parent of the value's name and of its info button, so hiding it removes both.
    view.m_valueParent = value;
    view.m_textValue = Kit::Label(value, "Name", "", {.color = Palette::Violet});
    view.m_valueInfo = Kit::InfoButton(value, ShowInfoView::Type::Dialog);
    // The ranking takes the height that header, value and button leave. As in AddRanking, the area
    // has no layout and holds list, spinner and empty text on top of one another, but this list
    // keeps its vertical scrolling.
    Object& area = Kit::FlexHeight(Kit::Group(panel, "Ranking Area"));
    ScrollRecycler& recycler = Kit::RecycledList(area, "List", 10);
    Kit::Stretch(recycler.m_scrollRect->Owner());
    auto& list = recycler.Owner().Add<EventLeaderboardPlayerList>();
    list.m_scrollRecycler = recycler;
    list.m_loadingIndicator = Kit::Place(Kit::Spinner(area, "Loading"), Kit::At::Center, Vec2(140));
    list.m_noEntriesContent = Kit::Place(
        Kit::Label(area, "Empty", "MI_RANKING_EMPTY", {.color = Palette::Grey}).Owner(), Kit::At::Center, {700, 100});
    view.m_leaderboardList = list;
    Kit::OnClick(Kit::TextButton(panel, "Rewards", "MI_RANK_REWARDS", Palette::Violet), view,
                 &EventLeaderboardView::ShowRewards);
}

// Builds its own panel instead of using EventPanel, because it has a heading above the event's
// title and keeps that title in another field. Quests and road share one scroll view, so they
// scroll as one long page.
void BuildDailyQuestsView(Object& root) {
    auto& view = Kit::Dialog<DailyQuestsView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 18, .padding = 36}),
                               Kit::At::Center, {1000, 1600});
    Kit::Title(panel, "Heading", "MI_DAILY_QUESTS");
    Object& header = Kit::Well(panel, "Header", Palette::Surface, {.padding = 16});
    view.m_eventTitleLabel = AddTitle(header, false, false);
    Kit::FlexWidth(view.m_eventTitleLabel->Owner());

    Object& points = Kit::Well(panel, "Points", Palette::Surface, {.spacing = 12, .padding = 16});
    // Created at once, as part of this view, whereas the quest templates are only stored for the
    // list to use later.
    view.m_currencyLabel = CurrencyLabelTemplate.Instantiate(points);
    view.m_currencySlider = Kit::CurrencyBar(Kit::FlexWidth(points), "Bar");
    ScrollView& list = Kit::List(panel, "List", {.spacing = 10});
    view.m_questsList = AddQuestList(list.Content().Owner(), "Quests");
    Kit::Heading(list.Content().Owner(), "Road Heading", "MI_DAILY_ROAD");
    // This road is a plain list of quests, not a bar with stops, and so it is sorted by
    // requirement to read in the order in which its steps are reached.
    view.m_questsListRoad = AddQuestList(list.Content().Owner(), "Road", QuestsList::Order::Requirement);
    Kit::CloseButton(panel);
}

void BuildQuestCompletedView(Object& root) {
    auto& view = Kit::Dialog<QuestCompletedView>(root);
    Object& panel = Kit::DialogPanel(view);
    view.m_textTitle = Kit::Title(panel, "Title");
    view.m_textDescription = Kit::Body(panel, "Description");
    view.m_rewardParent = Kit::TileRow(panel, "Rewards", 170);
    // Claim is the one button that this builder adds; there is no close button beside it.
    Kit::OnClick(Kit::TextButton(panel, "Claim", "MI_CLAIM"), view, &QuestCompletedView::Claim);
}

// The wheel.

const AnimationClip PointerShake =
    AnimationClip("Shake").Rotate("", {{0, 0}, {0.06f, 8}, {0.12f, -6}, {0.18f, 0}}).Looping();
// The pointer is knocked to 14 and swings back to 0 within half a second. The fast variant below
// reaches 10 and rests after 0.25 s. Both end at 0, so the pointer is upright again for the next
// spin.
const AnimationClip PointerStop =
    AnimationClip("Stop").Rotate("", {{0, 0}, {0.15f, 14, Ease::OutCubic}, {0.5f, 0, Ease::InOutSine}});
const AnimationClip PointerStopFast = AnimationClip("StopFast").Rotate("", {{0, 0}, {0.1f, 10}, {0.25f, 0}});
const AnimationClip RewardHide = AnimationClip("Hide").Scale("", {{0, 0}});
const AnimationClip RewardHighlight =
    AnimationClip("Highlight").Scale("", {{0, 0}, {0.25f, 1.25f, Ease::OutCubic}, {0.45f, 1, Ease::InOutSine}});

// A ring of sparks that start 300 to 340 from the centre, just inside the rim of the wheel, whose
// radius is 370. They do not play by themselves. A spark keeps its full size for 60% of its life
// and then shrinks away: one that lives 1 s starts to shrink at 0.6 s.
ParticleSystem& Sparkles(Object& parent, std::string name, float rate) {
    return Kit::Place(Kit::Group(parent, std::move(name)), Kit::At::Center, {})
        .Add<ParticleSystem>(ParticleSettings{.duration = 1,
                                              .loop = true,
                                              .playOnEnable = false,
                                              .rate = rate,
                                              .radius = {300, 340},
                                              .speed = {60, 200},
                                              .lifetime = {0.5f, 1},
                                              .size = {10, 22},
                                              .colors = {Palette::Gold, Palette::White, Palette::Cyan},
                                              .sizeOverLife = {{0.6f, 1}, {1, 0}}});
}

// Builds the wheel's dialog from top to bottom: title, stage, reward road, spins left and the two
// spin buttons. The stage holds the turning wheel and, as its siblings, what must stay still:
// pointer, sparks and the reward that pops up at the centre. Motion, sounds and texts are prepared
// here and left for the view to run.
void BuildWheelView(Object& root) {
    auto& view = Kit::Dialog<WheelOfFortuneView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Surface, {.spacing = 18, .padding = 36}),
                               Kit::At::Center, {1000, 1560});
    view.m_eventTitleLabel = AddTitle(panel);
    Kit::CloseButton(panel);

    Object& stage = Kit::Size(Kit::Group(panel, "Stage"), -1, 760);
    Object& wheel = Kit::Place(Kit::Group(stage, "Wheel"), Kit::At::Center, Vec2(740));
    Kit::Stretch(Kit::Picture(wheel, "Face", Sprite::Load("ui/wheel")));
    // The slots are children of this object and turn with it.
    view.m_rotate = wheel;
    for (int i = 0; i < 12; ++i) {
        // Slots run clockwise from the top, 265 from the centre. Slot 0 has sine 0 and cosine 1,
        // which puts it at (0, 265), under the pointer; a slot at 90 degrees lands at (265, 0), on
        // the right.
        const float angle = glm::radians(static_cast<float>(i) * WheelMotion::SlotAngle);
        Object& slot = Kit::Place(Kit::Group(wheel, fmt::format("Slot {}", i)), Kit::At::Center, Vec2(104),
                                  Vec2(std::sin(angle), std::cos(angle)) * 265.0f);
        // Turns the slot so that its top faces outwards. The sign is negative because a positive
        // turn about z goes counter-clockwise, and the angle is in degrees here, unlike the
        // radians that the sine and cosine need.
        slot.SetLocalRotation(Math::RotationZ(-static_cast<float>(i) * WheelMotion::SlotAngle));
        auto& prize = slot.Add<PrizeSlot>();
        prize.m_itemLabelParent = Kit::Stretch(Kit::TileRow(slot, "Label", 104, 0));
        // The index in m_prizeSlots equals the slot's number on the wheel, so the order must not
        // change without the geometry above.
        view.m_prizeSlots.emplace_back(prize);
    }
    Object& pointer = Kit::Place(Kit::Group(stage, "Pointer"), Kit::At::Top, {96, 120}, {0, 10});
    Kit::Stretch(Kit::Picture(pointer, "Arrow", Sprite::Load("ui/pointer")));
    view.m_pointerAnimation = pointer.Add<Animation>();
    view.m_pointerAnimation->m_playOnEnable = false;
    view.m_pointerAnimation->m_clips = {PointerShake, PointerStop, PointerStopFast};
    // The names must match those given to the clips at their definition, as the clips are picked
    // by these strings.
    view.m_pointerClipShake = "Shake";
    view.m_pointerClipStop = "Stop";
    view.m_pointerClipStopFast = "StopFast";
    view.m_wheelParticle = Sparkles(stage, "Sparkles", 30);
    view.m_wheelParticleFast = Sparkles(stage, "Sparkles Fast", 80);
    view.m_spinSpeed = 540;
    // Eased out, so the spin starts fast and brakes: at half the time it has covered 1 - 0.5
    // cubed, or 0.875, of the way.
    view.m_spinCurve = {{0, 0}, {1, 1, Ease::OutCubic}};

    // A child of the stage and not of the wheel, so the prize stays upright whatever the wheel's
    // rotation.
    Object& reward = Kit::Place(Kit::Group(stage, "Reward"), Kit::At::Center, Vec2(150));
    view.m_rewardItemLabel = Kit::Stretch(Kit::TileRow(reward, "Label", 150, 0));
    view.m_rewardAnimation = reward.Add<Animation>();
    view.m_rewardAnimation->m_playOnEnable = false;
    view.m_rewardAnimation->m_clips = {RewardHide, RewardHighlight};
    view.m_rewardAnimClipHide = "Hide";
    view.m_rewardAnimClipHighlight = "Highlight";
    view.m_spinAudio = stage.Add<AudioSource>(AudioClip::Load("ui/tick"));
    // The tick repeats until it is stopped, so whoever starts it has to stop it when the wheel
    // does.
    view.m_spinAudio->m_loop = true;
    view.m_rewardSFX = SFXParams::Load("ui/reward");

    Object& road = Kit::Row(panel, "Road", {.spacing = 12, .align = Align::Center});
    Object& counter = Kit::Pill(road, "Counter", 72);
    Kit::Icon(counter, "Icon", "icons/event_point", 52);
    view.m_textRewardRoadCounter = Kit::Value(counter, "Points", {.size = 36, .outline = true});
    Kit::OnClick(Kit::TextButton(road, "Road Button", "MI_WHEEL_ROAD", Palette::Violet, 80), view,
                 &WheelOfFortuneView::OpenRewardRoad);
    Object& spinsLeft = Kit::Row(panel, "Spins Left", {.align = Align::Center});
    view.m_textSpinsLeft = Kit::Label(spinsLeft, "Text", "MI_WHEEL_SPINS_LEFT_X", {.color = Palette::Muted});
    // The surrounding row is stored, so that hiding it also frees the text's line in the panel.
    view.m_contentSpinsLeft = spinsLeft;

    Object& buttons = Kit::Row(panel, "Buttons", {.spacing = 20});
    // One group over both columns, so the two spin buttons and their discount stickers can be
    // dimmed or blocked together.
    view.m_buttonCanvasGroup = buttons.Add<CanvasGroup>();
    Object& single = Kit::FlexWidth(Kit::Column(buttons, "Single", {.spacing = 6, .align = Align::Center}));
    view.m_buttonSpin = Kit::PayButton(single, "Spin", "MI_WHEEL_SPIN", Palette::Green, 120);
    view.m_discountLabelSpin = Kit::DiscountSticker(single, "Discount");
    Object& batch = Kit::FlexWidth(Kit::Column(buttons, "Batch", {.spacing = 6, .align = Align::Center}));
    view.m_buttonMultiSpin = Kit::PayButton(batch, "Multi Spin", "MI_WHEEL_SPIN_BATCH", Palette::Blue, 120);
    view.m_discountLabelMultiSpin = Kit::DiscountSticker(batch, "Discount");
    // The counterpart of the spins-left line: it starts hidden, to be shown when none remain.
    view.m_contentNoSpinsLeft =
        Kit::Hide(Kit::Label(panel, "No Spins", "MI_WHEEL_NO_SPINS", {.color = Palette::Muted}).Owner());
    view.m_notification = {Kit::Badge(*view.m_buttonSpin)};
}

// Shows the same kind of road as the competition entries, here in a dialog of its own that the
// wheel's Road button leads to.
void BuildRewardRoadView(Object& root) {
    auto& view = Kit::Dialog<MinigameRewardRoadView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_WHEEL_ROAD");
    Kit::Body(panel, "Body", "MI_WHEEL_ROAD_DESC");
    view.m_questsList = AddRoad(panel, "Road");
    Kit::CloseButton(panel);
}

} // namespace

const Template<EventQuestsView> EventQuestsViewTemplate("EventQuestsView", BuildEventQuestsView);
const Template<EventPlayableView> EventPlayableViewTemplate("EventPlayableView", BuildEventPlayableView);
const Template<EventShopView> EventShopViewTemplate("EventShopView", BuildEventShopView);
const Template<EventLeaderboardView> EventLeaderboardViewTemplate("EventLeaderboardView", BuildEventLeaderboardView);
const Template<DailyQuestsView> DailyQuestsViewTemplate("DailyQuestsView", BuildDailyQuestsView);
const Template<QuestCompletedView> QuestCompletedViewTemplate("QuestCompletedView", BuildQuestCompletedView);
const Template<WheelOfFortuneView> WheelOfFortuneViewTemplate("WheelOfFortuneView", BuildWheelView);
const Template<MinigameRewardRoadView> MinigameRewardRoadViewTemplate("MinigameRewardRoadView", BuildRewardRoadView);

// Only whole dialogs are registered here. Quests and entries reach the screen through prefab
// fields or asset names, so they have no place in this list.
void AddLiveEventViews(Zarn::ViewManager& layer) {
    layer.Register(EventQuestsViewTemplate);
    layer.Register(EventLeaderboardViewTemplate);
    layer.Register(EventPlayableViewTemplate);
    layer.Register(EventShopViewTemplate);
    layer.Register(DailyQuestsViewTemplate);
    layer.Register(QuestCompletedViewTemplate);
    layer.Register(WheelOfFortuneViewTemplate);
    layer.Register(MinigameRewardRoadViewTemplate);
}

// Declared here by hand, so the signature has to be kept equal to the definition's; if the
// parameter types drift apart, the linker is what complains.
void AddLeaderboardTemplates(Zarn::LoadableAssetsConfig& assets);

// The keys are the names for looking entries up, and they are separate from the names that the
// templates carry: "Events/Entry" finds the template called "Entry". Renaming a key breaks
// whatever asks for the old one.
void AddEventTemplates(Zarn::LoadableAssetsConfig& assets) {
    AddLeaderboardTemplates(assets);
    assets.Add("Events/Entry", PlainEntryTemplate);
    assets.Add("Events/Quests Button Entry", QuestsButtonEntryTemplate);
    assets.Add("Events/Ranking Button Entry", RankingButtonEntryTemplate);
    assets.Add("Events/Competition Entry", CompetitionEntryTemplate);
    assets.Add("Events/Minigame Entry", MinigameEntryTemplate);
    assets.Add("Events/Quests Entry", QuestsEntryTemplate);
    assets.Add("Events/Parent Entry", ParentEntryTemplate);
    assets.Add("Events/Child Entry", ChildEntryTemplate);
    assets.Add("Events/Shop Button Entry", ShopButtonEntryTemplate);
    assets.Add("Events/Campaign Entry", CampaignEntryTemplate);
    assets.Add("Events/Campaign Button Entry", CampaignButtonEntryTemplate);
    assets.Add("Events/Campaign Competition Entry", CampaignCompetitionEntryTemplate);
    assets.Add("Events/Skill Competition Entry", SkillCompetitionEntryTemplate);
    assets.Add("Events/Daily Levels Entry", DailyLevelsEntryTemplate);
}

namespace Kit {

ScrollView& EventsPage(Node pages) {
    ScrollView& list = Kit::List(pages, "Events", {.spacing = Metrics::Spacing, .padding = {20, 20, 20, 40}});
    // The list component sits on the scroll view's content and adds its labels there too. It gets
    // no prefab here; the entry templates are registered by name in AddEventTemplates.
    auto& events = list.Content().Owner().Add<EventsList>();
    events.m_labelParent = list.Content().Owner();
    return list;
}

// The handler is a component on the button's own object, as with the calendar's button.
void DailyQuestsButton(Node column) {
    Button& button = Kit::IconButton(column, "Daily Quests", "ui/check", Palette::Violet, 104);
    Kit::OnClick(button, button.Owner().Add<ButtonDailyQuests>(), &ButtonDailyQuests::OnClick);
}

} // namespace Kit
