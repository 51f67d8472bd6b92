/*
 * Builds the object trees of the shop's dialogs, the chest opening screen and the tooltip of a
 * selection chest. A builder puts the view component on the root it is given, creates the children
 * under it and stores those that change at run time in the component's fields, so the view never
 * has to search for them. The animation clips do find their targets by object name, so the names
 * in the clips and in the builders must stay the same. The templates near the end pair a name with
 * a builder, and AddShopViews hands the dialogs and the full screen view to the view manager.
 */
#include "content/shop/shop.h"

#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/home/top_bar.h"
#include "content/items/cards.h"
#include "content/items/items.h"
#include "content/items/tiles.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/menu/collection/card_details.h"
#include "game/ui/menu/purchases/price_label.h"
#include "zarn/ui/close_buttons.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr Kit::TextOptions InkSmall{.size = Metrics::SmallText, .color = Palette::Ink, .wrap = true};

// The paths start at the object that holds the Animation, here the content of
// BuildLootboxOpenView, so renaming "Stage" or "Chest" there breaks the clip. The chest drops in
// from 900 above and ends at {0, 0}, which is where SequenceEnd picks it up without a jump.
const AnimationClip SequenceStart = AnimationClip("Sequence Start")
                                        .Alpha("Stage", {{0, 0}, {0.3f, 1}})
                                        .Move("Stage/Chest", {{0, {0, 900}}, {0.55f, {0, 0}, Ease::OutBack}});
// The chest leaves upwards while the summary fades in, and the summary is fully visible at 0.3 s,
// before the chest is gone at 0.4 s. The clip drives only the summary's alpha. It has no Active
// track, so it does not by itself undo the Hide in BuildSummary.
const AnimationClip SequenceEnd = AnimationClip("Sequence End")
                                      .Move("Stage/Chest", {{0, {0, 0}}, {0.4f, {0, 1300}, Ease::InBack}})
                                      .Alpha("Summary", {{0, 0}, {0.3f, 1}});
// The empty path means the animated object itself. A tile 380 wide starts at 114, overshoots to
// 437 after 0.25 s and settles at 380 after 0.4 s.
const AnimationClip RevealPop =
    AnimationClip("Reveal").Scale("", {{0, 0.3f}, {0.25f, 1.15f, Ease::OutBack}, {0.4f, 1}});
// Starts and ends at scale 1, so it can be played again and again without the size drifting. It
// runs on "Box" inside "Chest", so it scales neither the halo nor the object that the sequence
// clips move.
const AnimationClip ChestNudge = AnimationClip("Nudge").Scale(
    "", {{0, 1}, {0.08f, 0.86f, Ease::OutQuad}, {0.22f, 1.1f, Ease::OutQuad}, {0.4f, 1, Ease::InOutSine}});

// The grid is left empty for the reward labels. Collect is bound to the view's Close, so the
// button does nothing else that is set up here.
void BuildReceivedRewardsView(Object& root) {
    auto& view = Kit::Dialog<ReceivedRewardsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_REWARDS_RECEIVED");
    view.m_labelParent = Kit::TileGrid(panel, "Rewards");
    Kit::OnClick(Kit::TextButton(panel, "Collect", "MI_COLLECT"), view, &ReceivedRewardsView::Close);
    Kit::CloseButton(panel);
}

// Starts hidden, and the row of options starts empty. Title, options and hint sit under one
// object, which the view gets as m_selectionContent, so a single switch shows or hides the whole
// choice.
void BuildSelection(LootboxOpenView& view, Object& stage) {
    Object& content = Kit::Hide(Kit::Column(stage, "Selection", {.spacing = 36, .align = Align::Center}));
    // Below the chest, which stays in sight.
    Kit::Place(content, Kit::At::Center, {1040, 900}, {0, -340});
    view.m_selectionContent = content;
    view.m_textSelectionTitle = Kit::Label(content, "Title", "MI_CHOOSE_X_CARDS", {.size = 64, .outline = true});
    view.m_selectionParent = Kit::TileRow(content, "Options", Metrics::TileWidth, 36);
    Kit::Label(content, "Hint", "MI_CHOOSE_HINT", {.color = Palette::Muted, .wrap = true});
}

// Belongs directly under the content and not under the stage, because SequenceEnd looks for
// "Summary" beside "Stage".
void BuildSummary(LootboxOpenView& view, Object& content) {
    Object& summary = Kit::Hide(Kit::Column(content, "Summary", {.spacing = 32, .align = Align::Center}));
    Kit::Place(summary, Kit::At::Center, {1000, 1100}, {0, 40});
    // Ribbon returns a part inside the ribbon, so the size has to go to the parent of that part's
    // owner to reach the ribbon itself.
    Kit::Size(*Kit::Ribbon(summary, "Ribbon", "MI_CHEST_REWARDS", Palette::Violet).Owner().Parent(), 900, 170);
    auto& rewards = summary.Add<RewardSummary>();
    rewards.m_labelParent = Kit::TileGrid(summary, "Labels", 220, 24);
    view.m_rewardSummary = rewards;
}

// Fades in while rising 60 units into place. Like SequenceEnd it has no Active track, so the panel
// must be switched on before the clip can be seen.
const AnimationClip DetailsAppear = AnimationClip("Info Appear")
                                        .Alpha("", {{0, 0}, {0.2f, 1}})
                                        .Move("", {{0, {0, -60}}, {0.25f, {0, 0}, Ease::OutBack}});
// The panel is switched off at 0.15 s, exactly when its alpha reaches 0. An earlier Active key
// would cut the fade short.
const AnimationClip DetailsDisappear =
    AnimationClip("Info Disappear").Alpha("", {{0, 1}, {0.15f, 0}}).Active("", {{0.15f, false}});

// The panel under a revealed item: what it is, and whether it is new or more copies of one that is known.
void BuildDetails(LootboxOpenView& view, Object& stage) {
    // CardDetails sits on this outer object, which stays active. Only the panel inside is hidden,
    // so switching it off does not switch off the component that has to bring it back.
    Object& root = Kit::Place(Kit::Group(stage, "Card Details"), Kit::At::Center, {800, 300}, {0, -480});
    auto& details = root.Add<CardDetails>();
    Object& panel = Kit::Hide(
        Kit::Stretch(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 6, .padding = 24, .align = Align::Center})));
    details.m_contentCardDetail = panel;
    details.m_cardDetailAnimator = panel.Add<Animation>();
    // The panel is switched on and off during the opening. Without this, enabling it would start
    // playback on its own, when CardDetails has two clips to choose from.
    details.m_cardDetailAnimator->m_playOnEnable = false;
    details.m_clipInfoAppear = DetailsAppear;
    details.m_clipInfoDisappear = DetailsDisappear;
    details.m_textCardName = Kit::Label(panel, "Name", "", {.size = 48, .color = Palette::Violet});
    Object& kind = Kit::Row(panel, "Kind", {.spacing = 16, .align = Align::Center});
    details.m_textCardType = Kit::Label(kind, "Type", "", {.size = Metrics::SmallText, .color = Palette::Grey});
    details.m_textCardRarity = Kit::Label(kind, "Rarity", "", {.size = Metrics::SmallText, .outline = true});
    details.m_textExtraInfo = Kit::Label(panel, "Extra", "", {.size = 28, .color = Palette::Ink});
    // The "New" pill and the bar of copies are both built visible, and nothing here chooses
    // between them. Each has its own content object, so they can be switched separately.
    details.m_newCardContent = Kit::Pill(panel, "New", 56);
    Kit::Label(*details.m_newCardContent, "Text", "MI_NEW_CARD", {.size = 32, .color = Palette::Gold, .outline = true});
    // The group carries the size that the layout sees. Its height of 56 matches the one passed to
    // the bar below, so change both together.
    details.m_sliderContent = Kit::Size(Kit::Group(panel, "Copies"), 520, 56);
    details.m_cardUpgradeSlider = Kit::UpgradeBar(*details.m_sliderContent, "Slider", 56);
    view.m_cardDetails = details;
}

// The order of creation matters, since later siblings lie above earlier ones: first the tap area,
// then the stage with chest, reveal, details and selection, then the summary and the counter.
void BuildLootboxOpenView(Object& root) {
    auto& view = Kit::FullScreen<LootboxOpenView>(root);
    Kit::ShowTopBar(view, HUDLabel::Behaviour::EnableAsNonInteractable);
    Kit::Background(root);
    Object& content = Kit::SafeArea(root);
    // Must sit on the content, because the paths of both sequence clips begin at its direct
    // children. It does not play on enable, so the view decides when the sequence starts.
    view.m_sequenceAnimation = content.Add<Animation>();
    view.m_sequenceAnimation->m_playOnEnable = false;
    view.m_clipSequenceStart = SequenceStart;
    view.m_clipSequenceEnd = SequenceEnd;

    // The tap area lies under everything that takes its own taps.
    Button& tap = Kit::Pressable(Kit::Stretch(Kit::Group(content, "Tap Area")));
    // A tap anywhere that no other control takes ends up in OnInput. The view also keeps the
    // object itself, so it can turn this input off.
    Kit::OnClick(tap, view, &LootboxOpenView::OnInput);
    view.m_inputReceiver = tap.Owner();

    Object& stage = Kit::Stretch(Kit::Group(content, "Stage"));
    // The group is what the sequence clips move, so the halo and the box travel together. The halo
    // is created first and therefore lies behind the box.
    Object& chest = Kit::Place(Kit::Group(stage, "Chest"), Kit::At::Center, {640, 560}, {0, 260});
    Kit::Halo(chest, 900, Palette::Gold);
    // Left empty here, as the parent for the animated box.
    view.m_lootboxAnimationParent = Kit::Stretch(Kit::Group(chest, "Box"));
    view.m_chestNudgeAnimation = view.m_lootboxAnimationParent->Add<Animation>(ChestNudge);
    view.m_chestNudgeAnimation->m_playOnEnable = false;

    // Comes after the chest in the stage, so the revealed item is drawn over it. Being part of the
    // stage, it fades in with it too.
    Object& reveal = Kit::Place(Kit::Group(stage, "Reveal"), Kit::At::Center, Kit::TileSize(380), {0, -120});
    view.m_itemLabelParent = reveal;
    view.m_itemLabelAnimation = reveal.Add<Animation>(RevealPop);
    view.m_itemLabelAnimation->m_playOnEnable = false;
    BuildDetails(view, stage);
    BuildSelection(view, stage);
    BuildSummary(view, content);

    Object& counter = Kit::PlaceFitted(Kit::Pill(content, "Counter", 80), Kit::At::Top, {0, -150});
    view.m_lootboxCounterContent = counter;
    // The icon is fixed. No field refers to it, so it stays the same whichever chest is opened.
    Kit::Icon(counter, "Icon", "icons/lootboxes/chest_wood", 64);
    view.m_textLootboxCounter = Kit::Value(counter, "Text", {.size = 44, .outline = true});
    // The hint goes with the tap area, which a choice of cards hides.
    Kit::DockBottom(Kit::Label(tap.Owner(), "Hint", "MI_TAP_TO_CONTINUE", {.color = Palette::Muted}), 70, 50);

    view.m_cardAppearSFX = SFXParams::Load("ui/reward");
    view.m_cardSelectionSFX = SFXParams::Load("ui/open");
    // Unlike the animations above, the sound starts as soon as the root is enabled, and it loops
    // until something stops it or the view goes.
    view.m_bgAudio = root.Add<AudioSource>(AudioClip::Find("ui/shimmer"));
    view.m_bgAudio->m_loop = true;
    view.m_bgAudio->m_playOnEnable = true;
}

// A line of the odds: the rarity's name, how many and how likely.
void AddOdds(Object& panel, std::string name, std::string rarityID, Color color, Ref<Object>& content, Ref<Text>& count,
             Ref<Text>& chance) {
    Object& line = Kit::Row(panel, std::move(name), {.spacing = 16, .align = Align::Center});
    // The last three parameters are references to the caller's fields and are filled here. The
    // line itself is among them, so a rarity can be hidden as a whole. The name is set once and
    // not handed back.
    content = line;
    Kit::Label(line, "Rarity", std::move(rarityID), {.size = 38, .color = color, .outline = true});
    // Takes up the free width, which pushes the count and the chance to the right end of the line.
    Kit::Spacer(line);
    count = Kit::Value(line, "Count", {.size = 38, .color = Palette::Ink});
    chance = Kit::Value(line, "Chance", {.size = 38, .color = Palette::Violet});
}

// A tooltip panel and not a dialog, so it has no close button, and AddShopViews does not register
// it.
void BuildSelectionTooltip(Object& root) {
    auto& tooltip = root.Add<SelectionLootboxTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 620);
    Kit::Heading(panel, "Title", "MI_SELECTION_TOOLTIP_TITLE");
    Object& gold = Kit::Row(panel, "Gold", {.spacing = 12, .align = Align::Center});
    Kit::Icon(gold, "Icon", "icons/gold", 56);
    tooltip.m_textGoldCount = Kit::Value(gold, "Count", {.size = 40, .color = Palette::Ink});
    // The lines run from common to legendary. Each call must pass three fields of the same rarity,
    // and as their types repeat from call to call, the compiler would not notice a mix-up.
    AddOdds(panel, "Common", "RARITY_COMMON", Color::Hex(0x9fb4d9), tooltip.m_contentCommon, tooltip.m_textCountCommon,
            tooltip.m_textChanceCommon);
    AddOdds(panel, "Rare", "RARITY_RARE", Color::Hex(0xffa94d), tooltip.m_contentRare, tooltip.m_textCountRare,
            tooltip.m_textChanceRare);
    AddOdds(panel, "Epic", "RARITY_EPIC", Color::Hex(0xc58bff), tooltip.m_contentEpic, tooltip.m_textCountEpic,
            tooltip.m_textChanceEpic);
    AddOdds(panel, "Legendary", "RARITY_LEGENDARY", Color::Hex(0x5ee0ff), tooltip.m_contentLegendary,
            tooltip.m_textCountLegendary, tooltip.m_textChanceLegendary);
    tooltip.m_textDraws = Kit::Label(panel, "Draws", "MI_SELECTION_DRAWS", InkSmall);
}

// Fills in a ChestContentInfo and returns it, so that BuildChestView can store it in its own view.
// The rows for guaranteed cards and for cards by chance get no labels here, only the template to
// make them from.
ChestContentInfo& BuildContents(Object& panel) {
    Object& root = Kit::Column(panel, "Contents", {.spacing = 20, .align = Align::Center});
    auto& info = root.Add<ChestContentInfo>();
    Object& totals = Kit::Row(root, "Totals", {.spacing = 48, .align = Align::Center});
    info.m_contentGold = Kit::Row(totals, "Gold", {.spacing = 10, .align = Align::Center});
    Kit::Icon(*info.m_contentGold, "Icon", "icons/gold", 72);
    info.m_textGold = Kit::Value(*info.m_contentGold, "Count", {.size = 48, .color = Palette::Ink});
    info.m_contentCardsTotal = Kit::Row(totals, "Cards", {.spacing = 10, .align = Align::Center});
    Kit::Icon(*info.m_contentCardsTotal, "Icon", "icons/rarity/common_back", 72);
    info.m_textCardsTotal = Kit::Value(*info.m_contentCardsTotal, "Count", {.size = 48, .color = Palette::Ink});
    info.m_countLabelPrefab = CardCountTemplate;
    info.m_guaranteedParent = Kit::Row(root, "Guaranteed", {.spacing = 20, .align = Align::Center});
    Object& chance = Kit::Row(root, "By Chance", {.spacing = 20, .align = Align::Center});
    Kit::Label(chance, "Title", "MI_CHEST_CHANCE", {.size = Metrics::SmallText, .color = Palette::Violet});
    // The title is a child of the same row that receives the labels, so code that empties this
    // parent must spare the title.
    info.m_chanceParent = chance;
    return info;
}

// One dialog serves several states of a chest. The note about another chest, the unlock block, Buy
// and Hurry are all built visible in the bottom column, and the view has to pick the ones that
// apply.
void BuildChestView(Object& root) {
    auto& view = Kit::Dialog<ChestView>(root);
    Object& panel = Kit::DialogPanel(view);
    view.m_textTitle = Kit::Title(panel, "Title");
    view.m_textSubtitle = Kit::Label(panel, "Subtitle", "", {.size = Metrics::SmallText, .color = Palette::Violet});
    view.m_icon = Kit::Icon(panel, "Icon", "", 300);
    view.m_textDescription = Kit::Label(panel, "Description", "", InkSmall);
    view.m_chestContentInfo = BuildContents(panel);

    Object& bottom = Kit::Column(panel, "Bottom", {.spacing = 20, .align = Align::Center});
    view.m_bottomContent = bottom;
    view.m_contentUnlockInProgress =
        Kit::Well(bottom, "Unlocking", Palette::Shade, {.padding = 28, .align = Align::Center});
    Kit::Label(*view.m_contentUnlockInProgress, "Text", "MI_ANOTHER_CHEST_UNLOCKING", InkSmall);
    Object& unlock = Kit::Column(bottom, "Unlock", {.spacing = 12, .align = Align::Center});
    // Despite its name, the field holds the whole column, so the clock, the duration and the
    // button appear and disappear together.
    view.m_buttonStartUnlock = unlock;
    Object& duration = Kit::Row(unlock, "Duration", {.spacing = 10, .align = Align::Center});
    Kit::Icon(duration, "Clock", "ui/clock", 48);
    view.m_timeLabel = Kit::ShortDuration(duration, "Time", {.size = 44, .color = Palette::Ink});
    Kit::OnClick(Kit::TextButton(unlock, "Start Unlock", "MI_START_UNLOCK", Palette::Blue), view, &ChestView::OnClick);
    // The two pay buttons get no click handler here, unlike Start Unlock. The view reaches them
    // through these fields.
    view.m_buttonBuy = Kit::PayButton(bottom, "Buy", "MI_BUY");
    view.m_buttonHurry = Kit::PayButton(bottom, "Hurry", "MI_OPEN_NOW", Palette::Gold);
    // Sits on the same object as the hurry button, so it is active only while that button is.
    view.m_hurryPriceCountdown = view.m_buttonHurry->Owner().Add<PriceCountdown>();
    Kit::CloseButton(panel);
}

void BuildGenericConfirmation(Object& root) {
    auto& view = Kit::Dialog<GenericPurchaseConfirmationView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_CONFIRM_PURCHASE");
    view.m_itemLabelParent = Kit::TileGrid(panel, "Items");
    view.m_buttonBuy = Kit::PayButton(panel, "Buy", "MI_BUY");
    Kit::CloseButton(panel);
}

void BuildItemConfirmation(Object& root) {
    auto& view = Kit::Dialog<ItemPurchaseConfirmationView>(root);
    Object& panel = Kit::DialogPanel(view);
    view.m_textTitle = Kit::Title(panel, "Title");
    view.m_textRarity = Kit::Label(panel, "Rarity", "", {.size = Metrics::SmallText, .outline = true});
    // The negative spacing fans the cards out: each covers 80 of the one before and leaves 90
    // visible. Five cards take 5 * 170 - 4 * 80 = 530, about the width of the bar below.
    Object& cards = Kit::TileRow(panel, "Cards", 170, -80);
    // Always creates five faces, in the order of the row: m_cards[0] is "Card 1" and m_cards[4] is
    // "Card 5". The view has to hide those it does not need.
    for (int index = 0; index < 5; ++index) {
        view.m_cards.emplace_back(Kit::CardFace(cards, fmt::format("Card {}", index + 1), 170));
    }
    view.m_upgradeSlider = Kit::UpgradeBar(panel, "Copies", 56);
    Kit::Size(*view.m_upgradeSlider, 520, 56);
    view.m_buttonBuy = Kit::PayButton(panel, "Buy", "MI_BUY");
    Kit::CloseButton(panel);
}

void BuildUpsellGemsView(Object& root) {
    auto& view = Kit::Dialog<UpsellGemsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_NOT_ENOUGH_GEMS");
    Kit::Body(panel, "Body", "MI_NOT_ENOUGH_GEMS_BODY");
    Object& slot = Kit::TileSlot(panel, "Pack", 300);
    // The pack's label is created along with the dialog, so the view reuses one label and does not
    // create one at each opening.
    view.m_offerLabel = CurrencyPackTemplate.Instantiate(slot);
    // The counterpart of the pack above, for when there is none to offer. It starts hidden while
    // the pack's slot is visible, so whoever shows one must hide the other.
    view.m_emptyContent = Kit::Hide(Kit::Well(panel, "Empty", Palette::Shade, {.padding = 32, .align = Align::Center}));
    Kit::Label(*view.m_emptyContent, "Text", "MI_NO_GEM_PACK", InkSmall);
    Kit::OnClick(Kit::TextButton(panel, "Store", "MI_GO_TO_SHOP", Palette::Blue), view, &UpsellGemsView::GoToStore);
    Kit::CloseButton(panel);
}

void BuildUpsellView(Object& root) {
    auto& view = Kit::Dialog<UpsellView>(root);
    Object& panel = Kit::DialogPanel(view);
    view.m_uiSingle = Kit::OfferPresentation(panel);
    Kit::CloseButton(panel);
}

} // namespace

// A const object at namespace scope is normally private to its source file. The extern
// declarations in shop.h make these visible elsewhere, so the types here and there must agree.
// Objects within one file are constructed from top to bottom, so the clips above exist before the
// templates.
const Template<ReceivedRewardsView> ReceivedRewardsViewTemplate("ReceivedRewardsView", BuildReceivedRewardsView);
const Template<LootboxOpenView> LootboxOpenViewTemplate("LootboxOpenView", BuildLootboxOpenView);
const Template<ChestView> ChestViewTemplate("ChestView", BuildChestView);
const Template<SelectionLootboxTooltip> SelectionLootboxTooltipTemplate("SelectionLootboxTooltip",
                                                                        BuildSelectionTooltip);
const Template<GenericPurchaseConfirmationView>
    GenericPurchaseConfirmationViewTemplate("GenericPurchaseConfirmationView", BuildGenericConfirmation);
const Template<ItemPurchaseConfirmationView> ItemPurchaseConfirmationViewTemplate("ItemPurchaseConfirmationView",
                                                                                  BuildItemConfirmation);
const Template<UpsellGemsView> UpsellGemsViewTemplate("UpsellGemsView", BuildUpsellGemsView);
const Template<UpsellView> UpsellViewTemplate("UpsellView", BuildUpsellView);

// A new dialog needs a line here as well as its template, or the view manager does not learn of it
// from this function.
void AddShopViews(Zarn::ViewManager& layer) {
    layer.Register(ReceivedRewardsViewTemplate);
    layer.Register(ChestViewTemplate);
    layer.Register(GenericPurchaseConfirmationViewTemplate);
    layer.Register(ItemPurchaseConfirmationViewTemplate);
    layer.Register(UpsellGemsViewTemplate);
    layer.Register(UpsellViewTemplate);
    layer.Register(LootboxOpenViewTemplate);
}
