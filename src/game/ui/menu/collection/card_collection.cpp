#include "game/ui/menu/collection/card_collection.h"

#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/cards/card_system.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/services/settings.h"

namespace {

// A card without the value sorts below every card with one.
template <class T>
int Descending(const std::optional<T>& a, const std::optional<T>& b) {
    if (a == b) {
        return 0;
    }
    if (!a || !b) {
        return a ? -1 : 1;
    }
    return *a > *b ? -1 : 1;
}

template <class T>
int Ascending(const std::optional<T>& a, const std::optional<T>& b) {
    return -Descending(a, b);
}

struct SortKey {
    std::optional<int> rarity;
    std::optional<int> level;
    std::optional<int> count;
    std::optional<int> arena;
    int id = 0;
};

SortKey KeyOf(const Card& card) {
    const ItemRow& row = *card.Data();
    return {.rarity = row.Rarity ? std::optional(row.Rarity->Order) : std::nullopt,
            .level = card.Level(),
            .count = card.Item() ? std::optional(card.Item()->Count) : std::nullopt,
            .arena = row.UnlockArena ? std::optional(row.UnlockArena->Index) : std::nullopt,
            .id = row.ID};
}

// Negative when `a` comes first. The first difference decides.
int Compare(const SortKey& a, const SortKey& b, bool found, bool levelFirst) {
    const int rarity = found ? Descending(a.rarity, b.rarity) : Ascending(a.rarity, b.rarity);
    const int level = Descending(a.level, b.level);
    const std::array order = found ? (levelFirst ? std::array{level, rarity, Descending(a.count, b.count)}
                                                 : std::array{rarity, level, Descending(a.count, b.count)})
                                   : (levelFirst ? std::array{Ascending(a.arena, b.arena), level, rarity}
                                                 : std::array{Ascending(a.arena, b.arena), rarity, level});
    for (const int step : order) {
        if (step != 0) {
            return step;
        }
    }
    return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

template <class TRow>
std::vector<Ptr<const ItemRow>> RowsOf(const Zarn::Table<TRow>& table) {
    return {table.begin(), table.end()};
}

} // namespace

// --- SettingsSortButton ---

void SettingsSortButton::OnToggle() {
    if (m_row && Zarn::Settings::Instance) {
        const int64_t value = Zarn::Settings::Instance->Get(m_row->ID);
        Store((value + 1) % 2, true);
    }
}

void SettingsSortButton::OnValueChanged(int64_t value) {
    Zarn::SettingsControl::OnValueChanged(value);
    if (m_row && m_text && value >= 0 && value < static_cast<int64_t>(m_row->ValueNames.size())) {
        m_text->SetTextID(m_row->ValueNames[static_cast<size_t>(value)]);
    }
}

// --- CardCollection ---

void CardCollection::OnCreate() {
    const auto row = std::ranges::find(GameData::Settings, m_sortSettingID, &Zarn::SettingsRow::IDText);
    m_settingsRow = row != GameData::Settings.end() ? *row : nullptr;
    if (m_settingsRow && m_sortButton) {
        m_sortButton->m_row = m_settingsRow;
        m_sortButton->Prepare(m_settingsRow, nullptr);
    }
    InstanceSystem::OnInstanceJoined.Subscribe(this, &CardCollection::OnInstanceJoined);
    Prepare();
}

void CardCollection::OnEnable() {
    Observe(Inventory::OnAdd, &CardCollection::OnAddOrRemove);
    Observe(Inventory::OnRemove, &CardCollection::OnAddOrRemove);
    Observe(Inventory::OnMove, &CardCollection::OnMove);
    Observe(Zarn::Settings::OnChange, &CardCollection::OnSettingChange);
    Refresh();
}

void CardCollection::Prepare() {
    for (const Ref<Card>& card : m_cards) {
        if (card) {
            card->Owner().DestroyNow();
        }
    }
    m_cards.clear();
    for (const Ptr<const ItemRow> row : Items()) {
        Card& card = Card::Create(*m_parent);
        card.Prepare(CardSystem::Item(row), row);
        card.TargetContext = LoadoutContext();
        card.TargetDeck = m_targetDeck;
        m_cards.emplace_back(card);
    }
    Refresh();
}

void CardCollection::Refresh() {
    if (std::exchange(m_prepareOnRefresh, false)) {
        Prepare();
        return;
    }
    const int found = static_cast<int>(
        std::ranges::count_if(m_cards, [](const Ref<Card>& card) { return CardSystem::IsFound(card->Data()); }));
    if (m_textFoundX) {
        m_textFoundX->SetArguments(found, static_cast<int>(m_cards.size()));
    }
    // The hidden cards go last, so that the first child is the first card in sight.
    const Ptr<const InventoryContextRow> loadout = LoadoutContext();
    std::vector<Ref<Card>> hidden;
    int index = 0;
    for (const Ref<Card>& card : SortedCards(SortValue())) {
        const bool equipped = card->Item() && loadout && card->Item()->Context == loadout->ID;
        card->Equipped = equipped;
        card->Owner().SetActive(!equipped);
        if (equipped) {
            hidden.push_back(card);
        } else {
            card->Owner().SetSiblingIndex(index++);
        }
    }
    for (const Ref<Card>& card : hidden) {
        card->Owner().SetSiblingIndex(index++);
    }
}

std::vector<Ref<Card>> CardCollection::SortedCards(int64_t sortMethod) const {
    const bool levelFirst = sortMethod == 1;
    std::vector<std::pair<SortKey, Ref<Card>>> found;
    std::vector<std::pair<SortKey, Ref<Card>>> missing;
    for (const Ref<Card>& card : m_cards) {
        (CardSystem::IsFound(card->Data()) ? found : missing).emplace_back(KeyOf(*card), card);
    }
    const auto by = [levelFirst](bool isFound) {
        return [=](const auto& a, const auto& b) { return Compare(a.first, b.first, isFound, levelFirst) < 0; };
    };
    std::ranges::stable_sort(found, by(true));
    std::ranges::stable_sort(missing, by(false));
    std::vector<Ref<Card>> sorted;
    sorted.reserve(m_cards.size());
    for (const auto* part : {&found, &missing}) {
        for (const auto& [key, card] : *part) {
            sorted.push_back(card);
        }
    }
    return sorted;
}

void CardCollection::OnAddOrRemove(const Shared<InventoryItem>& item) {
    if (Context() && item->Context == Context()->ID) {
        Refresh();
    }
}

void CardCollection::OnMove(const Shared<InventoryItem>& item, int oldContext, int) {
    if (Context() && (item->Context == Context()->ID || oldContext == Context()->ID)) {
        Refresh();
    }
}

void CardCollection::OnSettingChange(int id, int64_t) {
    if (m_settingsRow && id == m_settingsRow->ID) {
        Refresh();
    }
}

void CardCollection::OnInstanceJoined() {
    m_prepareOnRefresh = true;
    if (Owner().IsActiveInHierarchy()) {
        Refresh();
    }
}

int64_t CardCollection::SortValue() const {
    if (!m_settingsRow || !Zarn::Settings::Instance) {
        return 0;
    }
    const int64_t value = Zarn::Settings::Instance->Get(m_settingsRow->ID);
    return value == 1 ? 1 : 0;
}

// --- The kinds ---

Ptr<const InventoryContextRow> DefenseCollection::Context() const {
    return InventoryContextRow::ItemLevelBlock;
}

Ptr<const InventoryContextRow> DefenseCollection::LoadoutContext() const {
    return InventoryContextRow::LoadoutLevelBlock;
}

std::vector<Ptr<const ItemRow>> DefenseCollection::Items() const {
    std::vector<Ptr<const ItemRow>> rows;
    for (const Ptr<const LevelBlockItemRow> row : GameData::LevelBlockItems) {
        if (!row->Disabled.value_or(false)) {
            rows.emplace_back(row);
        }
    }
    return rows;
}

Ptr<const InventoryContextRow> GearCollection::Context() const {
    return InventoryContextRow::ItemGear;
}

Ptr<const InventoryContextRow> GearCollection::LoadoutContext() const {
    return InventoryContextRow::LoadoutGear;
}

std::vector<Ptr<const ItemRow>> GearCollection::Items() const {
    return RowsOf(GameData::GearItems);
}

Ptr<const InventoryContextRow> ProjectileCollection::Context() const {
    return InventoryContextRow::ItemProjectile;
}

Ptr<const InventoryContextRow> ProjectileCollection::LoadoutContext() const {
    return InventoryContextRow::LoadoutProjectile;
}

std::vector<Ptr<const ItemRow>> ProjectileCollection::Items() const {
    return RowsOf(GameData::ProjectileItems);
}

Ptr<const InventoryContextRow> HeroCollection::Context() const {
    return InventoryContextRow::ItemHero;
}

Ptr<const InventoryContextRow> HeroCollection::LoadoutContext() const {
    return InventoryContextRow::LoadoutHero;
}

std::vector<Ptr<const ItemRow>> HeroCollection::Items() const {
    return RowsOf(GameData::HeroItems);
}
