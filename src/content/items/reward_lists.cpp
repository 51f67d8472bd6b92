/*
 * Builds the level-rewards dialog and two pieces that other builders can use: a row of rewards and
 * a gift button. Each template pairs a name with a builder function. The dialog passes the row
 * template to its view as the label prefab, and a row built from it gets its reward list from
 * Kit::Rewards.
 */
#include "content/items/reward_lists.h"

namespace {

void BuildRewardListLabel(Object& root) {
    root.Add<RowLayout>(LineOptions{.spacing = Metrics::Spacing, .padding = {32, 16}});
    Kit::Backed(root, Shapes::Rounded(), Palette::Shade);
    auto& label = root.Add<RewardListLabel>();

    Object& level = Kit::Size(Kit::Column(root, "Level", {.align = Align::Center}), 200, -1);
    label.m_textLevel = Kit::Heading(level, "Number", "MI_CAMPAIGN_LEVEL_X");
    Image& check = Kit::Icon(level, "Completed", "ui/check", 72);
    check.SetColor(Palette::Green);
    label.m_contentCompleted = check.Owner();
    label.m_rewardList = Kit::Rewards(root, "Rewards", 150);
    // The level column keeps its fixed 200 units, so the rewards take the width that is left, and
    // their tiles shrink when even that is too narrow.
    Kit::FlexWidth(*label.m_rewardList);
}

const Template<RewardListLabel> RewardListLabelTemplate("Level Rewards", BuildRewardListLabel);

void BuildRewardListView(Object& root) {
    auto& view = Kit::Dialog<RewardListView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_LEVEL_REWARDS_TITLE");

    // MakeScrolling, unlike MakeList, adds no column and no fitter; the recycler on the content
    // holds the spacing instead.
    ScrollView& list = Kit::MakeScrolling(Kit::Size(Kit::Group(panel, "List"), -1, 1150).Add<ScrollView>());
    view.m_scrollRecycler = list.Content().Owner().Add<ScrollRecycler>();
    view.m_scrollRecycler->m_scrollRect = list;
    view.m_scrollRecycler->m_spacing = 16;
    view.m_labelPrefab = RewardListLabelTemplate;
    Kit::CloseButton(panel);
}

} // namespace

const Template<RewardListView> RewardListViewTemplate("RewardListView", BuildRewardListView);

namespace Kit {

RewardList& Rewards(Node parent, std::string name, float tileWidth) {
    // The gap follows the tile width: 150 gives round(12.5) = 13, and 240 gives 20.
    Object& row = TileRow(parent, std::move(name), tileWidth, std::round(tileWidth / 12));
    auto& list = row.Add<RewardList>();
    list.m_rewardParent = row;
    list.m_showName = false;
    list.m_showSubtitle = false;
    return list;
}

RewardsListButton& RewardsButton(Node parent, std::string name, float size) {
    Button& button = IconButton(parent, std::move(name), "ui/gift", Palette::Violet, size);
    auto& opener = button.Owner().Add<RewardsListButton>();
    OnClick(button, opener, &RewardsListButton::OnClick);
    return opener;
}

} // namespace Kit
