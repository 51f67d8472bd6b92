/*
 * Draws cards, from the bare look to the pressable tile and the full-screen upgrade view. DrawCard
 * is the shared core: it fills a CardVisuals with frames, art, plate, back cover and clips, and
 * both CardFace and the Card template build on it. The clips find their targets by object name, so
 * the names given in the builders and the paths in the clips must change together. UpgradeBar
 * supplies the copies bar for the tile and for the upgrade view.
 */
#include "content/items/cards.h"

#include "content/collection/collection.h"
#include "content/common/labels.h"
#include "content/home/top_bar.h"
#include "content/items/item_particles.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "zarn/ui/close_buttons.h"

namespace {

// Has no tracks of its own. Both Card and CardVisuals take it as their reset clip.
const AnimationClip Rest("Rest");

// Comes in on its back, and flips over.
const AnimationClip AppearAsReward =
    AnimationClip("Appear As Reward")
        .Stretch("", {{0, {0.5f, 0.5f}}, {0.15f, {1, 1}}, {0.27f, {0, 1.1f}}, {0.48f, {1, 1}, Ease::OutBack}})
        .Alpha("Back", {{0, 1}, {0.26f, 1}, {0.27f, 0}});

const AnimationClip AppearSimple = AnimationClip("Appear Simple").Scale("", {{0, 0.3f}, {0.25f, 1, Ease::OutBack}});

// Trembles and whitens for a second and a half, and then bursts.
const AnimationClip UpgradeFlash =
    AnimationClip("Upgrade Flash")
        .Scale("", {{0, 1}, {1.4f, 0.88f}, {1.5f, 1.3f}, {1.9f, 1, Ease::OutBack}})
        .Rotate("", {{0.5f, 0}, {0.7f, 2}, {0.9f, -3}, {1.05f, 4}, {1.2f, -5}, {1.3f, 6}, {1.4f, -6}, {1.5f, 0}})
        .Alpha("Flash", {{0, 0}, {1.5f, 1, Ease::InQuad}, {1.9f, 0}});

// Starts and ends at 0 degrees, so the loop of 0.32 seconds repeats without a jump.
const AnimationClip Wiggle =
    AnimationClip("Highlighted").Rotate("", {{0, 0}, {0.08f, 2.5f}, {0.24f, -2.5f}, {0.32f, 0}}).Looping();

// Jumps to 1.15 at once and then settles at 1, so the bar ends at its normal size.
const AnimationClip Nudge = AnimationClip("Nudge").Scale("", {{0, 1.15f}, {0.15f, 1}});

// The paths start at the view's safe area, which carries the Animation: "Stage" and "Hint" are its
// children. The hint stays invisible for two seconds and has faded in at 2.4.
const AnimationClip UpgradeAppear = AnimationClip("Appear")
                                        .Scale("Stage/Ribbon", {{0, 0}, {0.35f, 1, Ease::OutBack}})
                                        .Scale("Stage/Glow", {{0, 0}, {0.8f, 1, Ease::OutBack}})
                                        .Alpha("Hint", {{2, 0}, {2.4f, 1}});

Image& Art(Kit::Node parent) {
    Image& art = Kit::Icon(parent, "Art", "", 0);
    Kit::Stretch(art, 10);
    return art;
}

// The look of a card that the player lacks: the art again, tinted dark, and a column with a lock
// and an arena text. Both start hidden, and the column is inside the hidden group, so it needs
// both to be active before it shows.
void DrawNotFound(CardVisuals& card, Object& window) {
    Object& notFound = Kit::Hide(Kit::Group(window, "Not Found"));
    card.m_contentNotFound = notFound;
    // Appends to m_icons, so DrawCard must have assigned its list before this call. Assigning it
    // afterwards would drop this darkened picture.
    card.m_icons.emplace_back(Art(notFound))->SetColor(Palette::Ink.WithAlpha(0.8f));

    Object& locked = Kit::Hide(Kit::Column(notFound, "Locked", {.padding = 8, .align = Align::Center}));
    card.m_lockedArenaContent = locked;
    Kit::Icon(locked, "Lock", "ui/lock", 80);
    card.m_textUnlockArena = Kit::Label(locked, "Arena", "", {.size = 32, .outline = true});
}

void DrawPlate(CardVisuals& card, Object& body) {
    Object& plate = Kit::Row(body, "Plate", {.spacing = 12, .padding = {10, 0}, .align = Align::Center});
    card.m_labelContent = Kit::Hide(Kit::TilePlate(plate));
    Kit::Backed(plate, Shapes::Rounded(18), Palette::Surface).SetRaycastTarget(false);
    // Clear at first, so the plate shows its plain surface until the tint gets a colour.
    card.m_labelBG = Kit::Picture(plate, "Tint", Shapes::Rounded(18), Color::Clear());
    Kit::Stretch(*card.m_labelBG);
    card.m_textLevel = Kit::Label(plate, "Level", "", {.size = 40, .outline = true});
    card.m_textCount = Kit::Value(plate, "Count", {.size = 40, .outline = true});
    // Level and count share one plate and both start hidden, so whoever fills the card has to
    // activate the one it wants.
    Kit::Hide(*card.m_textLevel);
    Kit::Hide(*card.m_textCount);
}

void BuildCard(Object& root) {
    auto& card = root.Add<Card>();
    card.m_cardUIPrefab = CardMenuTemplate;
    // Everything drawn goes under this object while the press area is on the root, so animating or
    // hiding it leaves the root in its place in the layout.
    Object& inner = Kit::Group(Kit::MakeTile(root), "Inner");
    card.m_canvasObject = inner;
    // Wiggle turns this object, while the clips of CardVisuals move the "Body" further down. With
    // separate targets the two animations can run together without overwriting each other's
    // rotation or scale.
    card.m_animation = inner.Add<Animation>();
    card.m_clipHighlighted = Wiggle;
    card.m_clipReset = Rest;

    Object& visuals = Kit::Group(inner, "Visuals");
    // Owner and face are the same object here, so the CardVisuals and its canvas group are on the
    // node that also holds the drawing.
    card.Visuals = Kit::DrawCard(visuals, visuals);

    // The copies bar starts hidden, at 84 above the tile's lower edge. Its height of 44 is
    // repeated in the UpgradeBar call below.
    Object& state = Kit::Hide(Kit::Place(Kit::Group(inner, "State"), Kit::At::Bottom, {190, 44}, {0, 84}));
    card.m_cardStateInfo = state.Add<CardStateInfo>();
    card.m_cardStateInfo->m_upgradeSlider = Kit::UpgradeBar(state, "Copies", 44);
    card.m_notificationBadge = Kit::Badge(inner);
    Kit::OnClick(Kit::Pressable(root), card, &Card::OnClick);
}

void BuildUpgradeStage(ItemUpgradeView& view, Object& stage) {
    constexpr float CardWidth = 420;
    // Shared by the glow, the end mark, the emitter and the card, so that they stay centred on one
    // point when it moves.
    constexpr Vec2 CardPlace{0, 230};
    // Makes an object without size that serves as a position on the stage, measured from its
    // centre with y pointing up.
    const auto mark = [&](std::string name, Vec2 offset) -> Object& {
        return Kit::Place(Kit::Group(stage, std::move(name)), Kit::At::Center, {}, offset);
    };

    Kit::Halo(mark("Glow", CardPlace), 1000, Palette::Gold);
    // The component that Ribbon returns is on a child, so it is the parent that gets placed.
    Kit::Place(*Kit::Ribbon(stage, "Ribbon", "MI_CARD_UPGRADED").Owner().Parent(), Kit::At::Center, {1000, 180},
               {0, 715});
    view.m_textCardName = Kit::Title(stage, "Name");
    Kit::Place(*view.m_textCardName, Kit::At::Center, {900, 100}, {0, 570});

    // The start lies 700 below the centre and the end 230 above it, so the way between them is 930
    // long.
    view.m_cardStartPos = mark("Start", {0, -700});
    view.m_cardEndPos = mark("End", CardPlace);
    view.m_particleEmitter = Kit::Emitter(mark("Emitter", CardPlace));
    view.m_cardVisuals = Kit::CardFace(stage, "Card");
    Kit::Place(*view.m_cardVisuals, Kit::At::Center, Kit::TileSize(CardWidth), CardPlace);
    view.m_cardUpgradeSlider = Kit::UpgradeBar(stage, "Copies", 72);
    Kit::Place(*view.m_cardUpgradeSlider, Kit::At::Center, {CardWidth, 72}, {0, -120});
    // With a height of 600 around -510, the column spans -210 to -810. The bar above it ends at
    // -156, which leaves a gap of 54.
    view.m_statsParent =
        Kit::Place(Kit::Column(stage, "Stats", {.spacing = 16}), Kit::At::Center, {820, 600}, {0, -510});
}

void BuildItemUpgradeView(Object& root) {
    auto& view = Kit::FullScreen<ItemUpgradeView>(root);
    Kit::ShowTopBar(view, HUDLabel::Behaviour::EnableAsNonInteractable);
    Kit::Background(root);
    Object& content = Kit::SafeArea(root);
    // Must be on the content object, since the paths of UpgradeAppear are relative to it. On the
    // root they would lack the leading safe area and match nothing.
    view.m_animator = content.Add<Animation>();
    view.m_clipAppear = UpgradeAppear;
    BuildUpgradeStage(view, Kit::Group(content, "Stage"));
    Kit::DockBottom(Kit::Label(content, "Hint", "MI_TAP_TO_CONTINUE", {.color = Palette::Muted}), 70, 50);

    view.m_bgAudio = root.Add<AudioSource>(AudioClip::Find("ui/shimmer"));
    view.m_bgAudio->m_loop = true;
    // Together with the loop flag this ties the sound to the view: it starts when the view is
    // enabled, without a call to play it.
    view.m_bgAudio->m_playOnEnable = true;
    view.m_sfxCardImpact = SFXParams::Load("ui/level_up");

    // The escape button goes to the same OnClick handler as a tap on the view would, so both ways
    // on behave alike.
    root.Add<Zarn::EscapeButton>().OnClick.Subscribe(&view, &ItemUpgradeView::OnClick);
}

} // namespace

const Template<Card> CardTemplate("Card", BuildCard);
const Template<ItemUpgradeView> ItemUpgradeViewTemplate("ItemUpgradeView", BuildItemUpgradeView);

namespace Kit {

// Owner carries the components and face carries the drawing. CardFace passes two different
// objects, the card tile and the card label pass one twice. GetOrAdd keeps an owner that already
// has a canvas group from getting a second.
CardVisuals& DrawCard(Node owner, Node face) {
    auto& card = owner->Add<CardVisuals>();
    card.m_canvasGroup = owner->GetOrAdd<CanvasGroup>();

    // The whole look goes under this one object, because the clips with an empty path scale and
    // rotate the object that has the Animation.
    Object& body = Group(face, "Body");
    card.m_frames = {TileFrame(body, Palette::Grey)};
    Object& window = TileWindow(body);
    card.m_contentFound = Group(window, "Found");
    // Assigns the list, so it has to come before DrawNotFound, which appends the second picture.
    card.m_icons = {Art(*card.m_contentFound)};
    DrawNotFound(card, window);
    DrawPlate(card, body);
    // Transparent at rest. Appear As Reward sets its alpha to 1 at the start and drops it between
    // 0.26 and 0.27 seconds, just as the body's width reaches 0, so the change from back to front
    // is not seen.
    card.m_backCovers = {Picture(body, "Back", Shapes::Outlined(Palette::Violet), Palette::White.WithAlpha(0))};
    // Also transparent at rest. Upgrade Flash raises it to full white at 1.5 seconds, when the
    // body is at its largest, and fades it out by 1.9.
    Picture(body, "Flash", Shapes::Rounded(), Palette::White.WithAlpha(0));

    card.m_animator = body.Add<Animation>();
    card.m_clipAppearAsReward = AppearAsReward;
    card.m_clipAppearSimple = AppearSimple;
    card.m_clipReset = Rest;
    card.m_clipUpgradeFlash = UpgradeFlash;
    card.m_moveSpeedCurve = Curve::Between(0, 1, Ease::OutQuad);
    card.m_sfxAppearSimple = SFXParams::Load("ui/reward");
    return card;
}

Card& CardTile(Node parent, std::string name, float width) {
    Card& card = CardTemplate.Instantiate(*parent);
    card.Owner().SetName(std::move(name));
    // The height follows from the width through TileSize, so a card keeps a tile's proportions at
    // any width.
    Size(card, width, TileSize(width).y);
    return card;
}

// Makes no Card component and no press area, so it suits places where a card is shown but not
// used.
CardVisuals& CardFace(Node parent, std::string name, float width) {
    Object& tile = Group(parent, std::move(name));
    CardVisuals& card = DrawCard(tile, MakeTile(tile));
    Size(tile, width, TileSize(width).y);
    return card;
}

// Puts three states on one slider: collecting, ready and maxed. The first is visible from the
// start and the other two are hidden, so a new bar reads as still collecting.
CardUpgradeSlider& UpgradeBar(Node parent, std::string name, float height) {
    const TextOptions text{.size = height * 0.66f, .outline = true};
    Slider& bar = Bar(parent, std::move(name), Palette::Blue, height);
    auto& slider = bar.Owner().Add<CardUpgradeSlider>();
    slider.m_countSlider = bar;
    slider.m_animation = bar.Owner().Add<Animation>();
    slider.m_clipNudge = Nudge;

    slider.m_contentInsufficientCount = Group(bar, "Collecting");
    Object& ready = Hide(Picture(bar, "Ready", Shapes::Outlined(Palette::Green, height / 2)));
    // Sticks out by a quarter of the height: at 56 the arrow starts 14 left of the bar.
    Place(Icon(ready, "Arrow", "ui/up", height), At::Left, Vec2(height), {-height / 4, 0});
    slider.m_contentSufficientCount = ready;
    // The count exists twice, once in each of two states, so both texts have to be set for the
    // number to survive a switch.
    slider.m_countTexts = {Value(*slider.m_contentInsufficientCount, "Count", text), Value(ready, "Count", text)};

    slider.m_contentMaxLevel = Hide(Picture(bar, "Max", Shapes::Outlined(Palette::Gold, height / 2)));
    Label(*slider.m_contentMaxLevel, "Text", "MI_CARD_MAXED", text);
    return slider;
}

CardCountLabel& CardCount(Node parent, std::string name) {
    Object& row = Row(parent, std::move(name), {.spacing = 12, .align = Align::Center});
    auto& label = row.Add<CardCountLabel>();
    label.m_icon = Icon(row, "Icon", "", 80);
    label.m_textCount = Value(row, "Count");
    label.m_textRarity = Label(row, "Rarity", "", {.size = Metrics::SmallText, .outline = true});
    return label;
}

} // namespace Kit
