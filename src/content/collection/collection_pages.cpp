/*
 * Builds the home screen's two collection pages, where a deck of slots stands above the grid of
 * cards that fill it. The attack page puts three such lists behind tabs, with the spells shown at
 * first; the defence page is a single list with a random fill and a practice button. In each list
 * the deck is made before the collection, because AddCollection stores the deck as its target.
 * Shared helpers make the sections, slots, headers and grids, and the deck and collection
 * components keep references to the parts they work with.
 */
#include "content/collection/collection.h"

#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/common/selectors.h"
#include "content/items/cards.h"
#include "engine/animation/animation.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/play/play_buttons.h"
#include "game/ui/common/labels/stat_label.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/collection/card_collection.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/collection/decks.h"
#include "game/ui/menu/home/home_pages.h"

namespace {

constexpr float SlotWidth = 210;
constexpr Kit::TextOptions SectionText{.size = 44, .align = TextAlign::Left, .outline = true};
constexpr Kit::TextOptions Muted{.size = Metrics::SmallText, .color = Palette::Muted};

const AnimationClip Rest("Rest");
// The pulse begins and ends at alpha 0.4, so its 0.8 second loop has no jump. It finds the picture
// by the object names in the path, so renaming Highlight in BuildSlot would stop it.
const AnimationClip Pulse =
    AnimationClip("Highlighted")
        .Alpha("Face/Highlight", {{0, 0.4f}, {0.4f, 1, Ease::InOutSine}, {0.8f, 0.4f, Ease::InOutSine}})
        .Looping();
// OutBack overshoots its target, so the scale drops from 1.2 to a little under 1 before it
// settles.
const AnimationClip Equip = AnimationClip("Equip").Scale("", {{0, 1.2f}, {0.25f, 1, Ease::OutBack}});

// A slot has two animations: the one on the root pulses the highlight, and the one on the holder
// moves the card, so an equip can play without disturbing the pulse. The empty face lies under the
// card, which starts hidden.
void BuildSlot(Object& root) {
    auto& slot = root.Add<CardSlot>();
    Object& well = Kit::MakeTile(root);
    Kit::Backed(Kit::Stretch(Kit::Group(well, "Empty"), 6),
                Shapes::Outlined(Palette::Ink.WithAlpha(0.35f), Metrics::Radius, Palette::Surface));
    slot.m_highlight = Kit::Hide(Kit::Stretch(
        Kit::Picture(well, "Highlight", Shapes::Outlined(Color::Clear(), Metrics::Radius, Palette::Gold)), -4));
    slot.m_animation = root.Add<Animation>();
    slot.m_clipHighlighted = Pulse;
    slot.m_clipReset = Rest;

    Object& holder = Kit::Stretch(Kit::Group(well, "Holder"));
    slot.m_cardMoveAnimation = holder.Add<Animation>();
    slot.m_clipOnDragEnter = Rest;
    slot.m_clipOnDragExit = Rest;
    slot.m_clipResetDrag = Rest;
    slot.m_clipOnEquip = Equip;
    slot.m_card = Kit::CardTile(holder, "Card");
    Kit::Stretch(*slot.m_card);
    Kit::Hide(*slot.m_card);
}

const Template<CardSlot> SlotTemplate("Card Slot", BuildSlot);

// The slots of a loadout, numbered from one, as many as its context holds; `fallback` when the sheet gives no size.
void AddSlots(Kit::Node parent, Deck& deck, Ptr<const InventoryContextRow> context, int fallback) {
    // A MaxSize of 5 gives five slots and a negative one gives none. The fallback applies only
    // when the context is null or has no MaxSize, so a size of 0 really means a row without slots.
    const int count = context && context->MaxSize ? std::max(*context->MaxSize, 0) : fallback;
    Object& row = Kit::TileRow(parent, "Slots", SlotWidth, 16);
    for (int index = 0; index < count; ++index) {
        CardSlot& slot = SlotTemplate.Instantiate(row);
        slot.Owner().SetName(fmt::format("Slot {}", index + 1));
        deck.m_slots.emplace_back(slot);
    }
}

// Also taken off CardMenuReach below: the last section already leaves 24 under its cards, so the
// list adds only 324 - 24 = 300.
constexpr float SectionPadding = 24;
// Below the collection, which ends each list.
constexpr float ListEnd = CardMenuReach - SectionPadding;

Object& Section(Kit::Node list, std::string name) {
    Object& section = Kit::Column(list, std::move(name), {.spacing = 18, .padding = SectionPadding});
    Kit::Backed(section, Shapes::Outlined(Palette::Surface.WithAlpha(0.9f)));
    return section;
}

// Two cells and their gap take 2 * 460 + 16 = 936. The height of 88 is also that of a stat label,
// so the two have to change together.
Object& StatGrid(Kit::Node parent) {
    return Kit::Grid(parent, "Stats", {.cellSize = {460, 88}, .spacing = Vec2(16), .alignShortRow = true});
}

// The type must be a component with the fields set below, as the four collections used here are.
// It sits on the section itself, and the deck it targets must already exist.
template <class TCollection>
TCollection& AddCollection(Kit::Node list, Deck& deck, std::string titleID) {
    Object& section = Section(list, "Collection");
    Object& header = Kit::Row(section, "Header", {.spacing = 16, .align = Align::Center});
    Kit::FlexWidth(Kit::Label(header, "Title", std::move(titleID), SectionText));
    auto& collection = section.Add<TCollection>();
    collection.m_textFoundX = Kit::Label(header, "Found", "MI_FOUND_X_OF_Y", {.size = 38, .color = Palette::Muted});

    Button& sort = Kit::ButtonFrame(header, "Sort", Palette::Blue, 88);
    auto& sortButton = sort.Owner().Add<SettingsSortButton>();
    sortButton.m_text = Kit::Label(sort, "Text", "SORT_BY_RARITY", {.size = 34, .outline = true});
    Kit::OnClick(sort, sortButton, &SettingsSortButton::OnToggle);
    collection.m_sortButton = sortButton;
    // Every collection built here names the same setting, so one sort order serves them all.
    collection.m_sortSettingID = "collection.sort";
    collection.m_targetDeck = deck;
    // The card menu's buttons are drawn for this width, so the grid takes the shared constant and
    // not a number of its own.
    collection.m_parent = Kit::TileGrid(section, "Cards", CollectionCardWidth, 20);
    return collection;
}

TotalDamageIndicator& AddTotalDamage(Kit::Node header) {
    Object& pill = Kit::Size(
        Kit::Row(header, "Total Damage", {.spacing = 10, .padding = {20, 0}, .align = Align::Center}), -1, 80);
    auto& indicator = pill.Add<TotalDamageIndicator>();
    Kit::Backed(pill, Shapes::Outlined(Palette::Ink, 40, Palette::Red));
    Kit::Icon(pill, "Icon", "stats/damage", 56);
    indicator.m_textDamage = Kit::Value(pill, "Value", {.size = 44, .outline = true});
    Kit::Icon(pill, "Info", "ui/info", 44);
    indicator.m_tooltipPrefab = TextTooltipTemplate;
    // The tooltip stands above this point, so it leaves the figure that it explains in sight.
    indicator.m_tooltipPosition = Kit::Place(Kit::Group(pill, "Tooltip"), Kit::At::Top, {});
    return indicator;
}

StatLabel& HeroHP(Kit::Node section) {
    Object& place = Kit::Size(Kit::Group(section, "Hero HP"), 460, 88);
    StatLabel& label = StatLabelTemplate.Instantiate(place);
    Kit::Stretch(label);
    return label;
}

Object& DeckHeader(Kit::Node section, std::string titleID) {
    Object& header = Kit::Row(section, "Header", {.spacing = 16, .align = Align::Center});
    // The title takes the spare width, which pushes what a caller adds later, such as the damage
    // pill or the random fill button, to the right end.
    Kit::FlexWidth(Kit::Label(header, "Title", std::move(titleID), SectionText));
    return header;
}

ScrollView& AddTab(Kit::Node pages, TabNavigator& navigator, std::string name, std::string tabID) {
    ScrollView& list =
        Kit::List(pages, std::move(name), {.spacing = Metrics::Spacing, .padding = {20, 10, 20, ListEnd}});
    // Stretches the list 20 past the pages on both sides, while its own side padding of 20 brings
    // the content back in. The content keeps the column's width, and the scroll view clips further
    // out.
    Kit::TabPage(Kit::Stretch(list, {-20, 0}), navigator, std::move(tabID));
    return list;
}

void AddSpells(ScrollView& list) {
    Object& section = Section(list.Content(), "Deck");
    Object& header = DeckHeader(section, "MI_SPELL_DECK");
    auto& deck = section.Add<ProjectileDeck>();
    AddTotalDamage(header);
    AddSlots(section, deck, InventoryContextRow::LoadoutProjectile, 4);
    deck.m_contentEmpty = Kit::Label(section, "Empty", "MI_DECK_EMPTY", Muted).Owner();
    deck.m_statParent = StatGrid(section);
    AddCollection<ProjectileCollection>(list.Content(), deck, "MI_SPELLS");
}

void AddGear(ScrollView& list) {
    Object& section = Section(list.Content(), "Deck");
    DeckHeader(section, "MI_GEAR_DECK");
    auto& deck = section.Add<GearDeck>();
    AddSlots(section, deck, InventoryContextRow::LoadoutGear, 3);
    deck.m_heroHPStatLabel = HeroHP(section);
    AddCollection<GearCollection>(list.Content(), deck, "MI_GEAR");
}

void AddHeroes(ScrollView& list) {
    Object& section = Section(list.Content(), "Deck");
    DeckHeader(section, "MI_HERO_DECK");
    auto& deck = section.Add<HeroDeck>();
    AddSlots(section, deck, InventoryContextRow::LoadoutHero, 1);
    deck.m_heroHPStatLabel = HeroHP(section);
    AddCollection<HeroCollection>(list.Content(), deck, "MI_HEROES");
}

} // namespace

void BuildAttackPage(SnappingScrollerElement& page) {
    Object& column = Kit::Column(page, "Column", {.spacing = 16, .padding = {Metrics::Margin, 20, Metrics::Margin, 0}});
    // One navigator serves the tab bar and all the pages, so it is made before either.
    auto& navigator = column.Add<TabNavigator>();
    Kit::TabBar(column, navigator);
    Object& pages = Kit::FlexHeight(Kit::Group(column, "Pages"));

    ScrollView& heroes = AddTab(pages, navigator, "Heroes", "TAB_HEROES");
    Kit::Hide(heroes);
    AddHeroes(heroes);
    ScrollView& gear = AddTab(pages, navigator, "Gear", "TAB_GEAR");
    Kit::Hide(gear);
    AddGear(gear);
    // The one page left visible; the other two are hidden before they are filled.
    ScrollView& spells = AddTab(pages, navigator, "Spells", "TAB_SPELLS");
    AddSpells(spells);
}

void BuildDefencePage(SnappingScrollerElement& page) {
    auto& screen = page.Owner().Add<DefenseScreen>();
    // The screen sits on the page's own object, so the subscription and its target go together.
    page.m_onActive.Subscribe(&screen, &DefenseScreen::OnActive);

    ScrollView& list = Kit::List(
        page, "List", {.spacing = Metrics::Spacing, .padding = {Metrics::Margin, 24, Metrics::Margin, ListEnd}});
    Object& section = Section(list.Content(), "Deck");
    Object& header = DeckHeader(section, "MI_DEFENCE_DECK");
    auto& deck = section.Add<DefenseDeck>();
    Button& random = Kit::TextButton(header, "Random Fill", "MI_RANDOM_FILL", Palette::Violet, 88);
    Kit::OnClick(random, screen, &DefenseScreen::RandomizeDeck);

    deck.m_buffsContent = Kit::Pill(section, "Buff", 64);
    deck.m_buffLabel = deck.m_buffsContent->Add<ArenaBuffLabel>();
    deck.m_buffLabel->m_textDescription =
        Kit::Label(*deck.m_buffsContent, "Text", "MI_ARENA_BUFF", {.size = 36, .color = Palette::Green});
    AddSlots(section, deck, InventoryContextRow::LoadoutLevelBlock, 6);
    deck.m_contentEmpty = Kit::Label(section, "Empty", "MI_DEFENCE_EMPTY", Muted).Owner();
    deck.m_statParent = StatGrid(section);

    Button& practice = Kit::TextButton(section, "Practice", "MI_PRACTICE", Palette::Blue, 110);
    auto& practiceButton = practice.Owner().Add<ButtonPractice>();
    practiceButton.m_button = Kit::OnClick(practice, practiceButton, &ButtonPractice::Practice);
    deck.m_practiceButton = practice.Owner();

    AddCollection<DefenseCollection>(list.Content(), deck, "MI_DEFENDERS");
}
