/*
 * Turns what a developer types or clicks into messages handed to Tell, and shows campaigns and
 * items as labels that can be edited. The panels clear and rebuild their labels when they are
 * enabled or a table is chosen, and pass each new label its data through Prepare. A label does not
 * change its campaign or item when it sends a message; it redraws when Campaigns or Inventory
 * reports an update. Typed whole numbers go through ParseDebugInteger, so bad text is logged and
 * nothing is sent.
 */
#include "game/ui/developer/debug_view.h"

#include "base/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/items/inventory_item.h"
#include "game/systems/live_ops/offers.h"
#include "game/ui/common/ask.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/upgrade_system.h"
#include "game/ui/menu/items/item_label_base.h"
#include "protocol/account.h"
#include "protocol/campaigns.h"
#include "protocol/events.h"
#include "protocol/guilds.h"
#include "protocol/offers.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/debug/debug_menu.h"
#include "zarn/protocol/inventory.h"

#include <charconv>

namespace {

using ChangeMode = Zarn::Protocol::DebugChangeItemCount::ChangeMode;

// The count is a relative change, not a new total, so a negative one takes items away: a label
// whose count is 3 sends -3 from Remove.
void ChangeCount(Ptr<const ItemRow> row, int count) {
    Tell(Zarn::Protocol::DebugChangeItemCount{
        .Mode = ChangeMode::Relative, .Context = 0, .TypeID = row->ID, .Count = count});
}

// Levels run from 1 to the number of level rows. With 10 rows, 0 becomes 1 and 25 becomes 10. The
// inner max keeps the upper bound at 1 for an item without level rows, because std::clamp is
// undefined when the upper bound lies below the lower.
int ClampLevel(const ItemRow& row, int level) {
    return std::clamp(level, 1, std::max(1, static_cast<int>(row.Levels.size())));
}

// Turns a table of one row type into a list of base row pointers, so that tables of different
// types fit in one container and ShowTable can take any of them.
template <class Row>
std::vector<Ptr<const ItemRow>> RowsOf(const Zarn::Table<Row>& table) {
    return {table.begin(), table.end()};
}

// In the order of the tabs.
std::vector<std::pair<std::string, std::vector<Ptr<const ItemRow>>>> ItemTables() {
    return {{"Currencies", RowsOf(GameData::CurrencyItems)},
            {"Lootboxes", RowsOf(GameData::LootBoxItems)},
            {"Level Blocks", RowsOf(GameData::LevelBlockItems)},
            {"Projectiles", RowsOf(GameData::ProjectileItems)},
            {"Gear", RowsOf(GameData::GearItems)},
            {"Heroes", RowsOf(GameData::HeroItems)}};
}

} // namespace

std::optional<int> ParseDebugInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // position must be checked too: "12a" stops after "12" and is refused. A number too large for
    // an int is reported through the error code.
    if (text.empty() || error != std::errc() || stop != end) {
        Log::Error("Inserted string is not an integer!");
        return std::nullopt;
    }
    return value;
}

// Hiding comes before showing, so choosing the tab that is already open still ends with it
// visible. On the first call m_tab is empty and there is nothing to hide.
void DebugView::SetActiveTab(Object& tab) {
    if (m_tab) {
        m_tab->SetActive(false);
    }
    tab.SetActive(true);
    m_tab = tab;
}

void DebugView::OnStart() {
    // SetActiveTab hides just the tab it remembers, and at this point it remembers none, so tabs
    // left active in the scene have to be switched off here.
    for (Object* tab : {m_tabProgress.Get(), m_tabItems.Get(), m_tabGuild.Get()}) {
        if (tab) {
            tab->SetActive(false);
        }
    }
    SetActiveTab(*m_tabProgress);
}

// The upgrade system stays off while this view is enabled; OnDisable switches it back on, so the
// two must stay paired.
void DebugView::OnEnable() {
    if (UpgradeSystem::Instance) {
        UpgradeSystem::Instance->SetEnabled(false);
    }
}

void DebugView::OnDisable() {
    if (UpgradeSystem::Instance) {
        UpgradeSystem::Instance->SetEnabled(true);
    }
}

void DebugCampaignLabel::Prepare(const Shared<Campaign>& campaign) {
    m_campaign = campaign;
    Refresh();
}

void DebugCampaignLabel::OnEndEdit(const std::string& str) {
    if (const std::optional<int> number = ParseDebugInteger(str)) {
        // The field shows LastCompleted + 1, so one is subtracted again: typing 5 sends
        // LastCompleted 4, which Refresh then shows as 5. Progress within the level goes back to
        // 0.
        Tell(Protocol::DebugSetCampaignProgress{
            .CampaignID = m_campaign->CampaignID, .LastCompleted = *number - 1, .Progress = 0});
    }
}

void DebugCampaignLabel::OnEnable() {
    Observe(Campaigns::OnUpdate, &DebugCampaignLabel::OnUpdate);
    // A label can be enabled before Prepare has given it a campaign, and Refresh reads m_campaign
    // without a check.
    if (m_campaign) {
        Refresh();
    }
}

void DebugCampaignLabel::OnUpdate(const Shared<Campaign>& campaign) {
    // Updates arrive for other campaigns as well, so the IDs are compared before this label takes
    // over the new object.
    if (m_campaign && campaign->CampaignID == m_campaign->CampaignID) {
        m_campaign = campaign;
        Refresh();
    }
}

void DebugCampaignLabel::Refresh() {
    const Ptr<const CampaignRow> row = m_campaign->Data;
    // Without a data row the title is "? Progress"; a row without a name falls back to its ID
    // text.
    const std::string name = row ? (row->Name.empty() ? row->IDText : Zarn::Localization::Get(row->Name)) : "?";
    m_textTitle->SetText(name + " Progress");
    const int shown = m_campaign->LastCompleted + 1;
    m_inputField->SetTextWithoutNotify(std::to_string(shown));
    const int levels = row ? static_cast<int>(m_campaign->CurrentCampaignLevels().size()) : 0;
    const bool wraps = row && row->LevelMode == CampaignRow::LevelModeType::Wrap;
    // With LastCompleted 4 and 20 levels this shows "5/20". A wrapping campaign, or one without
    // levels, shows just "5".
    m_progress->SetText(wraps || levels == 0 ? std::to_string(shown) : fmt::format("{}/{}", shown, levels));
}

void DebugProgressView::SetRating(const std::string& rating) {
    try {
        size_t used = 0;
        const float value = std::stof(rating, &used);
        // stof accepts a valid start and ignores the rest, so the used length must match the whole
        // text: "12abc" uses 2 of 5 characters and is refused. Text with no number at the start,
        // or one out of range, throws and ends at the same log line.
        if (used == rating.size()) {
            Tell(Protocol::DebugSetRating{.Rating = value});
            return;
        }
    } catch (const std::exception&) {
    }
    Log::Error("Inserted string is not a number!");
}

void DebugProgressView::TriggerEvent() {
    if (const std::optional<int> typeID = ParseDebugInteger(m_inputEventID->GetText())) {
        Tell(Protocol::DebugTriggerEvent{.TypeID = *typeID});
    }
}

void DebugProgressView::TriggerAllOffers() {
    Tell(Protocol::DebugTriggerAllOffers{});
}

// The item amounts are added to what the account has, so a second call gives them again. The
// campaign step is skipped when the trainer row or its campaign is missing.
void DebugProgressView::SetMinimums() {
    ChangeCount(CurrencyItemRow::Xp, 2810);
    ChangeCount(CurrencyItemRow::Gem, 500);
    const Ptr<const CampaignRow> trainer = CampaignRow::Trainer;
    if (const Shared<Campaign> campaign = trainer ? Campaigns::Instance->Get(trainer) : nullptr) {
        const int levels = trainer->Tiers.empty() ? 0 : static_cast<int>(trainer->Tiers[0]->CampaignLevels.size());
        Tell(Protocol::DebugSetCampaignProgress{
            .CampaignID = campaign->CampaignID, .LastCompleted = levels, .Progress = 0});
    }
    int given = 0;
    for (const Ptr<const LevelBlockItemRow> row : GameData::LevelBlockItems) {
        // The counter is compared before it goes up, so the first four rows are given and the loop
        // ends at the fifth. A shorter table is given whole.
        if (given++ == 4) {
            break;
        }
        ChangeCount(row, 1);
    }
    for (const Shared<Offer>& offer : Offers::Instance->State()) {
        offer->SetSeen();
    }
}

void DebugProgressView::OnEnable() {
    m_campaignParent->DestroyChildren();
    // Sorts a copy of the pointers, which leaves the order inside Campaigns as it is.
    std::vector<Shared<Campaign>> campaigns(Campaigns::Instance->State().begin(), Campaigns::Instance->State().end());
    std::ranges::stable_sort(campaigns, [](const Shared<Campaign>& a, const Shared<Campaign>& b) {
        const auto key = [](const Campaign& campaign) {
            // Campaigns without an event come first, since false sorts before true; then event ID
            // and type ID decide. Type 7 without an event precedes type 1 of event 3. Equal keys
            // keep their order from Campaigns.
            return std::tuple(campaign.EventID.has_value(), campaign.EventID.value_or(0), campaign.TypeID);
        };
        return key(*a) < key(*b);
    });
    for (const Shared<Campaign>& campaign : campaigns) {
        m_campaignPrefab.Instantiate(*m_campaignParent).Prepare(campaign);
    }
    if (const auto profile = Account::Instance->Profile()) {
        m_inputRating->SetTextWithoutNotify(fmt::format("{}", profile->Rating));
    }
    Observe(Inventory::OnAdd, &DebugProgressView::OnItemAdded);
}

// Moves a newly added level block to the first free loadout place. When none is free the item
// stays where it is, and items of other kinds are ignored.
void DebugProgressView::OnItemAdded(const Shared<InventoryItem>& item) {
    const Ptr<const InventoryContextRow> loadout = InventoryContextRow::LoadoutLevelBlock;
    if (item->Data && item->Data.As<LevelBlockItemRow>() && loadout) {
        if (const std::optional<int> index = Inventory::Instance->FindFirstFreeIndex(loadout)) {
            Inventory::Instance->MoveItem(item, loadout, index);
        }
    }
}

void DebugItemLabel::Prepare(Ptr<const ItemRow> data) {
    m_data = data;
    m_textName->SetTextID(data->Name);
    Refresh();
}

void DebugItemLabel::Add() {
    ChangeCount(m_data, m_count);
}

void DebugItemLabel::Remove() {
    ChangeCount(m_data, -m_count);
}

void DebugItemLabel::AddToGuild() {
    Tell(Protocol::Guilds::DebugAddInventory{.ItemTypeID = m_data->ID, .Count = m_count});
}

// The message names the owned item, not its type, so nothing is sent for an item the player lacks.
// The level is the last one typed or the one Refresh read from the item.
void DebugItemLabel::SetLevel() {
    const Shared<InventoryItem> owned = CardSystem::Item(m_data);
    if (owned && m_level) {
        Tell(Zarn::Protocol::DebugChangeItemLevel{.ItemID = owned->ItemID, .Level = ClampLevel(*m_data, *m_level)});
    }
}

void DebugItemLabel::OnEndEditCount(const std::string& str) {
    // Text that is not a number leaves the earlier count in place, which starts at 1.
    if (const std::optional<int> count = ParseDebugInteger(str)) {
        m_count = *count;
    }
}

void DebugItemLabel::OnEndEditLevel(const std::string& str) {
    if (const std::optional<int> level = ParseDebugInteger(str)) {
        m_level = *level;
    }
}

void DebugItemLabel::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &DebugItemLabel::Refresh);
    Observe(Inventory::OnAnyChange, &DebugItemLabel::OnItemChanged);
    if (m_data) {
        Refresh();
    }
}

void DebugItemLabel::OnItemChanged(const Shared<InventoryItem>& item) {
    // The inventory reports changes to other items too, so the type is compared before anything is
    // rebuilt.
    if (m_data && item->TypeID == m_data->ID) {
        Refresh();
    }
}

void DebugItemLabel::Refresh() {
    if (!m_data) {
        return;
    }
    m_itemParent->DestroyChildren();
    ItemLabelBase::Create(m_data, Inventory::Instance->Count(m_data->ID), *m_itemParent,
                          {.interactable = true, .showName = false, .showCount = m_showCount, .showSubtitle = false});
    const Shared<InventoryItem> owned = CardSystem::Item(m_data);
    // The owned item's level replaces a typed one that has not been sent yet. If the item has no
    // level, the field shows "0" but m_level stays empty, so SetLevel does nothing.
    if (owned && !m_data->Levels.empty()) {
        m_level = owned->Level;
        if (m_inputFieldLevel) {
            m_inputFieldLevel->SetTextWithoutNotify(owned->Level ? std::to_string(*owned->Level) : "0");
        }
    }
    if (m_canvasLevel) {
        // Level controls are dimmed and locked until the item is owned. The canvas and the level
        // field are optional, so one class serves prefabs with and without them.
        m_canvasLevel->SetInteractable(owned != nullptr);
        m_canvasLevel->SetAlpha(owned ? 1 : 0.3f);
    }
}

// The field is emptied before the text is checked, so bad input disappears as well.
void DebugItemLevelLabel::OnEndEdit(const std::string& str) {
    m_inputField->SetTextWithoutNotify("");
    const std::optional<int> level = ParseDebugInteger(str);
    if (!level) {
        return;
    }
    for (const Ptr<const ItemRow> row : m_datas) {
        const Shared<InventoryItem> owned = CardSystem::Item(row);
        if (owned && owned->Level) {
            // Each item is limited by its own level rows: typing 10 sends 10 for an item with 12
            // levels and 8 for one with 8.
            Tell(Zarn::Protocol::DebugChangeItemLevel{.ItemID = owned->ItemID, .Level = ClampLevel(*row, *level)});
        }
    }
}

void DebugItemSelection::ShowMainTab() {
    m_mainTab->SetActive(true);
    m_itemsTab->SetActive(false);
}

void DebugItemSelection::GiveAllItems() {
    // Currencies and loot boxes are left out, while consumables, which have no tab, are included.
    for (const auto& table :
         {RowsOf(GameData::LevelBlockItems), RowsOf(GameData::ProjectileItems), RowsOf(GameData::GearItems),
          RowsOf(GameData::HeroItems), RowsOf(GameData::ConsumableItems)}) {
        for (const Ptr<const ItemRow> row : table) {
            ChangeCount(row, 1);
        }
    }
}

void DebugItemSelection::ShowTable(const std::vector<Ptr<const ItemRow>>& rows) {
    m_itemDisplayParent->DestroyChildren();
    m_itemLevelPrefab.Instantiate(*m_itemDisplayParent).Prepare(rows);
    for (const Ptr<const ItemRow> row : rows) {
        // Rows with levels get the prefab that also has level controls.
        const auto& prefab = row->Levels.empty() ? m_itemDisplayPrefab : m_itemDisplayWithLevelPrefab;
        prefab.Instantiate(*m_itemDisplayParent).Prepare(row);
    }
    m_itemsTab->SetActive(true);
    m_mainTab->SetActive(false);
}

void DebugItemSelection::OnStart() {
    for (const auto& [name, rows] : ItemTables()) {
        Button& button = m_tabButtonPrefab.Instantiate(*m_tabButtonParent);
        button.Owner().SetName(name);
        if (Text* text = button.Owner().FindInChildren<Text>()) {
            text->SetText(name);
        }
        // The rows are copied into the callback because the list from ItemTables is gone once this
        // loop ends, long before a click.
        button.OnClick.Subscribe(this, [this, rows = rows] { ShowTable(rows); });
    }
}

// Reopening starts again at the main tab with an empty list, whatever table was shown before.
void DebugItemSelection::OnEnable() {
    m_itemDisplayParent->DestroyChildren();
    ShowMainTab();
}

void DebugGuildView::OnEnable() {
    m_itemDisplayParent->DestroyChildren();
    for (const Ptr<const CurrencyItemRow> row : {CurrencyItemRow::GuildGiftKey, CurrencyItemRow::GuildGiftShard}) {
        // The two currency rows may be absent from the data, and DebugItemLabel::Prepare reads its
        // row without a check.
        if (row) {
            m_itemDisplayPrefab.Instantiate(*m_itemDisplayParent).Prepare(row);
        }
    }
}
