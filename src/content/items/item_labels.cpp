/*
 * Builds the tiles that stand for items, the tooltips they open and the layouts that arrange them.
 * MakeLabel makes the parts common to the ItemLabelBase kinds and leaves the default look empty;
 * AddIcon or DrawCard then fills it, and AddCount or AddTexts puts the writing on top. Bundles go
 * their own way, with a fixed picture and no default or full look. The templates wrap these
 * builders, and ItemLayout prepares one hidden arrangement for each number of items.
 */
#include "content/items/item_labels.h"

#include "content/common/popups.h"
#include "content/guild/gift_templates.h"
#include "content/items/cards.h"
#include "content/items/item_particles.h"
#include "content/shop/shop.h"
#include "engine/ui/canvas_group.h"

namespace {

// These three frame colours are named objects and not plain values because BuildIconLabel takes
// its colour as a reference template argument, which needs an object with static storage.
constexpr Color CurrencyFrame = Color::Hex(0x9fb4d9);
constexpr Color ConsumableFrame = Color::Hex(0x7fe0a0);
constexpr Color LootboxFrame = Color::Hex(0xc58bff);
constexpr Kit::TextOptions Caption{.size = 30, .outline = true};
constexpr Kit::TextOptions LineText{.size = 38, .color = Palette::Ink, .align = TextAlign::Left};

void BuildItemTooltip(Object& root) {
    auto& tooltip = root.Add<ItemTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 560);
    tooltip.m_textItemName = Kit::Heading(panel, "Name");
    tooltip.m_textItemDescription =
        Kit::Label(panel, "Description", "", {.size = 38, .color = Palette::Ink, .wrap = true});
}

void BuildBundleContentLabel(Object& root) {
    root.Add<RowLayout>(LineOptions{.spacing = 20});
    auto& label = root.Add<BundleContentLabel>();
    label.m_itemLabelParent = Kit::TileSlot(root, "Item", 84);
    label.m_textName = Kit::Label(root, "Name", "", LineText);
    // The name takes the spare width, which pushes the count to the right end of the line.
    Kit::FlexWidth(*label.m_textName);
    label.m_textCount = Kit::Value(root, "Count");
}

// These templates have no declaration in the header, so they must be defined before the builders
// that name them.
const Template<ItemTooltip> ItemTooltipTemplate("Item Tooltip", BuildItemTooltip);
const Template<BundleContentLabel> BundleContentLabelTemplate("Bundle Content", BuildBundleContentLabel);

void BuildBundleTooltip(Object& root) {
    auto& tooltip = root.Add<BundleTooltip>();
    tooltip.m_labelParent = Kit::TooltipPanel(tooltip);
    tooltip.m_bundleLabelPrefab = BundleContentLabelTemplate;
}

const Template<BundleTooltip> BundleTooltipTemplate("Bundle Tooltip", BuildBundleTooltip);

// An object without size, 40 below the parent's top edge. It marks where a tooltip belongs and
// draws nothing.
Object& TooltipPosition(Kit::Node parent) {
    return Kit::Place(Kit::Group(parent, "Tooltip Position"), Kit::At::Top, {}, {0, -40});
}

// A frame, a window and the picture in it.
Image& DrawIcon(Object& face, Color frame) {
    Kit::TileFrame(face, frame);
    Image& icon = Kit::Icon(Kit::TileWindow(face), "Icon", "", 0);
    Kit::Stretch(icon, 16);
    return icon;
}

// Makes the label's object a tile with its two looks, of which the default one is still empty.
void MakeLabel(ItemLabelBase& label, Object& tile) {
    // The label may be on a different object than the tile: in ConsumableLineTemplate it is on the
    // whole line. The canvas group follows the label, while the press area and the drawing follow
    // the tile.
    Object& face = Kit::MakeTile(tile);
    label.m_canvasGroup = label.Owner().Add<CanvasGroup>();
    label.m_button = Kit::OnClick(Kit::Pressable(tile), label, &ItemLabelBase::OnClick);
    label.m_emitter = Kit::Emitter(face);
    // AddIcon, AddCount and AddTexts dereference this field, so MakeLabel has to run before them.
    label.m_contentDefault = Kit::Group(face, "Default");

    // The second look, with its own grey-framed icon and a text in place of the count. It starts
    // hidden, so a new label shows the default look.
    Object& full = Kit::Hide(Kit::Group(face, "Full"));
    label.m_contentFull = full;
    label.m_iconInventoryContext = DrawIcon(full, Palette::Grey);
    label.m_textInventoryContextFull =
        Kit::Label(full, "Text", "MI_X_FULL", {.size = 28, .outline = true, .wrap = true});
    Kit::TilePlate(*label.m_textInventoryContextFull);
}

// Large for its tile and down to the rim, since most tiles that show a count are drawn small.
void AddCount(ItemLabelBase& label) {
    label.m_textCount = Kit::Value(*label.m_contentDefault, "Count", {.size = 62, .outline = true});
    // Takes its width from the standard tile, 10 short of it on either side. It covers the heights
    // 6 to 86 above the lower edge.
    Kit::Place(*label.m_textCount, Kit::At::Bottom, {Metrics::TileWidth - 20, 80}, {0, 6});
}

void AddTexts(ItemLabelBase& label) {
    constexpr Vec2 Line{Metrics::TileWidth - 24, 40};
    label.m_textName = Kit::Label(*label.m_contentDefault, "Name", "", Caption);
    Kit::Place(*label.m_textName, Kit::At::Top, Line, {0, -12});
    label.m_textSubtitle = Kit::Label(*label.m_contentDefault, "Subtitle", "", Caption);
    // Starts at 84, where the count's box ends, so a subtitle and a count can show together.
    Kit::Place(*label.m_textSubtitle, Kit::At::Bottom, Line, {0, 84});
    AddCount(label);
}

// Needs the default look from MakeLabel. The tooltip position hangs under that look too, so it is
// inactive while the full look replaces it.
void AddIcon(ItemLabelWithIcon& label, Color frame) {
    label.m_icon = DrawIcon(*label.m_contentDefault, frame);
    label.m_tooltipPrefab = ItemTooltipTemplate;
    label.m_tooltipPosition = TooltipPosition(*label.m_contentDefault);
}

// One builder for the kinds that differ just in component type and frame colour. Each pair of
// arguments yields a plain function that a Template can hold.
template <class Label, const Color& Frame>
void BuildIconLabel(Object& root) {
    auto& label = root.Add<Label>();
    MakeLabel(label, root);
    AddIcon(label, Frame);
    AddTexts(label);
}

void BuildCardLabel(Object& root) {
    auto& label = root.Add<ItemLabelCard>();
    MakeLabel(label, root);
    // The card's own look replaces the framed icon, so AddIcon is not called and this label gets
    // no tooltip from here. DrawCard puts its canvas group on the default look, apart from the
    // label's group on the root.
    label.Visuals = Kit::DrawCard(*label.m_contentDefault, *label.m_contentDefault);
    AddTexts(label);
}

// The same component as on the consumable tile, spread over a line: the tile is at the left, the
// texts are in the middle and the button is at the right.
void BuildConsumableLine(Object& root) {
    root.Add<RowLayout>(LineOptions{.spacing = Metrics::Spacing, .padding = 20});
    Kit::Backed(root, Shapes::Rounded(), Palette::Shade);
    auto& label = root.Add<ItemLabelConsumable>();
    // The label is on the root, but the tile is a group inside the slot. A press on the tile
    // reaches OnClick, and the rest of the line does not react to it.
    MakeLabel(label, Kit::Group(Kit::TileSlot(root, "Item", 140), "Tile"));
    AddIcon(label, ConsumableFrame);
    // AddCount and not AddTexts, since the name goes in the column beside the tile and m_textName
    // is set there.
    AddCount(label);

    Object& texts = Kit::FlexWidth(Kit::Column(root, "Texts", {.spacing = 4, .align = Align::Center}));
    label.m_textName = Kit::Label(texts, "Name", "", {.color = Palette::Violet, .align = TextAlign::Left});
    label.m_textDescription =
        Kit::Label(texts, "Description", "",
                   {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left, .wrap = true});
    // A second way in beside the tile's press: this button calls Use directly.
    Kit::OnClick(Kit::TextButton(root, "Use", "MI_USE_ITEM", Palette::Green, 108), label, &ItemLabelConsumable::Use);
}

// Shows a gift and a question mark whatever the bundle holds. The contents appear in the tooltip,
// which makes a line for them from BundleContentLabelTemplate.
void BuildBundleLabel(Object& root) {
    auto& label = root.Add<BundleLabel>();
    Object& face = Kit::MakeTile(root);
    label.m_icon = DrawIcon(face, Palette::Gold);
    // The icon is drawn without a sprite, as in the other tiles, and gets its fixed one here.
    label.m_icon->SetSprite(Sprite::Load("ui/gift"));
    Kit::TilePlate(Kit::Value(face, "Mark", {.size = 48, .outline = true}, "?"));
    label.m_tooltipPrefab = BundleTooltipTemplate;
    label.m_tooltipPosition = TooltipPosition(face);
    Kit::OnClick(Kit::Pressable(root), label, &BundleLabel::OnClick);
}

} // namespace

const Template<ItemLabelCard> ItemLabelCardTemplate("ItemLabelCard", BuildCardLabel);
const Template<ItemLabelCurrency> ItemLabelCurrencyTemplate("ItemLabelCurrency",
                                                            BuildIconLabel<ItemLabelCurrency, CurrencyFrame>);
const Template<ItemLabelConsumable> ItemLabelConsumableTemplate("ItemLabelConsumable",
                                                                BuildIconLabel<ItemLabelConsumable, ConsumableFrame>);
// A lambda, because the lootbox needs one more field than the shared builder sets. The Get must
// follow the builder, which is what adds the component.
const Template<ItemLabelLootbox> ItemLabelLootboxTemplate("ItemLabelLootbox", [](Object& root) {
    BuildIconLabel<ItemLabelLootbox, LootboxFrame>(root);
    root.Get<ItemLabelLootbox>().m_tooltipSelectionPrefab = SelectionLootboxTooltipTemplate;
});
const Template<BundleLabel> BundleLabelTemplate("BundleLabel", BuildBundleLabel);
const Template<ItemLabelConsumable> ConsumableLineTemplate("Consumable", BuildConsumableLine);

namespace Kit {

// Prepares arrangements for one, two, three, four and more items, all hidden, so nothing shows
// until one is activated. The content is the object to show and the parent is where the tiles go.
ItemLabelLayout& ItemLayout(Node parent, std::string name) {
    Object& root = Column(parent, std::move(name), {.align = Align::Center});
    auto& layout = root.Add<ItemLabelLayout>();
    layout.m_oneItemContent = layout.m_oneItemParent = Hide(TileRow(root, "One", 320));
    layout.m_twoItemContent = layout.m_twoItemParent = Hide(TileRow(root, "Two", 280));
    // The one case where content and parent differ: the column is shown or hidden as a whole, and
    // the tiles go into its two rows, with the first row at the default tile size and the rest at
    // 200.
    layout.m_threeItemContent = Hide(Column(root, "Three", {.spacing = 20}));
    layout.m_threeItemParentFirst = TileRow(*layout.m_threeItemContent, "First");
    layout.m_threeItemParentRest = TileRow(*layout.m_threeItemContent, "Rest", 200);
    // Two columns of 220 with a gap of 20 make the grid 460 wide, and four tiles fill two rows.
    layout.m_fourItemContent = layout.m_fourItemParent =
        Hide(Grid(root, "Four", {.cellSize = TileSize(220), .spacing = Vec2(20), .columns = 2}));
    layout.m_moreItemsContent = layout.m_moreItemsParent = Hide(TileGrid(root, "More", 190));
    layout.m_guildGiftBundleLabelPrefab = GuildGiftBundleLabelTemplate;
    return layout;
}

} // namespace Kit
