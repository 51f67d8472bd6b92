/*
 * Builds two dialogs in code: one that shows a single card with its stats and upgrade controls,
 * and one that chooses how many wild cards to spend on a card. Each build function adds the view
 * component to the root first, then creates the widgets and stores the ones that the view works
 * with in its fields. The helpers are handed that same view and add to the panel in reading order.
 * AddCollectionViews passes both templates to the view manager.
 */
#include "content/collection/collection.h"

#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/items/cards.h"
#include "content/items/prices.h"
#include "content/items/tiles.h"
#include "content/shop/shop.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/popups/show_info_view.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/collection/wild_cards.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr float CardWidth = 320;
constexpr Kit::TextOptions InkSmall{.size = Metrics::SmallText, .color = Palette::Ink};

// Rare cards glow, epic ones wider, and legendary ones widest, in their rarity's colour.
Object& RarityGlow(Kit::Node stage, std::string name, Color color, float size) {
    // The group is a centred square, and the inner circle is inset by a sixth of it: 60 on each
    // side for a size of 360, which leaves 240 across. Where the two overlap, their alphas of 0.18
    // and 0.3 blend into a brighter core. The whole group is returned hidden, so showing that one
    // object shows both circles.
    Object& glow = Kit::Place(Kit::Group(stage, std::move(name)), Kit::At::Center, Vec2(size));
    const Ptr<const Sprite> circle = Sprite::Load("ui/circle");
    Kit::Picture(glow, "Outer", circle, color.WithAlpha(0.18f));
    Kit::Stretch(Kit::Picture(glow, "Inner", circle, color.WithAlpha(0.3f)), size / 6);
    return Kit::Hide(glow);
}

void AddCard(Object& row, CardView& view) {
    // The stage is CardWidth + 40 = 360 wide, as wide as the rare glow. The epic and legendary
    // glows, at 380 and 400, reach 10 and 20 past it on each side without taking room from the
    // texts beside them.
    Object& stage = Kit::Size(Kit::Group(row, "Stage"), CardWidth + 40, Kit::TileSize(CardWidth).y + 20);
    view.m_contentRarityRare = RarityGlow(stage, "Rare Glow", Palette::Orange, 360);
    view.m_contentRarityEpic = RarityGlow(stage, "Epic Glow", Palette::Violet, 380);
    view.m_contentRarityLegendary = RarityGlow(stage, "Legendary Glow", Palette::Cyan, 400);
    // Created after the glows so that the card lies over them.
    view.m_cardVisuals = Kit::CardFace(stage, "Card", CardWidth);
    Kit::Place(*view.m_cardVisuals, Kit::At::Center, Kit::TileSize(CardWidth));
}

void AddTexts(Object& row, CardView& view) {
    Object& texts = Kit::FlexWidth(Kit::Column(row, "Texts", {.spacing = 14}));
    Object& kind = Kit::Row(texts, "Kind", {.spacing = 16});
    view.m_textRarity = Kit::Label(kind, "Rarity", "", {.size = 40, .outline = true});
    view.m_textType = Kit::Label(kind, "Type", "", {.size = 40, .color = Palette::Violet});
    view.m_textDescription = Kit::Body(texts, "Description");
    view.m_textMaxLevel = Kit::Label(texts, "Max Level", "MI_CARD_MAX_LEVEL_X", InkSmall);
}

void AddUpgrade(Object& column, CardView& view) {
    Object& bottom = Kit::Column(column, "Owned", {.spacing = 18});
    // Holds everything below the stats, so the view can show or hide the upgrade bar, the buttons
    // and the boost pack as one.
    view.m_bottomContent = bottom;

    Object& copies = Kit::Row(bottom, "Copies", {.spacing = 16, .align = Align::Center});
    view.m_upgradeSlider = Kit::UpgradeBar(copies, "Slider", 64);
    Kit::FlexWidth(*view.m_upgradeSlider);
    Object& levelUps = Kit::Pill(copies, "Level Ups", 72);
    view.m_contentAvailableLevelUps = levelUps;
    Kit::Icon(levelUps, "Arrow", "ui/up", 48);
    view.m_textAvailableLevelUps =
        Kit::Value(levelUps, "Count", {.size = 40, .color = Palette::Green, .outline = true});
    view.m_tooltipLevelUps = Kit::InfoButton(levelUps, ShowInfoView::Type::Tooltip, {}, {}, 56);

    Object& actions = Kit::Row(bottom, "Actions", {.spacing = 20, .align = Align::Center});
    Button& wild = Kit::ButtonFrame(actions, "Wild Cards", Palette::Violet);
    Kit::Size(wild, 260, Metrics::ButtonHeight);
    // The same button is kept twice: as an object here, and below through its ButtonWildCards
    // component, which takes the click. The component has to be added before its label parent can
    // be set.
    view.m_wildCardButton = wild.Owner();
    view.m_buttonWildCards = wild.Owner().Add<ButtonWildCards>();
    view.m_buttonWildCards->m_labelParent = Kit::TileSlot(wild, "Label", 84);
    Kit::Label(wild, "Text", "MI_WILD_CARDS", {.size = 36, .outline = true});
    Kit::OnClick(wild, *view.m_buttonWildCards, &ButtonWildCards::OnClick);

    view.m_upgradeButton = Kit::PayButton(actions, "Upgrade", "MI_UPGRADE");
    Kit::FlexWidth(*view.m_upgradeButton);
    Object& reward = Kit::Pill(actions, "XP Reward", 72);
    Kit::Icon(reward, "Icon", "icons/xp", 52);
    view.m_textUpgradeXPReward = Kit::Value(reward, "Count", {.size = 40, .color = Palette::Cyan, .outline = true});

    // Stays an empty column here; the view gets this parent and the template for what goes into
    // it.
    view.m_boostPackParent = Kit::Column(bottom, "Boost Pack", {.spacing = 12, .align = Align::Center});
    view.m_offerLabelPrefab = CardBoostPackTemplate;
}

void BuildCardView(Object& root) {
    auto& view = Kit::Dialog<CardView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 22, .padding = 36}),
                               Kit::At::Center, {980, 1600});
    view.m_textTitle = Kit::Title(panel, "Title");

    Object& top = Kit::Row(panel, "Card", {.spacing = 24});
    AddCard(top, view);
    AddTexts(top, view);

    // The stats take whatever height the other rows leave in the panel, which is 1600 high, and so
    // keep the upgrade controls at the bottom even for a card with few stats.
    view.m_statParent = Kit::FlexHeight(Kit::Column(panel, "Stats", {.spacing = 12}));
    AddUpgrade(panel, view);
    Kit::CloseButton(panel);
}

// --- Wild cards ---

Button& Stepper(Kit::Node row, std::string name, std::string_view icon, UseWildCardsView& view,
                void (UseWildCardsView::*action)()) {
    return Kit::OnClick(Kit::IconButton(row, std::move(name), icon, Palette::Blue, 104), view, action);
}

// One wild card that flies from the owned ones to the card and fades.
const AnimationClip Transfer = AnimationClip("Transfer")
                                   .Move("", {{0, {0, 0}}, {0.45f, {0, 420}, Ease::InOutSine}})
                                   .Scale("", {{0, 1}, {0.45f, 0.5f}})
                                   .Alpha("", {{0, 1}, {0.35f, 1}, {0.45f, 0}});

void BuildTransfer(Object& root) {
    Kit::Place(root, Kit::At::Center, {120, 160});
    root.Add<Animation>(Transfer);
    Kit::Picture(root, "Card", Shapes::Outlined(Palette::Violet, 18, Palette::Gold));
    Kit::Place(Kit::Icon(root, "Star", "ui/star", 72), Kit::At::Center, Vec2(72));
}

const Template<Animation> TransferTemplate("Wild Card Transfer", BuildTransfer);

void BuildUseWildCardsView(Object& root) {
    auto& view = Kit::Dialog<UseWildCardsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Header(panel, "MI_WILD_CARDS");
    view.m_textDescription = Kit::Body(panel, "Description");

    Object& stage = Kit::Row(panel, "Stage", {.spacing = 40, .align = Align::Center});
    Object& card = Kit::Column(stage, "Card", {.spacing = 12, .align = Align::Center});
    view.m_itemParent = Kit::TileSlot(card, "Item", 200);
    Object& state = Kit::Size(Kit::Group(card, "State"), 320, 60);
    view.m_cardStateInfo = state.Add<CardStateInfo>();
    view.m_cardStateInfo->m_upgradeSlider = Kit::UpgradeBar(state, "Copies", 60);
    // The row runs card, arrow, wild cards, and the cards travel from the last to the first, hence
    // the back icon.
    Kit::Icon(stage, "Arrow", "ui/back", 80).SetColor(Palette::Violet);
    Object& wild = Kit::Stack(stage, "Wild Cards");
    view.m_wildCardParent = Kit::TileSlot(wild, "Owned", 200);
    // Shares a stack and a size with the owned cards, so a flying card starts where they lie.
    view.m_wildAnimCardParent = Kit::TileSlot(wild, "Flying", 200);
    view.m_transferAnimation = TransferTemplate;

    Object& choice = Kit::Row(panel, "Choice", {.spacing = 24, .align = Align::Center});
    Stepper(choice, "Deduct", "ui/minus", view, &UseWildCardsView::Deduct);
    Object& value = Kit::Size(Kit::Well(choice, "Value", Palette::Ink), 200, 104);
    view.m_textValue = Kit::Value(value, "Text", {.size = Metrics::LargeText, .outline = true});
    Stepper(choice, "Add", "ui/plus", view, &UseWildCardsView::Add);

    Object& shortcuts = Kit::Row(panel, "Shortcuts", {.spacing = 20, .align = Align::Center});
    Button& next = Kit::ButtonFrame(shortcuts, "To Next Level", Palette::Blue, 110);
    view.m_buttonToNextLevel = Kit::OnClick(next, view, &UseWildCardsView::ToNextLevel).Owner();
    view.m_textToNextValue = Kit::Value(next, "Text", {.size = 44, .outline = true});
    Kit::OnClick(Kit::TextButton(shortcuts, "Max", "MI_MAX", Palette::Blue, 110), view, &UseWildCardsView::Max);

    Button& use = Kit::TextButton(panel, "Use", "MI_USE_WILD_CARDS", Palette::Green);
    Kit::OnClick(use, view, &UseWildCardsView::Use);
    // GetOrAdd reuses a group that the button may already carry. The group covers the button
    // together with its text, so the view can fade both at once.
    view.m_buttonUseCanvasGroup = use.Owner().GetOrAdd<CanvasGroup>();
    view.m_useSFX = SFXParams::Load("ui/reward");
    Kit::CloseButton(panel);
}

} // namespace

const Template<CardView> CardViewTemplate("Card View", BuildCardView);
const Template<UseWildCardsView> UseWildCardsViewTemplate("Use Wild Cards View", BuildUseWildCardsView);

void AddCollectionViews(Zarn::ViewManager& layer) {
    layer.Register(CardViewTemplate);
    layer.Register(UseWildCardsViewTemplate);
}
