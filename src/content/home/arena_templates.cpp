/*
 * Builds the arena list, the arena info dialog and three variants of the arena label, and wraps
 * each builder in a named template constant. A builder adds the component first and then stores
 * the widgets it creates in the component's members, so game code reaches them through the
 * component and not by object name. The three label variants share one function template, whose
 * compile-time kind decides which optional parts are built; for a part that is left out, the
 * matching members are not set here.
 */
#include "content/home/home_templates.h"

#include "content/home/menu_screen.h"
#include "content/home/player_labels.h"
#include "content/items/cards.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/arenas/arena_views.h"

namespace {

void AddBuff(ArenaTitleLabel& label) {
    label.m_buffContent = Kit::Pill(label, "Buff");
    label.m_buffLabel = label.m_buffContent->Add<ArenaBuffLabel>();
    label.m_buffLabel->m_textDescription =
        Kit::Label(*label.m_buffContent, "Text", "MI_ARENA_BUFF", {.size = 38, .color = Palette::Green});
}

// The card grid is left empty here. The label keeps it as the parent for the cards.
void AddUnlocks(ArenaTitleLabel& label) {
    label.m_cardUnlockContent = Kit::Column(label, "Unlocks", {.spacing = 12, .padding = 20});
    Kit::Backed(*label.m_cardUnlockContent, Shapes::Rounded(), Palette::BackgroundBottom);
    Kit::Label(*label.m_cardUnlockContent, "Heading", "MI_ARENA_UNLOCKS", {.size = 38, .color = Palette::Muted});
    label.m_cardParent = Kit::TileGrid(*label.m_cardUnlockContent, "Cards", 116, 12);
}

enum class Kind { Trainer, Ranked, Buffed };

// Needs a label whose root is already set up, as the number disc and the veil are placed over it
// by anchors. Positive y points up, so {28, -28} moves the disc right and down from the top left
// corner.
void AddRankedMarks(ArenaTitleLabel& label) {
    Object& disc = Kit::Picture(label, "Number", Shapes::Outlined(Palette::Violet, 48)).Owner();
    Kit::Place(disc, Kit::At::TopLeft, Vec2(96), {28, -28});
    label.m_textArenaIndex = Kit::Value(disc, "Text", {.size = Metrics::LargeText, .outline = true});

    // At 45% opacity the veil darkens the arena but leaves it recognisable beneath the padlock.
    label.m_contentLocked =
        Kit::Stretch(Kit::Picture(label, "Locked", Shapes::Rounded(48), Palette::Ink.WithAlpha(0.45f)));
    Kit::Place(Kit::Icon(*label.m_contentLocked, "Lock", "ui/lock", 160), Kit::At::Top, Vec2(160), {0, -340});
}

template <Kind kind>
void BuildArenaLabel(Object& root) {
    // Buffed counts as ranked too: it gets the trophy requirement, the number and the veil, and
    // the buff on top of them.
    constexpr bool ranked = kind != Kind::Trainer;
    root.Add<ColumnLayout>(LineOptions{.spacing = 12, .padding = 32});
    Kit::Backed(root, Shapes::Outlined(Palette::Surface, 48));
    auto& label = root.Add<ArenaTitleLabel>();
    label.m_isTutorial = !ranked;
    label.m_textArenaName = Kit::Label(root, "Name", "", {.size = 64, .outline = true});
    if (ranked) {
        label.m_trophyReqLabel = Kit::Trophies(root, "Requirement");
    }
    // The size of 0 is replaced by the next call, because the island is wider than it is high.
    label.m_icon = Kit::Icon(root, "Island", "", 0);
    Kit::Size(*label.m_icon, 500, 440);
    // The root is a column, so the order of calls is the order on screen: the buff stands between
    // the island and the unlocks.
    if (kind == Kind::Buffed) {
        AddBuff(label);
    }
    AddUnlocks(label);
    if (ranked) {
        AddRankedMarks(label);
    }

    // The fill is clear and only the gold outline shows, so the frame can lie over the whole label
    // without covering it.
    label.m_contentCurrent =
        Kit::Stretch(Kit::Picture(root, "Current", Shapes::Outlined(Color::Clear(), 48, Palette::Gold)));
    // Raised by 26, so that the tag stands across the frame's top edge instead of inside it.
    Object& tag = Kit::PlaceFitted(Kit::Pill(*label.m_contentCurrent, "Tag", 56), Kit::At::Top, {0, 26});
    tag.Get<Image>().SetColor(Palette::Gold);
    Kit::Label(tag, "Text", "MI_ARENA_CURRENT", {.size = Metrics::SmallText, .color = Palette::Ink});

    Button& info = Kit::IconButton(root, "Info", "ui/info", Palette::Blue, 96);
    Kit::Place(Kit::OnClick(info, label, &ArenaTitleLabel::OnInfo), Kit::At::TopRight, Vec2(96), {-28, -28});
}

void BuildArenaView(Object& root) {
    auto& view = Kit::FullScreen<ArenaView>(root);
    Object& column = Kit::MenuScreen(view);
    Kit::Header(column, "MI_ARENAS");
    view.m_scrollRect = Kit::List(column, "List", {.spacing = 44, .padding = {0, 28, 0, 40}});
    // Labels must go into the list's content, not the list itself, or they would not scroll.
    view.m_labelParent = view.m_scrollRect->Content().Owner();
}

void BuildArenaInfoView(Object& root) {
    auto& view = Kit::Dialog<ArenaInfoView>(root);
    Object& panel = Kit::DialogPanel(view);
    view.m_textArenaName = Kit::Title(panel, "Title");
    view.m_themeIcon = Kit::Icon(panel, "Island", "", 440);
    Kit::Body(panel, "Body", "MI_ARENA_INFO");
    view.m_rewardsParent = Kit::TileGrid(panel, "Chests");
    Kit::CloseButton(panel);
}

} // namespace

const Template<ArenaView> ArenaViewTemplate("Arena View", BuildArenaView);
const Template<ArenaInfoView> ArenaInfoViewTemplate("Arena Info View", BuildArenaInfoView);
// All three hold the same component type, so code that takes an arena label template can be given
// any of them.
const Template<ArenaTitleLabel> ArenaLabelTemplate("Arena Label", BuildArenaLabel<Kind::Ranked>);
const Template<ArenaTitleLabel> BuffedArenaLabelTemplate("Buffed Arena Label", BuildArenaLabel<Kind::Buffed>);
const Template<ArenaTitleLabel> TrainerArenaLabelTemplate("Trainer Arena Label", BuildArenaLabel<Kind::Trainer>);
