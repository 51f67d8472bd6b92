/*
 * Builds the screen of game modes, with tabs for versus, journey and events, and the campaign card
 * that other pages can use as well. A campaign card is made in layers: CampaignCardBody builds the
 * header, the level rows, the completed note and the lock veil, and AddCampaignCard adds the
 * component that names the campaign. States that exclude each other are built side by side, with
 * the less usual ones hidden, and the label components hold references to them. Levels, rewards
 * and names are not known here, so those parts start empty.
 */
#include "content/home/home_templates.h"

#include "content/common/widgets.h"
#include "content/events/event_views.h"
#include "content/home/menu_screen.h"
#include "content/home/play_buttons.h"
#include "content/home/player_labels.h"
#include "content/items/items.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/battle/play/game_mode_labels.h"
#include "game/ui/battle/play/level_label.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/common/audio/sfx_params.h"

namespace {

// The number of level rows that a campaign card is built with, and so the number of labels it can
// fill at once.
constexpr int LevelsToAStep = 3;
constexpr float RewardWidth = 156;
// Shared by the play button and the requirement text that takes its place, so that the rewards
// beside them keep their width when a level is locked.
constexpr float PlayWidth = 360;
constexpr Kit::TextOptions CardTitle{.size = Metrics::LargeText, .align = TextAlign::Left, .outline = true};
constexpr Kit::TextOptions CardSubtitle{.size = 38, .color = Palette::Gold, .align = TextAlign::Left};

const AnimationClip RerollRest("Rest");
// Stretches from no height to full height at constant width, so the rows seem to unfold. Rest has
// no keys and serves as the clip to reset to.
const AnimationClip RerollFlip = AnimationClip("Flip").Stretch("", {{0, {1, 0}}, {0.35f, {1, 1}, Ease::OutBack}});

Object& ModeCard(Kit::Node list, std::string name) {
    return Kit::Panel(list, std::move(name), Palette::Surface, {.spacing = 12, .padding = 28});
}

Object& CardWell(Kit::Node parent, std::string name) {
    Object& well = Kit::Column(parent, std::move(name), {.spacing = 12, .padding = 20});
    return Kit::Backed(well, Shapes::Rounded(), Palette::BackgroundBottom).Owner();
}

// Takes the width that the header's other parts leave, which pushes any buttons after it to the
// right edge.
Object& Headings(Kit::Node header) {
    return Kit::FlexWidth(Kit::Column(header, "Headings", {.align = Align::Center}));
}

void BuildBlockPreview(Object& root) {
    Image& icon = root.Add<Image>();
    icon.SetPreserveAspect(true);
    LayoutElement& size = root.Add<LayoutElement>();
    // The width is only preferred, so a crowded row may squeeze the previews, while the height is
    // fixed. The preserved aspect keeps a squeezed picture from being distorted.
    size.SetPreferredWidth(80);
    size.SetFixedHeight(80);
    root.Add<CardVisuals>().m_icons = {icon};
}

const Template<CardVisuals> BlockPreviewTemplate("Block Preview", BuildBlockPreview);

// Builds one level row, hidden until the campaign label has a level for it. The play button and
// the requirement text share the offer row as alternatives, and the row starts in its unlocked
// form.
LevelLabel& AddLevel(Kit::Node parent, std::string name) {
    using enum LevelBlockRow::BlockType;
    auto& level = Kit::Hide(CardWell(parent, std::move(name))).Add<LevelLabel>();

    // As high as a block preview, so the heading keeps its height whether or not the level has
    // blocks to show.
    Object& heading = Kit::Size(Kit::Row(level, "Heading"), -1, 80);
    level.m_textName = Kit::Label(heading, "Name", "", {.align = TextAlign::Left});
    Kit::FlexWidth(*level.m_textName);
    level.m_cardParent = Kit::FlexWidth(Kit::Row(heading, "Blocks", {.spacing = 4, .align = Align::End}));
    level.m_cardVisualPrefab = BlockPreviewTemplate;
    // The types are combined as bits. They go through int because the combination is a value of
    // its own and must be cast back to the enum.
    level.m_showBlockTypes = LevelBlockRow::BlockType(int(Monster) | int(Building) | int(Boss));

    Object& offer = Kit::Row(level, "Offer");
    level.m_rewardList = Kit::Rewards(offer, "Rewards", RewardWidth);
    Kit::FlexWidth(*level.m_rewardList);
    level.m_playButton = Kit::PlayButton(offer, "Play");
    level.m_contentUnlocked = {Kit::Size(*level.m_playButton, PlayWidth, -1)};
    level.m_textXPLock = Kit::Label(offer, "Requirement", "MI_REQUIRES_LEVEL", {.color = Palette::Muted, .wrap = true});
    // The lists hold whole objects to switch on and off. This one begins hidden, or both the
    // button and the requirement would take up the row.
    level.m_contentLocked = {Kit::Hide(Kit::Size(*level.m_textXPLock, PlayWidth, -1))};
    return level;
}

// The effect and its Animation sit on the column that holds the levels, not on the single rows, so
// one animation serves them all.
RerollFX& AddRerollEffect(Object& levels) {
    auto& effect = levels.Add<RerollFX>();
    effect.m_rerollAnim = levels.Add<Animation>();
    effect.m_rerollClipPlay = RerollFlip;
    effect.m_rerollClipReset = RerollRest;
    effect.m_rerollSFX = SFXParams::Load("ui/shimmer");
    return effect;
}

void AddCampaignHeader(CampaignLabel& label, std::string levelTextID) {
    Object& header = Kit::Row(label, "Header", {.spacing = 16});
    // The adventure picture is only a starting value, the same for each campaign. The label keeps
    // the icon so that it can be changed.
    label.m_themeBG = Kit::Icon(header, "Island", "ui/mode_adventure", 160);
    Object& skull = Kit::Icon(*label.m_themeBG, "Boss", "ui/mode_boss", 72).Owner();
    // Ties objects to a parameter name. The skull is a child of the island's icon, so it stays in
    // its corner wherever the header puts the island.
    label.m_paramsObjects = {{"PARAMS_BOSS", {Kit::Hide(Kit::Place(skull, Kit::At::BottomRight, Vec2(72)))}}};

    Object& headings = Headings(header);
    label.m_textName = Kit::Label(headings, "Name", "", CardTitle);
    label.m_textLevel = Kit::Label(headings, "Level", std::move(levelTextID), CardSubtitle);
    label.m_infoButton = Kit::InfoButton(header, ShowInfoView::Type::Dialog);
    label.m_rewardsListButton = Kit::RewardsButton(header, "All Rewards", 96);
}

// Builds a card without saying which campaign it shows. AddCampaignCard and Kit::CampaignCard both
// rely on it, so a change here reaches the play page's cards and those made elsewhere.
CampaignLabel& CampaignCardBody(Kit::Node list, std::string name, std::string levelTextID) {
    Object& card = ModeCard(list, std::move(name));
    auto& label = card.Add<CampaignLabel>();
    label.m_canvasGroup = card.Add<CanvasGroup>();
    AddCampaignHeader(label, std::move(levelTextID));

    label.m_content = Kit::Column(card, "Levels", {.spacing = 12});
    // Counts from 1 for the sake of the names, "Level 1" to "Level 3". The labels are stored in
    // the order in which they stand on the card, from top to bottom.
    for (int number = 1; number <= LevelsToAStep; ++number) {
        label.m_levelLabels.emplace_back(AddLevel(*label.m_content, fmt::format("Level {}", number)));
    }
    label.m_rerollFX = AddRerollEffect(*label.m_content);
    label.m_rerollButton = Kit::PayButton(*label.m_content, "Reroll", "MI_REROLL", Palette::Blue, 104);

    // Stands beside the levels' column as its alternative. As a sibling and not a child, it can be
    // shown while the levels are hidden.
    label.m_completedContent = Kit::Hide(CardWell(card, "Completed"));
    Kit::Icon(*label.m_completedContent, "Star", "ui/star", 96);
    Kit::Label(*label.m_completedContent, "Text", "MI_CAMPAIGN_COMPLETED");

    label.m_textXPLock = Kit::LockVeil(card, "MI_REQUIRES_LEVEL");
    // LockVeil returns the reason's label, and the parent of that is the veil. Switching only the
    // label would leave the veil as it was.
    label.m_contentLocked = label.m_textXPLock->Owner().Parent();
    label.m_notification = Kit::Badge(card);
    return label;
}

// Puts a second component on the card that knows the campaign's ID and is linked to the label that
// displays it.
void AddCampaignCard(Kit::Node list, std::string name, std::string campaignID, std::string levelTextID) {
    CampaignLabel& label = CampaignCardBody(list, std::move(name), std::move(levelTextID));
    Object& card = label.Owner();
    auto& mode = card.Add<GameModeLabelCampaign>();
    mode.m_campaignID = std::move(campaignID);
    mode.m_campaignLabel = label;
}

void AddRankedCard(Kit::Node list) {
    Object& card = ModeCard(list, "Ranked");
    auto& label = card.Add<GameModeLabelMultiplayer>();
    label.m_canvasGroup = card.Add<CanvasGroup>();

    Kit::Title(card, "Name", "MI_RANKED");
    Kit::Label(card, "Text", "MI_RANKED_DESC", {.size = 38, .color = Palette::Muted, .wrap = true});
    label.m_themeBG = Kit::Icon(card, "Island", "", 520);
    label.m_textThemeName = Kit::Label(card, "Theme", "", {.size = Metrics::LargeText, .outline = true});
    Object& standing = Kit::Row(card, "Standing", {.spacing = Metrics::Spacing, .align = Align::Center});
    label.m_textArena = Kit::Label(standing, "Arena", "", {.color = Palette::Gold});
    Kit::Trophies(standing, "Trophies").m_representsPlayer = true;

    label.m_rewardParent = Kit::TileGrid(card, "Rewards", RewardWidth);
    label.m_buttonPlay = Kit::PlayButton(card, "Find Opponent");

    // The reason is a fixed text here, so only the veil is kept; a campaign card keeps the label
    // as well, to fill in the level required.
    label.m_contentLocked = Kit::LockVeil(card, "MI_RANKED_LOCKED").Owner().Parent();
    // This badge is given the path it watches and needs no reference, unlike the campaign card's
    // badge, which is left to its label.
    Kit::Badge(card, {"play/play/multiplayer/ranked"});
}

// Practice has neither a lock veil nor a price, so it uses a plain text button instead of
// Kit::PlayButton.
void AddPracticeCard(Kit::Node list) {
    Object& card = ModeCard(list, "Practice");
    Object& header = Kit::Row(card, "Header");
    Kit::Icon(header, "Icon", "ui/mode_training", 160);
    Object& headings = Headings(header);
    Kit::Label(headings, "Name", "MI_PRACTICE", CardTitle);
    Kit::Label(headings, "Text", "MI_PRACTICE_DESC",
               {.size = Metrics::SmallText, .color = Palette::Muted, .align = TextAlign::Left, .wrap = true});

    Button& button = Kit::TextButton(header, "Start Practice", "MI_PLAY", Palette::Blue);
    auto& practice = button.Owner().Add<ButtonPractice>();
    practice.m_button = Kit::OnClick(button, practice, &ButtonPractice::Practice);
}

// The list reaches past the column's margins, so that badges on the cards' corners are not clipped.
ScrollView& AddTab(Kit::Node pages, TabNavigator& navigator, std::string name, std::string tabID) {
    ScrollView& list = Kit::List(pages, std::move(name), {.spacing = Metrics::Spacing, .padding = {20, 20, 20, 40}});
    // The list is widened by 20 on each side and padded by the same 20, so the cards still line up
    // with the column. The two numbers must change together.
    Kit::TabPage(Kit::Stretch(list, {-20, 0}), navigator, std::move(tabID));
    return list;
}

// The navigator is created before the tab bar and the pages, since both are given a reference to
// it. The pages lie on top of one another in one group, so only one may be active at the start.
void BuildPlayView(Object& root) {
    auto& view = Kit::FullScreen<PlayView>(root);
    Object& column = Kit::MenuScreen(view);
    Kit::Header(column, "MI_GAME_MODES");
    view.m_navigator = column.Add<TabNavigator>();
    Kit::TabBar(column, *view.m_navigator);
    Object& pages = Kit::FlexHeight(Kit::Group(column, "Pages"));

    ScrollView& versus = AddTab(pages, *view.m_navigator, "Versus", "TAB_VERSUS");
    Kit::Hide(versus);
    AddRankedCard(versus.Content());
    AddPracticeCard(versus.Content());

    ScrollView& journey = AddTab(pages, *view.m_navigator, "Journey", "TAB_JOURNEY");
    // The journey is the page that shows first; the versus and events pages are hidden to match.
    journey.Owner().SetActive(true);
    // The Tab is there to fetch only because AddTab has already made the list a tab page.
    view.m_journeyTab = journey.Owner().Get<Tab>();
    AddCampaignCard(journey.Content(), "Adventure", "CAMPAIGN_ADVENTURE", "MI_CAMPAIGN_LEVEL_X_OF_Y");
    AddCampaignCard(journey.Content(), "Boss Fight", "CAMPAIGN_BOSS_FIGHT", "MI_CAMPAIGN_LEVEL_X_OF_Y");
    // The endless campaign has no last level, so its text gives the level without a total.
    AddCampaignCard(journey.Content(), "Endless", "CAMPAIGN_INFINITE", "MI_CAMPAIGN_LEVEL_X");

    // The events page arrives as a finished object, so it is stretched and entered as a tab here
    // instead of through AddTab, with the same reach of 20 past the margins.
    Kit::Hide(Kit::TabPage(Kit::Stretch(Kit::EventsPage(pages), {-20, 0}), *view.m_navigator, "TAB_EVENTS"));
}

} // namespace

const Template<PlayView> PlayViewTemplate("Play View", BuildPlayView);

namespace Kit {

// The card gets no GameModeLabelCampaign, so the caller has to tell the returned label what to
// show.
CampaignLabel& CampaignCard(Node parent, std::string name, std::string levelTextID) {
    return CampaignCardBody(parent, std::move(name), std::move(levelTextID));
}

} // namespace Kit
