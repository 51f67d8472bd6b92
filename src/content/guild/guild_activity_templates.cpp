/*
 * Builds the guild activity screen, a table of members with four counts each and a row of sort
 * buttons above them. BuildActivityView puts the list component on the panel and gives it the
 * countdown, the parent for the rows and the row template, while each sort button gets a component
 * that points back to that list. Header and rows are separate layouts that line up because they
 * share a cell width, a spacing and an order of columns.
 */
#include "content/common/labels.h"
#include "content/common/players.h"
#include "content/guild/guild_templates.h"
#include "content/home/top_bar.h"
#include "content/kit/kit.h"
#include "engine/ui/image.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/social/guild/guild_activity.h"
#include "game/ui/social/guild/guild_members.h"
#include "zarn/ui/time/countdowns.h"
#include "zarn/ui/view_manager.h"

namespace {

using SortType = GuildMemberActivityList::SortType;

// The counts' columns: the sort buttons above them are as wide as they are.
constexpr float CountWidth = 132;

// Describes one sort button. The icon is a view and owns no text, so it has to point at something
// that outlives the array, as the string literals below do.
struct Column {
    SortType sort;
    std::string name;
    std::string_view icon;
};

// The order must match the CountCell calls in BuildActivityLabel. Header and rows meet by position
// alone, so swapping Keys and Shards here only would put each button above the other's numbers.
const std::array<Column, 4> Columns{{
    {SortType::Donations, "Donations", "ui/tabs/spells"},
    {SortType::Helps, "Helps", "ui/hand"},
    {SortType::Keys, "Keys", "icons/guild_key"},
    {SortType::Shards, "Shards", "icons/guild_shard"},
}};

// The number is stretched over a cell of fixed size, so a count of 7 and one of 12500 take the
// same 132 and the columns stay straight.
Text& CountCell(Kit::Node row, const std::string& name) {
    Object& cell = Kit::Size(Kit::Group(row, name), CountWidth, 72);
    Text& text = Kit::Value(cell, "Count", {.size = 38, .color = Palette::Ink});
    Kit::Stretch(text);
    return text;
}

void BuildActivityLabel(Object& root) {
    auto& label = root.Add<GuildMemberActivityLabel>();
    Kit::Size(root, -1, 104);
    // The sort header repeats this spacing of 8 and side padding of 16. In both, the flexible
    // first part pushes the counts into the last 4 * 132 + 3 * 8 = 552 before the padding;
    // changing one row alone would shift the columns apart.
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 8, .padding = {16, 8}, .align = Align::Center}));
    Kit::Backed(row, Shapes::Outlined(Palette::White));
    Kit::OnClick(Kit::Pressable(row), label, &GuildMemberActivityLabel::OnClick);
    label.m_flag = Kit::Flag(row, "Flag", 40);
    Object& who = Kit::FlexWidth(Kit::Column(row, "Who", {.spacing = 0, .align = Align::Start}));
    label.m_textPlayerName =
        Kit::PlayerText(who, "Name", {.size = 36, .color = Palette::Ink, .align = TextAlign::Left, .markup = false});
    label.m_selfIndicator = Kit::Label(who, "You", "MI_YOU",
                                       {.size = 28, .color = Palette::Gold, .align = TextAlign::Left, .outline = true})
                                .Owner();
    label.m_textDonations = CountCell(row, "Donations");
    label.m_textHelps = CountCell(row, "Helps");
    label.m_textKeys = CountCell(row, "Keys");
    label.m_textShards = CountCell(row, "Shards");
    label.m_tooltipPrefab = GuildMemberTooltipTemplate;
}

const Template<GuildMemberActivityLabel> ActivityLabelTemplate("Guild Member Activity Label", BuildActivityLabel);

void BuildActivityView(Object& root) {
    auto& view = Kit::FullScreen<GuildMemberActivityView>(root);
    Kit::HideTopBar(root);
    Kit::Background(view.Owner());
    Object& column = Kit::Column(Kit::SafeArea(view.Owner()), "Column",
                                 {.spacing = Metrics::Spacing, .padding = {Metrics::Margin, 24}});
    Kit::Header(column, "MI_GUILD_ACTIVITY");
    Object& panel =
        Kit::FlexHeight(Kit::Panel(column, "Activity", Palette::Paper, {.spacing = 16, .padding = {20, 28}}));
    // Added before the header, because each sort button needs the list to point to.
    auto& list = panel.Add<GuildMemberActivityList>();

    Object& reset = Kit::Row(panel, "Reset", {.spacing = 12, .align = Align::Center});
    Kit::FlexWidth(Kit::Label(reset, "Text", "MI_GUILD_ACTIVITY_RESETS_IN",
                              {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left}));
    list.m_countdown = Kit::CountdownPill(reset, "Countdown", 60);

    // The sort buttons head the columns of counts; a second press turns the order round.
    Object& header = Kit::Row(panel, "Sort", {.spacing = 8, .padding = {16, 0}, .align = Align::Center});
    Kit::FlexWidth(Kit::Label(header, "Member", "MI_GUILD_MEMBER",
                              {.size = Metrics::SmallText, .color = Palette::Violet, .align = TextAlign::Left}));
    for (const Column& entry : Columns) {
        Object& cell = Kit::Size(Kit::Group(header, entry.name), CountWidth, 96);
        Button& button = Kit::IconButton(cell, "Button", entry.icon, Palette::Blue, 88);
        Kit::Place(button.Owner(), Kit::At::Center, Vec2(88));
        // The press goes to this small component, which knows one sort type and the shared list,
        // so a single handler serves all four buttons.
        auto& sort = button.Owner().Add<ButtonGuildActivitySort>();
        sort.m_sort = entry.sort;
        sort.m_list = list;
        Kit::OnClick(button, sort, &ButtonGuildActivitySort::OnClick);
    }
    // The rows' parent is the object inside the scrolling list. Rows put under the panel itself
    // would stand beside the list and not scroll.
    list.m_memberParent = Kit::List(panel, "List", {.spacing = 10}).Content().Owner();
    list.m_memberLabel = ActivityLabelTemplate;
}

const Template<GuildMemberActivityView> ActivityViewTemplate("Guild Member Activity View", BuildActivityView);

} // namespace

void AddGuildActivityViews(Zarn::ViewManager& layer) {
    layer.Register(ActivityViewTemplate);
}
