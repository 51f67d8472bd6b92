/*
 * Builds the widget trees for guild gifts: the gift tile with its tooltip, the gift screen with
 * its main chest and two lists, and the dialog about the chest levels. Each builder adds a game
 * component to an object, creates the children through Kit and stores in the component's fields
 * the ones it has to fill or switch later. Tooltip and row templates are defined before the
 * builders that hand them on as prefabs. AddGuildGiftViews registers the two views with the view
 * manager, while AddGiftHubButton puts the entry to them into the hub's grid.
 */
#include "content/guild/gift_templates.h"

#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/common/scrolling.h"
#include "content/home/top_bar.h"
#include "content/items/item_particles.h"
#include "content/items/tiles.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/line_layout.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/items/bundle_label.h"
#include "game/ui/social/guild/gifts/guild_gifts.h"
#include "game/ui/social/guild/guild_screen.h"
#include "zarn/ui/view_manager.h"

namespace {

using Placement = Protocol::Guilds::Gift::Placement;

constexpr Kit::TextOptions Ink{.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left};
constexpr Kit::TextOptions Count{.size = 34, .color = Palette::Ink};
constexpr Kit::TextOptions Caption{.size = 30, .outline = true};

// Asks for no flexible height itself: AddGiftList wraps the result in FlexHeight, while the main
// chest's panel takes it as it is.
Object& Paper(Kit::Node parent, std::string name) {
    return Kit::Panel(parent, std::move(name), Palette::Paper, {.spacing = 12, .padding = 24});
}

// A currency's picture and a number beside it.
Text& Amount(Kit::Node parent, std::string name, std::string_view icon, float size = 48) {
    // Only the text is returned. A caller that needs the row as well reads it as the parent's last
    // child right after the call, as the reward label does for its emitters.
    Object& row = Kit::Row(parent, std::move(name), {.spacing = 6, .align = Align::Center});
    Kit::Icon(row, "Icon", icon, size);
    return Kit::Value(row, "Count", Count);
}

// --- Inside offers.

void BuildContentLine(Object& root) {
    // The component goes on root itself, so the caller can fetch BundleContentLabel from the
    // object it passed in, as BuildGiftTooltip does.
    root.Add<RowLayout>(LineOptions{.spacing = 20});
    auto& label = root.Add<BundleContentLabel>();
    label.m_itemLabelParent = Kit::TileSlot(root, "Item", 84);
    label.m_textName = Kit::Label(root, "Name", "", {.size = 38, .color = Palette::Ink, .align = TextAlign::Left});
    // The name takes the width left over, which keeps the count at the far end of the line however
    // short the name is.
    Kit::FlexWidth(*label.m_textName);
    label.m_textCount = Kit::Value(root, "Count");
}

void BuildGiftTooltip(Object& root) {
    auto& tooltip = root.Add<GuildGiftTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 600);
    tooltip.m_textName = Kit::Heading(panel, "Name");
    Kit::Label(panel, "For All", "MI_GUILD_GIFT_FOR_ALL", {.size = 30, .color = Palette::Violet});
    tooltip.m_personalRewardParent = Kit::TileSlot(panel, "Personal Reward", 180);
    BuildContentLine(Kit::Group(panel, "Keys"));
    // BuildContentLine returns nothing, so its label is read back from the group just added to the
    // panel. Another child added between the two statements would make back() yield an object
    // without that component. The same holds for the shards below.
    tooltip.m_keysLabel = panel.Children().back()->Get<BundleContentLabel>();
    BuildContentLine(Kit::Group(panel, "Shards"));
    tooltip.m_shardLabel = panel.Children().back()->Get<BundleContentLabel>();
}

const Template<GuildGiftTooltip> GiftTooltipTemplate("Guild Gift Tooltip", BuildGiftTooltip);

// The component and the press handler live on root, while the visible parts hang from the face
// that MakeTile returns.
void BuildBundleLabel(Object& root) {
    auto& label = root.Add<GuildGiftBundleLabel>();
    Object& face = Kit::MakeTile(root);
    Kit::TileFrame(face, Palette::Violet);
    // Created with size 0, because the next call stretches the icon over the window with a margin
    // of 16.
    label.m_icon = Kit::Icon(Kit::TileWindow(face), "Icon", "ui/gift", 0);
    Kit::Stretch(*label.m_icon, 16);
    // Name and subtitle share this box. It is 24 narrower than a tile, which leaves 12 free on
    // each side when it is centred.
    constexpr Vec2 Line{Metrics::TileWidth - 24, 40};
    label.m_textName = Kit::Label(face, "Name", "", Caption);
    Kit::Place(*label.m_textName, Kit::At::Top, Line, {0, -12});
    label.m_textSubtitle = Kit::Label(face, "Subtitle", "", Caption);
    Kit::Place(*label.m_textSubtitle, Kit::At::Bottom, Line, {0, 84});
    Kit::TilePlate(Kit::Icon(face, "Guild", "ui/emblem", 56));
    label.m_tooltipPrefab = GiftTooltipTemplate;
    // An empty group that serves purely as the tooltip's anchor: to move the tooltip, move this
    // object and leave the face alone.
    label.m_tooltipPosition = Kit::Place(Kit::Group(face, "Tooltip Position"), Kit::At::Top, {}, {0, -40});
    Kit::OnClick(Kit::Pressable(root), label, &GuildGiftBundleLabel::OnClick);
}

} // namespace

// The extern declaration in the header gives this constant external linkage. A const at namespace
// scope without one would be private to this unit, and users of the header would fail to link.
const Template<GuildGiftBundleLabel> GuildGiftBundleLabelTemplate("Guild Gift Bundle Label", BuildBundleLabel);

namespace {

// --- The gift screen.

const Template<GuildGiftRewardLabel> RewardLabelTemplate("Guild Gift Reward Label", [](Object& root) {
    auto& label = root.Add<GuildGiftRewardLabel>();
    Kit::Size(root, -1, 230);
    Object& card = Kit::Stretch(Kit::Row(root, "Card", {.spacing = 16, .padding = 14, .align = Align::Center}));
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    label.m_rewardLabelParent = Kit::TileSlot(card, "Reward", 150);
    Object& texts = Kit::FlexWidth(Kit::Column(card, "Texts", {.spacing = 6, .align = Align::Start}));
    label.m_textItemName =
        Kit::Label(texts, "Name", "", {.size = 36, .color = Palette::Violet, .align = TextAlign::Left});
    label.m_textAchievement = Kit::Label(texts, "Achievement", "",
                                         {.size = 28, .color = Palette::Ink, .align = TextAlign::Left, .wrap = true});
    Object& amounts = Kit::Row(texts, "Amounts", {.spacing = 18, .align = Align::Center});
    label.m_textKeyCount = Amount(amounts, "Keys", "icons/guild_key", 44);
    // Amount has just added its row to amounts, so back() is the key row here and the shard row
    // two statements later. Each emitter thus sits on its own amount, as long as each pair of
    // lines stays together.
    label.m_emitterKeys = Kit::Emitter(*amounts.Children().back());
    label.m_textShardCount = Amount(amounts, "Shards", "icons/guild_shard", 44);
    label.m_emitterShard = Kit::Emitter(*amounts.Children().back());
    label.m_expirationTimer = Kit::CountdownPill(texts, "Expires", 48);

    // The Claim button and the claimed mark are both children of this one stack of 190 by 120, so
    // swapping one for the other does not shift the texts beside it.
    Object& side = Kit::Size(Kit::Stack(card, "Side"), 190, 120);
    // OnClick gives the button back, so it can be bound and its owner stored in one expression.
    // The field holds the whole button object, the counterpart of m_contentClaimed.
    label.m_contentDefault = Kit::OnClick(Kit::TextButton(side, "Claim", "MI_CLAIM", Palette::Green, 100), label,
                                          &GuildGiftRewardLabel::Claim)
                                 .Owner();
    Object& claimed = Kit::Column(side, "Claimed", {.spacing = 2, .align = Align::Center});
    label.m_contentClaimed = claimed;
    Kit::Icon(claimed, "Check", "ui/check", 60);
    Kit::Label(claimed, "Text", "MI_CLAIMED", {.size = 30, .color = Palette::Green});
    label.m_claimRewardSFX = SFXParams::Load("ui/gift");
});

// Builds one list for one placement. The list component sits on the recycler's object, while the
// empty text and the Claim All button lie outside that object and are reached through fields.
GuildGiftRewardList& AddGiftList(Kit::Node parent, std::string name, std::string titleID, std::string emptyID,
                                 Placement placement, bool claimAll) {
    Object& paper = Kit::FlexHeight(Paper(parent, name));
    Object& top = Kit::Row(paper, "Top", {.spacing = 12, .align = Align::Center});
    Kit::FlexWidth(Kit::Heading(top, "Title", std::move(titleID)));
    Object& area = Kit::FlexHeight(Kit::Group(paper, "Area"));
    ScrollRecycler& recycler = Kit::RecycledList(area, "List", 10);
    Kit::Stretch(recycler.m_scrollRect->Owner());
    auto& list = recycler.Owner().Add<GuildGiftRewardList>();
    list.m_placement = placement;
    list.m_scrollRecycler = recycler;
    list.m_labelPrefab = RewardLabelTemplate;
    // Shares the area with the scroll rect, so the text stands centred where the rows would
    // otherwise be.
    list.m_infoText = Kit::Place(Kit::Label(area, "Empty", std::move(emptyID),
                                            {.size = Metrics::SmallText, .color = Palette::Grey, .wrap = true})
                                     .Owner(),
                                 Kit::At::Center, {760, 140});
    Button& button = Kit::TextButton(top, "Claim All", "MI_CLAIM_ALL", Palette::Green, 84);
    Kit::OnClick(button, list, &GuildGiftRewardList::ClaimAll);
    list.m_buttonClaimAll = button.Owner();
    // The button is created, bound and stored even when it is not wanted, and then hidden.
    // m_buttonClaimAll therefore refers to a real object in both lists; the premium list is the
    // one that passes false.
    if (!claimAll) {
        Kit::Hide(button.Owner());
    }
    return list;
}

// A progress bar with its currency, its count and the info button that explains it.
Slider& ProgressLine(Kit::Node parent, std::string name, std::string textID, std::string_view icon, Color color,
                     Text*& count, GuildGiftView& view, void (GuildGiftView::*info)()) {
    // The slider is the return value, so the number drawn over it comes back through count. It is
    // set on each call, which lets callers start from null and dereference it once the call has
    // returned.
    Object& column = Kit::Column(parent, name, {.spacing = 2, .align = Align::Start});
    Kit::Label(column, "Caption", std::move(textID), {.size = 28, .color = Palette::Ink, .align = TextAlign::Left});
    Object& row = Kit::Row(column, "Line", {.spacing = 8, .align = Align::Center});
    Kit::Icon(row, "Icon", icon, 56);
    Slider& bar = Kit::FlexWidth(Kit::Bar(row, "Bar", color, 44)).Get<Slider>();
    count = &Kit::Value(bar, "Count", {.size = 28, .outline = true});
    // info points to a member of GuildGiftView, so one builder serves both bars: ShowUpgradeInfo
    // for the level and ShowOpenInfo for the opening.
    Kit::OnClick(Kit::IconButton(row, "Info", "ui/info", Palette::Blue, 64), view, info);
    return bar;
}

// The label holds the parts that show the chest, and the view is passed in merely to receive the
// presses of the two info buttons.
void BuildMainLabel(Kit::Node parent, GuildGiftView& view) {
    Object& paper = Paper(parent, "Main Chest");
    auto& label = paper.Add<GuildGiftMainLabel>();
    label.m_canvasGroup = paper.Add<CanvasGroup>();
    Object& row = Kit::Row(paper, "Row", {.spacing = 20, .align = Align::Center});
    Object& chest = Kit::Column(row, "Chest", {.spacing = 4, .align = Align::Center});
    label.m_rewardParent = Kit::TileSlot(chest, "Reward", 210);
    // Shown with the timer while an opened chest waits to be claimed.
    Object& open = Kit::Column(chest, "Open", {.spacing = 2, .align = Align::Center});
    Object& pill = Kit::Pill(open, "Expires", 48);
    Kit::Icon(pill, "Icon", "ui/clock", 31);
    // The countdown sits on the Open column, above both the pill and the hint, so switching the
    // timer's object on or off takes the hint along with the pill.
    auto& timer = open.Add<Zarn::CountdownTimer>();
    timer.m_label = Kit::Label(pill, "Text", "{0}", {.size = 27, .color = Palette::Gold});
    timer.m_label->SetArguments("");
    label.m_expirationTimer = timer;
    Kit::Label(open, "Hint", "MI_GUILD_CHEST_TAP_TO_CLAIM", {.size = 26, .color = Palette::Green});
    Object& texts = Kit::FlexWidth(Kit::Column(row, "Texts", {.spacing = 8, .align = Align::Start}));
    label.m_textChestName =
        Kit::Label(texts, "Name", "", {.size = Metrics::LargeText, .color = Palette::Violet, .align = TextAlign::Left});
    label.m_textChestLevel = Kit::Label(texts, "Level", "MI_GUILD_CHEST_LEVEL_X", Ink);
    Text* levelCount = nullptr;
    label.m_sliderChestLevelProgress =
        ProgressLine(texts, "Level Progress", "MI_GUILD_CHEST_UPGRADE", "icons/guild_shard", Palette::Violet,
                     levelCount, view, &GuildGiftView::ShowUpgradeInfo);
    label.m_textChestLevelProgress = *levelCount;
    Text* openCount = nullptr;
    label.m_sliderChestOpenProgress = ProgressLine(texts, "Open Progress", "MI_GUILD_CHEST_OPEN", "icons/guild_key",
                                                   Palette::Gold, openCount, view, &GuildGiftView::ShowOpenInfo);
    label.m_textChestOpenProgress = *openCount;
}

void BuildGiftView(Object& root) {
    auto& view = Kit::FullScreen<GuildGiftView>(root);
    Kit::HideTopBar(root);
    Kit::Background(view.Owner());
    Object& column =
        Kit::Column(Kit::SafeArea(view.Owner()), "Column", {.spacing = 20, .padding = {Metrics::Margin, 24}});
    Kit::Header(column, "MI_GUILD_GIFTS");
    // The chest's panel asks for no flexible height while both lists do, so the two lists share
    // what the header and the chest leave over.
    BuildMainLabel(column, view);
    AddGiftList(column, "Free", "MI_GUILD_FREE_GIFTS", "MI_GUILD_NO_FREE_GIFTS", Placement::Free, true);
    AddGiftList(column, "Premium", "MI_GUILD_PREMIUM_GIFTS", "MI_GUILD_NO_PREMIUM_GIFTS", Placement::Premium, false);
}

// --- The chest levels.

const Template<GuildGiftChestInfoLabel> ChestInfoLabelTemplate("Guild Gift Chest Info Label", [](Object& root) {
    auto& label = root.Add<GuildGiftChestInfoLabel>();
    Object& card = Kit::Stretch(Kit::Row(root, "Card", {.spacing = 16, .padding = 12, .align = Align::Center}));
    Kit::Size(root, -1, 210);
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    label.m_chestLabelParent = Kit::TileSlot(card, "Chest", 140);
    Object& texts = Kit::FlexWidth(Kit::Column(card, "Texts", {.spacing = 4, .align = Align::Start}));
    label.m_textItemName =
        Kit::Label(texts, "Name", "", {.size = 38, .color = Palette::Violet, .align = TextAlign::Left});
    label.m_textLevels = Kit::Label(texts, "Levels", "", Ink);
    Object& needs = Kit::Row(texts, "Needs", {.spacing = 20, .align = Align::Center});
    label.m_textKeyRequirement = Amount(needs, "Keys", "icons/guild_key");
    // Built by hand instead of with Amount, because the field needs the row itself. Amount returns
    // just the text, and hiding that would leave the shard icon standing alone.
    label.m_shardContent = Kit::Row(needs, "Shards", {.spacing = 6, .align = Align::Center});
    Kit::Icon(*label.m_shardContent, "Icon", "icons/guild_shard", 48);
    label.m_textShardRequirement = Kit::Value(*label.m_shardContent, "Count", Count);
});

void BuildChestInfoView(Object& root) {
    auto& view = Kit::Dialog<GuildGiftChestInfoView>(root);
    Object& panel = Kit::DialogPanel(view);
    // Title and body are made without a text here, so the view has to supply both. The chest rows
    // are likewise absent: the column below is their parent and the template their source.
    view.m_textTitle = Kit::Title(panel, "Title");
    view.m_textBody = Kit::Body(panel, "Body");
    view.m_chestLabelParent = Kit::Column(panel, "Chests", {.spacing = 10});
    view.m_chestLabel = ChestInfoLabelTemplate;
    Kit::CloseButton(panel);
}

// Only these two are registered in AddGuildGiftViews. The row and tooltip templates travel through
// prefab fields instead.
const Template<GuildGiftView> GiftViewTemplate("Guild Gift View", BuildGiftView);
const Template<GuildGiftChestInfoView> ChestInfoViewTemplate("Guild Gift Chest Info View", BuildChestInfoView);

} // namespace

// Repeats the tile that AddHubButton builds for the other hub entries, with the same spacing,
// padding and sizes, and adds a GuildGiftIconLabel and a badge. A change to the look of the hub's
// tiles has to be made in both places.
void AddGiftHubButton(Kit::Node grid) {
    Object& tile = Kit::Column(grid, "Gifts", {.spacing = 6, .padding = {16, 20}, .align = Align::Center});
    Kit::Backed(tile, Shapes::Outlined(Palette::Surface));
    auto& button = tile.Add<GuildHubButton>();
    button.m_type = GuildHubButton::Type::Gift;
    Kit::OnClick(Kit::Pressable(tile), button, &GuildHubButton::OnClick);
    Image& icon = Kit::Icon(tile, "Icon", "ui/gift", 110);
    // The label added next gets hold of this icon and may change its picture, so pictures of other
    // proportions must not be distorted to the square.
    icon.SetPreserveAspect(true);
    icon.Owner().Add<GuildGiftIconLabel>().m_icon = icon;
    Kit::Label(tile, "Name", "MI_GUILD_GIFTS", {.size = 36, .outline = true});
    Kit::Badge(tile, {"guild/gifts"});
}

void AddGuildGiftViews(Zarn::ViewManager& layer) {
    layer.Register(GiftViewTemplate);
    layer.Register(ChestInfoViewTemplate);
    // Goes on the layer's own object and not on a view, so it is there whether or not a gift
    // screen is open.
    layer.Owner().Add<SceneListeners>();
}
