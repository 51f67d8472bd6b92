/*
 * Builds the shop's offer labels, category sections and chest animations, and the larger shop
 * parts that other screens embed. Each builder creates the objects of one template and stores them
 * in the fields of its component, which fills them with data later. Offer labels start with
 * MakeOffer for the common parts, add their own, and are wrapped in WithOverlays, which brings the
 * covering looks back to the front. AddShopTemplates registers the templates by path, and the
 * functions in Kit build their parts directly under a given parent.
 */
#include "content/shop/shop.h"

#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/guild/gift_templates.h"
#include "content/items/items.h"
#include "content/items/tiles.h"
#include "engine/animation/animation.h"
#include "engine/render/world/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/common/scrolling/nested_scrolling.h"
#include "game/ui/menu/items/item_label_layout.h"
#include "game/ui/menu/items/item_labels.h"
#include "game/ui/menu/items/item_particles.h"
#include "game/ui/menu/purchases/price_label.h"
#include "zarn/data/loadable_assets.h"

namespace {

// Three labels and two gaps of 24 take 3 * 300 + 2 * 24 = 948, just under WideWidth, so grids and
// wide offers look equally broad.
constexpr float LabelWidth = 300;
// Tall enough for what the labels of a grid stack: a title, one or two lines, a picture and the price.
constexpr float LabelHeight = 460;
// The shop's list pads 24 on either side of a canvas 1080 wide, which leaves 1032 for these.
constexpr float WideWidth = 960;
constexpr Kit::TextOptions InkSmall{.size = Metrics::SmallText, .color = Palette::Ink, .wrap = true};

// The parts that every offer label has: its card, its button, the New badge, and the three looks.
template <class T>
T& MakeOffer(Object& root, Vec2 size, Color color, bool clickBuys) {
    // Runs first in each offer builder, so the parts made here start out beneath the ones the
    // builder adds. WithOverlays later reorders three of them.
    Kit::Size(root, size.x, size.y);
    auto& label = root.Add<T>();
    // True for the currency pack and the daily supply, and false for the other offers. The click
    // goes to OfferLabel::OnClick either way.
    label.m_clickPerformsPurchase = clickBuys;
    label.m_canvasGroup = root.Add<CanvasGroup>();
    Kit::Backed(root, Shapes::Outlined(color));
    // The whole card is the button. Pictures laid over it therefore give up the pointer, or they
    // would catch the click themselves.
    label.m_button = Kit::OnClick(Kit::Pressable(root), label, &OfferLabel::OnClick);
    label.m_contentAvailable = Kit::Stretch(Kit::Group(root, "Available"));
    // Sits near the bottom edge, where the grid labels have their price, and is a little wider
    // than the price plate: 260 against 240.
    label.m_contentUnavailable =
        Kit::Hide(Kit::Place(Kit::Pill(root, "Unavailable", 56), Kit::At::Bottom, {260, 56}, {0, 28}));
    Kit::Label(*label.m_contentUnavailable, "Text", "MI_STORE_UNAVAILABLE", {.size = 28, .outline = true});
    label.m_contentPurchased = Kit::Hide(Kit::Stretch(Kit::Group(root, "Purchased")));
    // A veil of 55 % ink that dims the card and leaves its contents recognisable. It doesn't take
    // the pointer.
    Kit::Backed(*label.m_contentPurchased, Shapes::Rounded(), Palette::Ink.WithAlpha(0.55f)).SetRaycastTarget(false);
    Kit::Place(Kit::Label(*label.m_contentPurchased, "Text", "MI_SOLD_OUT",
                          {.size = 44, .color = Palette::Gold, .outline = true}),
               Kit::At::Center, {size.x - 20, 80});
    label.m_notification = Kit::Badge(root);
    return label;
}

// Built after the parts of each kind of label, so that the sold-out and unavailable looks and the New badge lie over
// them.
template <void (*Build)(Object&)>
void WithOverlays(Object& root) {
    // Build has to create the label through MakeOffer, as the lines below look it up by its base
    // class and follow its pointers. Being a template over the builder, this is still a plain
    // function of one Object, which is what Template is given.
    Build(root);
    auto& label = root.Get<OfferLabel>();
    // Each call puts its object above all its siblings, so the last one wins: the badge ends up
    // over the sold-out veil, and the veil over the unavailable pill.
    label.m_contentUnavailable->MoveToLast();
    label.m_contentPurchased->MoveToLast();
    label.m_notification->Owner().MoveToLast();
}

// Covers the whole label. Callers change only the top padding, to gain room when they stack more
// parts.
Object& Column(Object& root, float top = 18) {
    return Kit::Stretch(
        Kit::Column(root, "Column", {.spacing = 8, .padding = {16, top, 16, 20}, .align = Align::Center}));
}

// Despite its look this is no button of its own: the plate ignores the pointer, so a click on the
// price reaches the button of the whole card.
PriceLabel& PriceButton(Object& parent, float width = 240) {
    Object& plate = Kit::Size(Kit::Row(parent, "Price", {.align = Align::Center}), width, 84);
    Kit::Backed(plate, Shapes::Chunky(Palette::Green)).SetRaycastTarget(false);
    return Kit::PriceTag(plate, "Tag", 40);
}

void BuildCurrencyPack(Object& root) {
    auto& label = MakeOffer<OfferLabelCurrencyPack>(root, {LabelWidth, LabelHeight}, Palette::Paper, true);
    Object& column = Column(root);
    label.m_textName = Kit::Label(column, "Name", "", {.size = 34, .color = Palette::Violet});
    label.m_icon = Kit::Icon(column, "Icon", "", 190);
    label.m_textCount = Kit::Value(column, "Count", {.size = 52, .outline = true});
    // Takes up the height that is left and so pushes the price to the bottom, level with the
    // neighbours' prices in a grid.
    Kit::Spacer(column);
    label.m_priceLabel = PriceButton(column);
    // The particles start from the picture, so the icon must exist before the emitter is added to
    // it.
    label.m_itemParticleEmitter = Kit::Emitter(*label.m_icon);
}

void BuildArenaChest(Object& root) {
    auto& label = MakeOffer<OfferLabelArenaChest>(root, {LabelWidth, LabelHeight}, Palette::Paper, false);
    Object& column = Column(root);
    label.m_textTitle = Kit::Label(column, "Title", "", {.size = 36, .color = Palette::Violet});
    label.m_textSubtitle = Kit::Label(column, "Subtitle", "", {.size = 26, .color = Palette::Grey});
    // Only the place for the chest is built here. It is left empty, as the item depends on the
    // offer.
    label.m_itemParent = Kit::TileSlot(column, "Chest", 170);
    Kit::Spacer(column);
    label.m_priceLabel = PriceButton(column);
}

void BuildDailyDeal(Object& root) {
    auto& label = MakeOffer<OfferLabelDailyDeal>(root, {LabelWidth, LabelHeight}, Palette::Paper, false);
    // This label stacks one part more than the other grid labels, so it starts 6 higher and does
    // without a spacer.
    Object& column = Column(root, 12);
    label.m_textName = Kit::Label(column, "Name", "", {.size = 32, .color = Palette::Violet});
    label.m_textRarity = Kit::Label(column, "Rarity", "", {.size = 26, .outline = true});
    label.m_itemParent = Kit::TileSlot(column, "Card", 130);
    // A plain group and not a column, so that the copies bar and the "new card" pill share the
    // same 240 by 44 place instead of being stacked.
    Object& state = Kit::Size(Kit::Group(column, "State"), 240, 44);
    label.m_upgradeSlider = Kit::UpgradeBar(state, "Copies", 40);
    label.m_contentNotFound = Kit::Pill(state, "New Card", 44);
    Kit::Label(*label.m_contentNotFound, "Text", "MI_NEW_CARD", {.size = 26, .color = Palette::Gold, .outline = true});
    label.m_priceLabel = PriceButton(column);
}

void BuildFlashDeal(Object& root) {
    auto& label = MakeOffer<OfferLabelFlashDeal>(root, {LabelWidth, LabelHeight}, Palette::Paper, false);
    Object& column = Column(root);
    label.m_textName = Kit::Label(column, "Name", "", {.size = 32, .color = Palette::Violet});
    label.m_itemParent = Kit::TileSlot(column, "Card", 160);
    label.m_textPurchaseCount = Kit::Label(column, "Left", "MI_X_OF_Y_LEFT", {.size = 28, .color = Palette::Red});
    Kit::Spacer(column);
    label.m_priceLabel = PriceButton(column);
}

void BuildDailyOffer(Object& root) {
    auto& label = MakeOffer<OfferLabelDailyOffer>(root, {WideWidth, 360}, Color::Hex(0xffe7a8), false);
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 24, .padding = 24, .align = Align::Center}));
    Object& texts = Kit::FlexWidth(Kit::Column(row, "Texts", {.spacing = 8, .align = Align::Center}));
    label.m_textTitle = Kit::Label(texts, "Title", "", {.size = 44, .color = Palette::Violet});
    label.m_textTier = Kit::Label(texts, "Tier", "", {.size = 30, .color = Palette::Orange});
    // The price has a column of its own so that it can be hidden as one part and the "come back
    // tomorrow" pill shown instead. The pill starts hidden.
    label.m_contentUnconsumed = Kit::Column(texts, "Unconsumed", {.spacing = 8, .align = Align::Center});
    label.m_price = PriceButton(*label.m_contentUnconsumed, 260);
    label.m_contentConsumed = Kit::Hide(Kit::Pill(texts, "Consumed", 60));
    Kit::Label(*label.m_contentConsumed, "Text", "MI_COME_BACK_TOMORROW", {.size = 28, .outline = true});
    label.m_primaryRewardParent = Kit::TileSlot(row, "Primary", 220);
    // Two tiles of 120 and a gap of 10 make 250, the width that is set below.
    label.m_secondaryRewardParent =
        Kit::Grid(row, "Secondary", {.cellSize = Kit::TileSize(120), .spacing = Vec2(10), .columns = 2});
    Kit::Size(*label.m_secondaryRewardParent, 250, 320);
    label.m_valueLabel = Kit::ValueSticker(root, "Value");
    // Hangs over the top left corner, 10 out to the side and 20 up, and leaves the right-hand
    // corner to the New badge.
    Kit::PlaceFitted(*label.m_valueLabel, Kit::At::TopLeft, {-10, 20});
    // The template itself is stored, and nothing is instantiated here, so the label can make its
    // gift labels when an offer has them.
    label.m_guildGiftBundleLabelPrefab = GuildGiftBundleLabelTemplate;
}

void BuildDailySupply(Object& root) {
    auto& label = MakeOffer<OfferLabelDailySupply>(root, {WideWidth, 300}, Color::Hex(0xc8f5d2), true);
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 24, .padding = 24, .align = Align::Center}));
    Object& reward = Kit::Column(row, "Reward", {.spacing = 4, .align = Align::Center});
    // The reward's picture is fixed, so no field refers to it. Only the count changes with the
    // offer.
    Kit::Icon(reward, "Icon", "icons/gem", 140);
    label.m_rewardCount = Kit::Value(reward, "Count", {.size = 48, .outline = true});
    // The emitter sits on the whole reward column, as there is no icon field to attach it to as in
    // the currency pack.
    label.m_itemParticleEmitter = Kit::Emitter(reward);
    Object& texts = Kit::FlexWidth(Kit::Column(row, "Texts", {.spacing = 8, .align = Align::Center}));
    label.m_textTitle = Kit::Label(texts, "Title", "", {.size = 42, .color = Palette::Violet});
    label.m_textDescription = Kit::Label(texts, "Description", "OFFER_DAILY_SUPPLY_DESC", InkSmall);
    label.m_priceLabel = PriceButton(row, 240);
    label.m_refreshTimer = Kit::CountdownPill(row, "Refresh", 64);
    // The timer starts hidden, so at first the row shows the price without it.
    Kit::Hide(*label.m_refreshTimer);
}

void BuildSpecialOffer(Object& root) {
    auto& label = MakeOffer<OfferLabelSpecialOffer>(root, {WideWidth, 560}, Color::Hex(0xff8a5d), false);
    // Created without a picture, so that each offer can supply its own illustration.
    label.m_bg = Kit::Picture(root, "Background", nullptr);
    // The margin of 10 is wider than the outline of 6, so the card's frame stays visible around
    // the illustration.
    Kit::Stretch(*label.m_bg, 10);
    label.m_bg->SetRaycastTarget(false);
    // MakeOffer has already added children to the root. Moving the background to index 0 puts it
    // behind all of them, where it would otherwise cover them.
    label.m_bg->Owner().SetSiblingIndex(0);
    Object& column = Kit::Stretch(Kit::Column(root, "Column", {.spacing = 12, .padding = 24, .align = Align::Center}));
    Object& top = Kit::Row(column, "Top", {.spacing = 16, .align = Align::Center});
    label.m_textTitle = Kit::Label(top, "Title", "", {.size = 54, .outline = true});
    label.m_timer = Kit::CountdownPill(top, "Timer", 56);
    // Four cells of 200 and three gaps of 12 take 836 of the 912 that the padding leaves of 960.
    label.m_itemLabelParent =
        Kit::Grid(column, "Items", {.cellSize = {200, 200}, .spacing = Vec2(12), .columns = 4, .alignShortRow = true});
    // The layout is kept as well as the object, so that the label can adapt the grid to the number
    // of items.
    label.m_gridLayoutGroup = label.m_itemLabelParent->Get<GridLayout>();
    // The grid takes the height that the title and price leave, which keeps the price at the
    // bottom.
    Kit::FlexHeight(*label.m_itemLabelParent);
    label.m_price = PriceButton(column, 300);
    // At the left, as the New badge takes the right-hand corner.
    label.m_valueLabel = Kit::ValueSticker(root, "Value");
    Kit::PlaceFitted(*label.m_valueLabel, Kit::At::TopLeft, {-10, 20});
    label.m_guildGiftBundleLabelPrefab = GuildGiftBundleLabelTemplate;
}

// The shop's is as wide as the page; the card view's fits its panel.
void BuildBoostPack(Object& root, float width) {
    auto& label = MakeOffer<OfferLabelItemBoostPack>(root, {width, 340}, Color::Hex(0xb9d3ff), false);
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 20, .padding = 24, .align = Align::Center}));
    // The negative spacing fans the cards out over one another: three of 150 with an overlap of 70
    // take 3 * 150 - 2 * 70 = 310 instead of 450.
    Object& cards = Kit::TileRow(row, "Cards", 150, -70);
    // The faces are added from left to right, so m_cardVisuals holds them in the order shown,
    // named "Card 1" to "Card 3".
    for (int index = 0; index < 3; ++index) {
        label.m_cardVisuals.emplace_back(Kit::CardFace(cards, fmt::format("Card {}", index + 1), 150));
    }
    label.m_textCount = Kit::Value(row, "Count", {.size = 56, .outline = true});
    Object& gold = Kit::TileSlot(row, "Gold", 150);
    // Unlike the item slots of other offers, this one gets its label at once, because the reward
    // beside the cards is a currency in each boost pack.
    label.m_goldLabel = ItemLabelCurrencyTemplate.Instantiate(gold);
    Kit::Spacer(row);
    label.m_priceLabel = PriceButton(row, 220);
}

void BuildShopBoostPack(Object& root) {
    // A template's builder takes only the root, so this and the next function exist to fix the
    // width.
    BuildBoostPack(root, WideWidth);
}

void BuildCardBoostPack(Object& root) {
    BuildBoostPack(root, 900);
}

template <bool Countdown>
void BuildCategory(Object& root, bool grid) {
    // Serves three templates. Countdown decides at compile time what stands under the title, and
    // `grid` decides at run time how the offers are laid out.
    auto& container = root.Add<OfferCategoryContainer>();
    root.Add<ColumnLayout>(LineOptions{.spacing = 20, .padding = {0, 16}, .align = Align::Center});
    Object& header = Kit::Row(root, "Header", {.spacing = 16, .align = Align::Center});
    // Ribbon returns the text inside the banner, so the size has to be set on the parent of the
    // text's object.
    Kit::Size(*Kit::Ribbon(header, "Title", "", Palette::Violet).Owner().Parent(), 760, 130);
    // The search runs while the ribbon is still the header's only child, so it can find no other
    // text than the title.
    container.m_textTitle = header.FindInChildren<Zarn::TextLocalizer>();
    container.m_buttonInfo = Kit::InfoButton(header, ShowInfoView::Type::Dialog);
    container.m_subtitleContent = Kit::Row(root, "Subtitle", {.spacing = 12, .align = Align::Center});
    // Just one of the two fields is set: the timer for timed categories, the subtitle for the
    // rest. Code that uses the container must expect the other to be unset.
    if constexpr (Countdown) {
        container.m_countdownTimer = Kit::Countdown(*container.m_subtitleContent, "Countdown");
    } else {
        container.m_textSubtitle = Kit::Label(*container.m_subtitleContent, "Text", "", {.color = Palette::Muted});
    }
    // The grid gives each offer a cell of the fixed label size, whereas the column lets wide
    // offers of different heights follow one another.
    container.m_offerParent =
        grid ? Kit::Grid(root, "Offers", {.cellSize = {LabelWidth, LabelHeight}, .spacing = Vec2(24), .columns = 3})
             : Kit::Column(root, "Offers", {.spacing = 24, .align = Align::Center});
    // Both fields refer to the same object, so labels go straight into the grid or column.
    container.m_labelParent = container.m_offerParent;
}

void BuildUpsellButton(Object& root) {
    Kit::Size(root, 180, 200);
    auto& label = root.Add<OfferUpsellLabel>();
    // The card is a child of the root and not the root itself, so that the badge can be added
    // beside it below without being stacked by the column.
    Object& column = Kit::Stretch(Kit::Column(root, "Column", {.spacing = 4, .align = Align::Center}));
    Kit::Backed(column, Shapes::Outlined(Color::Hex(0xff8a5d)));
    Kit::OnClick(Kit::Pressable(column), label, &OfferUpsellLabel::OnClick);
    label.m_icon = Kit::Icon(column, "Icon", "", 110);
    label.m_textName = Kit::Label(column, "Name", "", {.size = 26, .outline = true});
    label.m_countdownTimer = Kit::Countdown(column, "Countdown", {.size = 24, .color = Palette::Gold, .outline = true});
    label.m_notification = Kit::Badge(root);
}

void BuildCardCount(Object& root) {
    // The row is on the root itself, so the icon, count and rarity stand side by side without
    // another object between.
    root.Add<RowLayout>(LineOptions{.spacing = 12, .align = Align::Center});
    auto& label = root.Add<CardCountLabel>();
    label.m_icon = Kit::Icon(root, "Icon", "", 72);
    label.m_textCount = Kit::Value(root, "Count", {.size = 40, .color = Palette::Ink});
    label.m_textRarity = Kit::Label(root, "Rarity", "", {.size = Metrics::SmallText, .outline = true});
}

// A box's own entrance: it drops, settles, shakes and bursts into sparks.
template <const char* Sprite>
void BuildBoxAnimation(Object& root) {
    Kit::Stretch(root);
    Object& box = Kit::Stretch(Kit::Group(root, "Box"));
    // The size of 0 is only a placeholder: the next line stretches the image over the box with a
    // margin of 30, so the picture follows the size of whatever holds the animation.
    Kit::Icon(box, "Picture", Sprite, 0);
    Kit::Stretch(*box.FindInChildren<Image>(), 30);
    // The three motions follow one another. The box is squashed at 0.35 s and back in shape at
    // 0.55 s, rocks by 6 degrees either way until 0.9 s, then swells to 1.18 at 1.05 s and returns
    // to its size at 1.3 s. Moving one key means moving those that follow, and the burst of sparks
    // too.
    box.Add<Animation>(
        AnimationClip("Open")
            .Stretch("", {{0, {1, 1}}, {0.35f, {1.12f, 0.86f}, Ease::OutQuad}, {0.55f, {1, 1}, Ease::OutBack}})
            .Rotate("", {{0.55f, 0}, {0.62f, -6}, {0.69f, 6}, {0.76f, -6}, {0.83f, 6}, {0.9f, 0}})
            .Scale("", {{0.9f, 1}, {1.05f, 1.18f, Ease::OutQuad}, {1.3f, 1, Ease::InOutSine}}));
    // Added after the box, so the sparks fly in front of it. The burst of 90 at 0.95 s falls
    // within the swelling from 0.9 s to 1.05 s. Emission ends at 1.2 s and a spark lives up to 1.6
    // s, so the last can be visible until 2.8 s. Each keeps its size for 70 % of its life and then
    // shrinks away.
    Kit::Place(Kit::Group(root, "Sparks"), Kit::At::Center, {}, {0, 40})
        .Add<ParticleSystem>(ParticleSettings{.duration = 1.2f,
                                              .rate = 40,
                                              .bursts = {{90, 0.95f}},
                                              .area = {260, 120},
                                              .direction = {20, 160},
                                              .speed = {300, 1100},
                                              .lifetime = {0.8f, 1.6f},
                                              .size = {12, 30},
                                              .spin = {-180, 180},
                                              .gravity = {0, -900},
                                              .drag = 0.8f,
                                              .colors = {Palette::Gold, Palette::White, Palette::Cyan},
                                              .sizeOverLife = {{0.7f, 1}, {1, 0}}});
}

// These are named arrays because a string literal can't be a template argument, while the address
// of an object with static storage can.
constexpr char WoodSprite[] = "icons/lootboxes/chest_wood";
constexpr char SilverSprite[] = "icons/lootboxes/chest_silver";
constexpr char GoldSprite[] = "icons/lootboxes/chest_gold";
constexpr char MagicSprite[] = "icons/lootboxes/chest_magic";
constexpr char BundleSprite[] = "icons/lootboxes/box_bundle";

// A template holds a name and a builder. Those in this unnamed namespace can be reached from
// elsewhere only by the paths registered in AddShopTemplates.
const Template<OfferLabelArenaChest> ArenaChestTemplate("Offer Arena Chest", WithOverlays<BuildArenaChest>);
const Template<OfferLabelDailyDeal> DailyDealTemplate("Offer Daily Deal", WithOverlays<BuildDailyDeal>);
const Template<OfferLabelFlashDeal> FlashDealTemplate("Offer Flash Deal", WithOverlays<BuildFlashDeal>);
const Template<OfferLabelDailyOffer> DailyOfferTemplate("Offer Daily Offer", WithOverlays<BuildDailyOffer>);
const Template<OfferLabelDailySupply> DailySupplyTemplate("Offer Daily Supply", WithOverlays<BuildDailySupply>);
const Template<OfferLabelSpecialOffer> SpecialOfferTemplate("Offer Special", WithOverlays<BuildSpecialOffer>);
const Template<OfferLabelItemBoostPack> BoostPackTemplate("Offer Boost Pack", WithOverlays<BuildShopBoostPack>);
// The lambdas fix the layout flag, as a builder receives nothing but the root.
const Template<OfferCategoryContainer> CategoryGridTemplate("Offer Category Grid",
                                                            [](Object& root) { BuildCategory<false>(root, true); });
const Template<OfferCategoryContainer> CategoryListTemplate("Offer Category List",
                                                            [](Object& root) { BuildCategory<false>(root, false); });
const Template<OfferCategoryContainer> CategoryTimedTemplate("Offer Category Timed",
                                                             [](Object& root) { BuildCategory<true>(root, false); });
const Template<OfferUpsellLabel> UpsellButtonTemplate("Offer Upsell Button", BuildUpsellButton);
const Template<Object> WoodAnimation("Box Wood", BuildBoxAnimation<WoodSprite>);
const Template<Object> SilverAnimation("Box Silver", BuildBoxAnimation<SilverSprite>);
const Template<Object> GoldAnimation("Box Gold", BuildBoxAnimation<GoldSprite>);
const Template<Object> MagicAnimation("Box Magic", BuildBoxAnimation<MagicSprite>);
const Template<Object> BundleAnimation("Box Bundle", BuildBoxAnimation<BundleSprite>);

} // namespace

// These three stand outside the unnamed namespace so that other code can use them directly. The
// last two are not registered by path at all.
const Template<OfferLabelCurrencyPack> CurrencyPackTemplate("Offer Currency Pack", WithOverlays<BuildCurrencyPack>);
const Template<CardCountLabel> CardCountTemplate("Card Count", BuildCardCount);
const Template<OfferLabelItemBoostPack> CardBoostPackTemplate("Card Boost Pack", WithOverlays<BuildCardBoostPack>);

// Called while the loadable assets are installed, after the registry has been emptied. The paths
// are looked up as text, so renaming one here also means changing whatever names it.
void AddShopTemplates(Zarn::LoadableAssetsConfig& assets) {
    assets.Add("Offers/CurrencyPack", CurrencyPackTemplate);
    assets.Add("Offers/ArenaChest", ArenaChestTemplate);
    assets.Add("Offers/DailyDeal", DailyDealTemplate);
    assets.Add("Offers/FlashDeal", FlashDealTemplate);
    assets.Add("Offers/DailyOffer", DailyOfferTemplate);
    assets.Add("Offers/DailySupply", DailySupplyTemplate);
    assets.Add("Offers/SpecialOffer", SpecialOfferTemplate);
    assets.Add("Offers/BoostPack", BoostPackTemplate);
    assets.Add("Offers/CategoryGrid", CategoryGridTemplate);
    assets.Add("Offers/CategoryList", CategoryListTemplate);
    assets.Add("Offers/CategoryTimed", CategoryTimedTemplate);
    assets.Add("Offers/UpsellButton", UpsellButtonTemplate);
    // These paths lie under "Icons", which is a sprite folder too, but they lead to animated
    // objects and not to pictures.
    assets.Add("Icons/Lootboxes/Wood", WoodAnimation);
    assets.Add("Icons/Lootboxes/Silver", SilverAnimation);
    assets.Add("Icons/Lootboxes/Gold", GoldAnimation);
    assets.Add("Icons/Lootboxes/Magic", MagicAnimation);
    assets.Add("Icons/Lootboxes/Bundle", BundleAnimation);
}

namespace Kit {

ShopScreen& ShopPage(Node page) {
    // The padding at the top is the height of the top bar, so the first section isn't hidden
    // behind it.
    Object& column = Column(page, "Shop", {.padding = {0, Metrics::TopBarHeight, 0, 0}});
    ScrollView& scroll = List<ScrollRectNested>(column, "Sections",
                                                {.spacing = 40, .padding = {24, 24, 24, 60}, .align = Align::Center});
    auto& shop = scroll.Content().Owner().Add<ShopScreen>();
    // ShopScreen sits on the scrolled content and uses that same object as the parent of its
    // sections, so they scroll and are spaced by the list's layout.
    shop.m_labelParent = scroll.Content().Owner();
    return shop;
}

OfferUpsellUISingle& OfferPresentation(Node parent) {
    Object& root = Column(parent, "Offer", {.spacing = 20, .align = Align::Center});
    auto& ui = root.Add<OfferUpsellUISingle>();
    ui.m_canvasGroup = root.Add<CanvasGroup>();
    // A plain group without a layout, so the parts of the banner can be placed by hand and may
    // overlap.
    Object& banner = Size(Group(root, "Banner"), 820, 260);
    // Its colour is in the shape and not a tint, so that an offer's illustration shows in its own colours.
    ui.m_bg = Picture(banner, "Background", Shapes::Outlined(Color::Hex(0xff8a5d), Metrics::Radius, Color::Clear()));
    Stretch(*ui.m_bg);
    ui.m_offerIcon = Icon(banner, "Icon", "", 200);
    // The icon at the left, and the title and timer beside it.
    Place(*ui.m_offerIcon, At::Left, Vec2(200), {40, 0});
    ui.m_textTitle = Label(banner, "Title", "", {.size = 60, .outline = true});
    // The icon covers 40 to 240 of the banner's width of 820. The title ends 40 before the right
    // edge and so covers 260 to 780, which leaves 20 between them.
    Place(*ui.m_textTitle, At::Right, {520, 100}, {-40, 30});
    ui.m_timer = CountdownPill(banner, "Timer", 56);
    // From 370 to 670, so its middle is at 520, the same as the title's, and it stands centred
    // beneath it.
    Place(*ui.m_timer, At::Right, {300, 56}, {-150, -60});
    ui.m_valueLabel = ValueSticker(banner, "Value");
    // On the right here, unlike on the offer labels, as the icon takes the left and this banner
    // has no New badge.
    PlaceFitted(*ui.m_valueLabel, At::TopRight, {10, 20});
    ui.m_textDescription = Label(root, "Description", "", InkSmall);
    ui.m_textAdditional =
        Label(root, "Additional", "", {.size = Metrics::SmallText, .color = Palette::Violet, .wrap = true});
    ui.m_itemLabelLayout = ItemLayout(root, "Rewards");
    ui.m_textPurchaseCount = Label(root, "Left", "MI_X_OF_Y_LEFT", {.size = 30, .color = Palette::Red});
    // The buy button has a column around it so that it can be exchanged as a whole for the
    // "unavailable" box below, which starts hidden.
    ui.m_contentAvailable = Column(root, "Available", {.align = Align::Center});
    Button& buy = ButtonFrame(*ui.m_contentAvailable, "Buy", Palette::Green);
    Size(buy, 420, -1);
    // Buys directly, without the detour over OfferLabel::OnClick that the labels in the shop take.
    OnClick(buy, ui, &OfferUpsellUISingle::Purchase);
    ui.m_price = PriceTag(buy, "Price", 52);
    ui.m_contentUnavailable = Hide(Well(root, "Unavailable", Palette::Shade, {.padding = 28, .align = Align::Center}));
    Label(*ui.m_contentUnavailable, "Text", "MI_STORE_UNAVAILABLE", InkSmall);
    return ui;
}

OfferUpsellLabels& UpsellButtons(Node parent) {
    ScrollView& scroll = List<ScrollRectNested>(parent, "Upsell Offers", {.spacing = 16, .align = Align::Start});
    auto& list = scroll.Owner().Add<OfferUpsellLabels>();
    list.m_scrollRect = scroll;
    // The list gets the template and makes a button for each offer itself, so the scroll view
    // starts out empty.
    list.m_labelPrefab = UpsellButtonTemplate;
    list.m_labelParent = scroll.Content().Owner();
    return list;
}

// The chest's flight starts at `flightStart`, somewhere above the slots.
ChestSlot& ChestPlace(Node parent, std::string name, Object& flightStart) {
    // Only the height is fixed. The width is flexible, so that slots standing in a row share it.
    Object& root = FlexWidth(Size(Group(parent, std::move(name)), -1, 250));
    auto& slot = root.Add<ChestSlot>();
    slot.m_canvasGroup = root.Add<CanvasGroup>();
    slot.m_animateNewFromTransform = flightStart;
    Backed(root, Shapes::Outlined(Palette::Surface));

    // The four states of a slot are groups stretched over the same area, and one is meant to show
    // at a time. This one starts visible and the other three hidden.
    slot.m_contentEmpty = Stretch(Group(root, "Empty"));
    Label(*slot.m_contentEmpty, "Text", "MI_CHEST_SLOT_EMPTY", {.size = 28, .color = Palette::Muted, .wrap = true});

    slot.m_contentReadyForUnlock =
        Hide(Stretch(Column(root, "Ready For Unlock", {.spacing = 0, .padding = 8, .align = Align::Center})));
    // Each state with a chest has a tile slot of its own, because hiding a state hides its tile
    // too. The vector receives them in the order ready for unlock, unlocking, ready to open.
    slot.m_itemParentsWithoutText.emplace_back(TileSlot(*slot.m_contentReadyForUnlock, "Chest", 120));
    slot.m_noteTapToUnlock = Label(*slot.m_contentReadyForUnlock, "Tap", "MI_TAP_TO_UNLOCK",
                                   {.size = 24, .color = Palette::Gold, .outline = true})
                                 .Owner();
    // Takes the place of the "tap" note, which starts visible while this one is hidden.
    slot.m_noteLocked =
        Hide(Label(*slot.m_contentReadyForUnlock, "Locked", "MI_CHEST_LOCKED", {.size = 24, .color = Palette::Muted})
                 .Owner());
    slot.m_textDuration = Value(*slot.m_contentReadyForUnlock, "Duration", {.size = 28, .outline = true});

    slot.m_contentOpenInProgress =
        Hide(Stretch(Column(root, "Unlocking", {.spacing = 0, .padding = 8, .align = Align::Center})));
    slot.m_itemParentsWithoutText.emplace_back(TileSlot(*slot.m_contentOpenInProgress, "Chest", 110));
    slot.m_countdownTimer =
        Countdown(*slot.m_contentOpenInProgress, "Countdown", {.size = 28, .color = Palette::Cyan, .outline = true});
    slot.m_priceContent = Row(*slot.m_contentOpenInProgress, "Open Now", {.spacing = 4, .align = Align::Center});
    slot.m_instantOpenPrice = PriceTag(*slot.m_priceContent, "Price", 28);
    slot.m_instantOpenPriceCountdown = slot.m_priceContent->Add<PriceCountdown>();
    // A child of the slot and not of the unlocking column, so it can hang over the top edge and be
    // hidden by itself. Being added after that column, it lies over it and receives its own
    // clicks.
    Object& help = Hide(PlaceFitted(Pill(root, "Guild Help", 48), At::Top, {0, 20}));
    slot.m_guildHelpLabel = help;
    OnClick(Pressable(help), slot, &ChestSlot::AskForGuildHelp);
    Label(help, "Text", "MI_ASK_GUILD", {.size = 24, .outline = true});

    slot.m_contentReadyToOpen =
        Hide(Stretch(Column(root, "Ready To Open", {.spacing = 0, .padding = 8, .align = Align::Center})));
    // Added before the chest, so that the glow lies behind it.
    Halo(*slot.m_contentReadyToOpen, 240, Palette::Gold);
    slot.m_itemParentsWithoutText.emplace_back(TileSlot(*slot.m_contentReadyToOpen, "Chest", 120));
    Label(*slot.m_contentReadyToOpen, "Open", "MI_OPEN", {.size = 32, .color = Palette::Green, .outline = true});

    slot.m_loadingIndicator = Hide(Spinner(root, "Loading", 90));
    // Each state has its own button and action, so the group that is visible decides what a tap
    // does. An empty slot has none.
    OnClick(Pressable(*slot.m_contentReadyForUnlock), slot, &ChestSlot::StartUnlock);
    OnClick(Pressable(*slot.m_contentOpenInProgress), slot, &ChestSlot::SkipWait);
    OnClick(Pressable(*slot.m_contentReadyToOpen), slot, &ChestSlot::Open);
    return slot;
}

} // namespace Kit
