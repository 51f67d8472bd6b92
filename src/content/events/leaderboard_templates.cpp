/*
 * Builds the player and guild ranking dialogs, the rank reward dialog and the entries they list.
 * An entry template creates a label component and points its fields at the widgets it builds; a
 * list component then takes that template as its prefab, beside the leaderboard type to show. Each
 * ranking dialog makes its panel and navigator first, adds one hidden page per ranking and finally
 * activates the last. The remaining functions register the dialogs, publish two entries as
 * loadable assets and add the buttons.
 */
#include "content/common/players.h"
#include "content/common/scrolling.h"
#include "content/common/selectors.h"
#include "content/events/event_views.h"
#include "content/guild/guild_templates.h"
#include "content/items/items.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/ui/view_manager.h"

namespace {

using PlayerType = Protocol::Leaderboard::LeaderboardType;
using PlayerScope = Protocol::Leaderboard::LeaderboardScope;
using GuildType = Protocol::GuildLeaderboard::LeaderboardType;

// Has to hold the tallest value cell: in the experience and gift entries a 44 icon, a gap of 4 and
// a 48 bar stack to 96, which leaves 28 spare.
constexpr float EntryHeight = 124;
// A progress bar with its count on it.
constexpr float BarHeight = 48;
constexpr Kit::TextOptions BarText{.size = 32, .outline = true};
constexpr float GuildBannerSize = 96;

// The two backgrounds and the row that the value goes into.
template <class Label>
Object& EntryFrame(Object& root, Label& label, Ref<Object>& self) {
    Kit::Size(root, -1, EntryHeight);
    label.m_bgDefault = Kit::Stretch(Kit::Picture(root, "Default", Shapes::Rounded(), Palette::Shade));
    // Self is a separate parameter because player labels keep this picture in m_bgPlayer and guild
    // labels in m_bgSelf, while both name the other one m_bgDefault.
    self = Kit::Stretch(Kit::Picture(root, "Self", Shapes::Outlined(Palette::Gold.WithAlpha(0.55f))));
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 14, .padding = {24, 0}, .align = Align::Center}));
    // The whole entry is the press target, not just the row. A new label class needs its own
    // OnClick to compile here.
    Kit::OnClick(Kit::Pressable(root), label, &Label::OnClick);
    return row;
}

Text& Rank(Object& row) {
    return Kit::Value(Kit::Size(Kit::Group(row, "Rank Cell"), 96, -1), "Rank",
                      {.size = Metrics::LargeText, .color = Palette::Violet, .align = TextAlign::Left});
}

// Puts the info component on the row and links it to the entry, which reaches rank, flag and names
// through m_playerLabel. Call it before ValueCell: children are laid out in order, and the value
// belongs after the names.
void AddPlayerInfo(Object& row, LeaderboardPlayerEntryLabelBase& entry) {
    auto& info = row.Add<LeaderboardPlayerInfoLabel>();
    info.m_rank = Rank(row);
    info.m_flag = Kit::Flag(row, "Flag", 40);
    Object& names = Kit::FlexWidth(Kit::Column(row, "Names", {.spacing = 2}));
    info.m_textUsername =
        Kit::PlayerText(names, "Name", {.size = Metrics::BodyText, .color = Palette::Ink, .align = TextAlign::Left});
    info.m_textGuildName = Kit::PlayerText(
        names, "Guild", {.size = Metrics::SmallText, .color = Palette::Violet, .align = TextAlign::Left});
    info.m_contentGuild = info.m_textGuildName->Owner();
    entry.m_playerLabel = info;
}

Object& ValueCell(Object& row, float width = 220) {
    return Kit::Size(Kit::Column(row, "Value", {.spacing = 4, .align = Align::Center}), width, -1);
}

// Declared with the base label type although it creates a derived one, which lets AddPlayerList
// take the different player entries through the same parameter.
const Template<LeaderboardPlayerEntryLabelBase> TrophyEntryTemplate("Trophy Entry", [](Object& root) {
    auto& label = root.Add<LeaderboardPlayerEntryLabelSimple>();
    Object& row = EntryFrame(root, label, label.m_bgPlayer);
    AddPlayerInfo(row, label);
    Object& value = Kit::Row(ValueCell(row), "Trophies", {.spacing = 8, .align = Align::Center});
    Kit::Icon(value, "Icon", "ui/trophy", 48);
    label.m_textValue = Kit::Label(value, "Number", "{0}", {.size = Metrics::BodyText, .color = Palette::Ink});
});

// Same label class and layout as the trophy entry, differing in the icon and object names. The
// lists here don't use it; it goes out through AddLeaderboardTemplates.
const Template<LeaderboardPlayerEntryLabelBase> EventPointsEntryTemplate("EventPointsEntry", [](Object& root) {
    auto& label = root.Add<LeaderboardPlayerEntryLabelSimple>();
    Object& row = EntryFrame(root, label, label.m_bgPlayer);
    AddPlayerInfo(row, label);
    Object& value = Kit::Row(ValueCell(row), "Points", {.spacing = 8, .align = Align::Center});
    Kit::Icon(value, "Icon", "icons/event_point", 48);
    label.m_textValue = Kit::Label(value, "Number", "{0}", {.size = Metrics::BodyText, .color = Palette::Ink});
});

const Template<LeaderboardPlayerEntryLabelBase> AdventureEntryTemplate("Adventure Entry", [](Object& root) {
    auto& label = root.Add<LeaderboardPlayerEntryCampaignLevel>();
    Object& row = EntryFrame(root, label, label.m_bgPlayer);
    AddPlayerInfo(row, label);
    Object& value = ValueCell(row);
    label.m_textValue =
        Kit::Label(value, "Level", "MI_CAMPAIGN_LEVEL_X", {.size = Metrics::SmallText, .color = Palette::Ink});
    label.m_slider = Kit::Bar(value, "Progress", Palette::Green, 28);
});

const Template<LeaderboardPlayerEntryLabelBase> ExperienceEntryTemplate("Experience Entry", [](Object& root) {
    auto& label = root.Add<LeaderboardPlayerEntryLabelXP>();
    Object& row = EntryFrame(root, label, label.m_bgPlayer);
    AddPlayerInfo(row, label);
    Object& value = ValueCell(row);
    Object& level = Kit::Row(value, "Level", {.spacing = 8, .align = Align::Center});
    Kit::Icon(level, "Icon", "icons/xp", 44);
    label.m_textLevel = Kit::Value(level, "Number", {.size = Metrics::SmallText, .outline = true});
    label.m_slider = Kit::Bar(value, "Progress", Palette::Cyan, BarHeight);
    // The text is made a child of the bar and then stretched over it, so m_slider has to be
    // assigned first.
    label.m_textXP = Kit::Value(*label.m_slider, "Experience", BarText);
    Kit::Stretch(*label.m_textXP);
});

const Template<LeaderboardGuildEntryLabelBase> GuildRatingEntryTemplate("Guild Rating Entry", [](Object& root) {
    auto& label = root.Add<LeaderboardGuildEntryLabelSimple>();
    Object& row = EntryFrame(root, label, label.m_bgSelf);
    // Guild entries wire their info label inline: a banner takes the flag's place, and there is a
    // name but no second line below it. m_guildLabel plays the part that m_playerLabel has for
    // players.
    auto& info = row.Add<LeaderboardGuildInfoLabel>();
    info.m_rank = Rank(row);
    info.m_guildBanner = AddGuildBanner(row, GuildBannerSize);
    info.m_textName = Kit::PlayerText(Kit::FlexWidth(Kit::Group(row, "Name Cell")), "Name",
                                      {.color = Palette::Ink, .align = TextAlign::Left});
    label.m_guildLabel = info;
    Object& value = Kit::Row(ValueCell(row), "Trophies", {.spacing = 8, .align = Align::Center});
    Kit::Icon(value, "Icon", "ui/trophy", 48);
    label.m_textValue = Kit::Label(value, "Number", "{0}", {.size = Metrics::BodyText, .color = Palette::Ink});
});

const Template<LeaderboardGuildEntryLabelBase> GuildGiftEntryTemplate("Guild Gift Entry", [](Object& root) {
    auto& label = root.Add<LeaderboardGuildEntryLabelGiftLevel>();
    Object& row = EntryFrame(root, label, label.m_bgSelf);
    auto& info = row.Add<LeaderboardGuildInfoLabel>();
    info.m_rank = Rank(row);
    info.m_guildBanner = AddGuildBanner(row, GuildBannerSize);
    info.m_textName = Kit::PlayerText(Kit::FlexWidth(Kit::Group(row, "Name Cell")), "Name",
                                      {.color = Palette::Ink, .align = TextAlign::Left});
    label.m_guildLabel = info;
    Object& value = ValueCell(row, 260);
    Object& level = Kit::Row(value, "Level", {.spacing = 8, .align = Align::Center});
    label.m_icon = Kit::Icon(level, "Icon", "icons/guild_key", 44);
    label.m_textLevel =
        Kit::Label(level, "Number", "MI_GIFT_LEVEL_X", {.size = Metrics::SmallText, .color = Palette::Ink});
    label.m_slider = Kit::Bar(value, "Progress", Palette::Violet, BarHeight);
    label.m_textShards = Kit::Label(*label.m_slider, "Shards", "{0}", BarText);
    Kit::Stretch(*label.m_textShards);
});

// Makes the list's scroll area a page of the navigator under tabID and hides it, so the view
// builder has to activate one page at the end. The page is the scroll rect's owner, while callers
// attach their list component to the recycler's owner.
ScrollRecycler& ListPage(Object& pages, TabNavigator& navigator, std::string name, std::string tabID) {
    ScrollRecycler& recycler = Kit::RecycledList(pages, std::move(name), 10);
    Kit::TabPage(Kit::Stretch(recycler.m_scrollRect->Owner()), navigator, std::move(tabID));
    Kit::Hide(recycler.m_scrollRect->Owner());
    return recycler;
}

void AddPlayerList(Object& pages, TabNavigator& navigator, std::string tabID, PlayerType type, PlayerScope scope,
                   const Template<LeaderboardPlayerEntryLabelBase>& entry) {
    ScrollRecycler& recycler = ListPage(pages, navigator, tabID, tabID);
    auto& list = recycler.Owner().Add<LeaderboardPlayerList>();
    list.m_type = type;
    list.m_scope = scope;
    // The compiler accepts any player entry with any type, so the caller has to pair them: XP with
    // the experience entry, for example, and Rating with the trophy entry.
    list.m_entryPrefab = entry;
    list.m_scrollRecycler = recycler;
}

void AddGuildList(Object& pages, TabNavigator& navigator, std::string tabID, GuildType type,
                  const Template<LeaderboardGuildEntryLabelBase>& entry) {
    ScrollRecycler& recycler = ListPage(pages, navigator, tabID, tabID);
    auto& list = recycler.Owner().Add<LeaderboardGuildList>();
    list.m_type = type;
    list.m_entryPrefab = entry;
    list.m_scrollRecycler = recycler;
}

// Returns the group that the pages go into and hands back the navigator through the reference
// parameter, so callers may dereference their pointer only after this call. With 36 of padding on
// each side, the 1000 wide panel leaves 928 for content.
Object& RankingPanel(Object& root, std::string titleID, TabNavigator*& navigator, Kit::TabText tabText) {
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 16, .padding = 36}),
                               Kit::At::Center, {1000, 1600});
    Kit::Title(panel, "Title", std::move(titleID));
    navigator = &panel.Add<TabNavigator>();
    Kit::TabBar(panel, *navigator, tabText);
    Kit::CloseButton(panel);
    return Kit::FlexHeight(Kit::Group(panel, "Pages"));
}

void BuildLeaderboardsView(Object& root) {
    Kit::Dialog<LeaderboardsView>(root);
    TabNavigator* navigator = nullptr;
    Object& pages = RankingPanel(root, "MI_LEADERBOARDS", navigator, Kit::TabText::Below);
    // The navigator shows the tabs in the reverse order of their pages.
    AddPlayerList(pages, *navigator, "TAB_RANK_XP", PlayerType::XP, PlayerScope::Global, ExperienceEntryTemplate);
    AddPlayerList(pages, *navigator, "TAB_RANK_ADVENTURE", PlayerType::Adventure, PlayerScope::Global,
                  AdventureEntryTemplate);
    // This and the next list ask for the same Rating type and use the same entry; only the scope
    // separates them.
    AddPlayerList(pages, *navigator, "TAB_RANK_COUNTRY", PlayerType::Rating, PlayerScope::Country, TrophyEntryTemplate);
    AddPlayerList(pages, *navigator, "TAB_RANK_TROPHIES", PlayerType::Rating, PlayerScope::Global, TrophyEntryTemplate);
    // ListPage left the pages hidden. As tabs run in reverse, the last page added is the first
    // tab, here global trophies, and it starts open. Appending another list would change both the
    // first tab and the starting page.
    pages.Children().back()->SetActive(true);
}

void BuildGuildLeaderboardsView(Object& root) {
    Kit::Dialog<GuildLeaderboardsView>(root);
    TabNavigator* navigator = nullptr;
    Object& pages = RankingPanel(root, "MI_GUILD_LEADERBOARDS", navigator, Kit::TabText::Beside);
    AddGuildList(pages, *navigator, "TAB_RANK_GUILD_GIFTS", GuildType::Gift, GuildGiftEntryTemplate);
    AddGuildList(pages, *navigator, "TAB_RANK_GUILD_TROPHIES", GuildType::Rating, GuildRatingEntryTemplate);
    pages.Children().back()->SetActive(true);
}

// The root itself becomes the row here, without EntryFrame, so a reward entry gets neither the
// fixed EntryHeight nor a click handler.
void BuildRankRewardLabel(Object& root) {
    root.Add<RowLayout>(LineOptions{.spacing = 16, .padding = {24, 12}, .align = Align::Center});
    Kit::Backed(root, Shapes::Rounded(), Palette::Shade);
    auto& label = root.Add<RankRewardLabel>();
    label.m_textRank = Kit::Label(Kit::Size(Kit::Group(root, "Rank Cell"), 260, -1), "Rank", "MI_RANK_X",
                                  {.size = Metrics::BodyText, .color = Palette::Violet, .align = TextAlign::Left});
    label.m_rewardParent = Kit::FlexWidth(Kit::TileRow(root, "Rewards", 120, 10));
}

const Template<RankRewardLabel> RankRewardLabelTemplate("Rank Reward", BuildRankRewardLabel);

void BuildRankRewardsView(Object& root) {
    auto& view = Kit::Dialog<RankRewardsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_RANK_REWARDS");
    view.m_textBody = Kit::Body(panel, "Body", "MI_RANK_REWARDS_DESC");
    // The area is held at 1000 high, so a long list scrolls instead of stretching the dialog. No
    // entries are created here; the view only receives their parent and prefab.
    ScrollView& list = Kit::List(Kit::Size(Kit::Group(panel, "List Area"), -1, 1000), "List", {.spacing = 12});
    view.m_labelParent = list.Content().Owner();
    view.m_rankRewardLabelPrefab = RankRewardLabelTemplate;
    Kit::CloseButton(panel);
}

} // namespace

// A const at namespace scope has internal linkage unless an extern declaration came first, so
// standing outside the unnamed namespace does not by itself make these visible to other files.
const Template<LeaderboardsView> LeaderboardsViewTemplate("LeaderboardsView", BuildLeaderboardsView);
const Template<GuildLeaderboardsView> GuildLeaderboardsViewTemplate("GuildLeaderboardsView",
                                                                    BuildGuildLeaderboardsView);
const Template<RankRewardsView> RankRewardsViewTemplate("RankRewardsView", BuildRankRewardsView);

// These entries are found by path string, so renaming a key breaks lookups without a compile
// error. The trophy entry also serves two of the player lists, and a change to it shows there too.
void AddLeaderboardTemplates(Zarn::LoadableAssetsConfig& assets) {
    assets.Add("UI/EventPointsEntry", EventPointsEntryTemplate);
    assets.Add("UI/TrophyEntry", TrophyEntryTemplate);
}

void AddLeaderboardViews(Zarn::ViewManager& layer) {
    layer.Register(LeaderboardsViewTemplate);
    layer.Register(GuildLeaderboardsViewTemplate);
    layer.Register(RankRewardsViewTemplate);
}

// Both buttons use one component class, and m_type tells them apart: the first keeps the default,
// the second is set to Guild.
void AddLeaderboardButtons(Object& column) {
    Button& players = Kit::IconButton(column, "Leaderboards", "ui/trophy", Palette::Violet, 104);
    Kit::OnClick(players, players.Owner().Add<ButtonLeaderboards>(), &ButtonLeaderboards::OnClick);
    Button& guilds = Kit::IconButton(column, "Guild Leaderboards", "ui/emblem", Palette::Violet, 104);
    auto& guildButton = guilds.Owner().Add<ButtonLeaderboards>();
    guildButton.m_type = ButtonLeaderboards::Type::Guild;
    Kit::OnClick(guilds, guildButton, &ButtonLeaderboards::OnClick);
}
