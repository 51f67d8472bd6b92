/*
 * Looks up the table rows that code refers to by name, such as CurrencyItemRow::Gold, and pairs
 * each static member with its row. FindWellKnownRows makes one Finder per table, and all of them
 * fill the same collection, which is returned at the end. A single missing row throws and ends the
 * whole search, so the caller gets either a full set or an exception.
 */
#include "game/data/well_known.h"

#include "game/data/game_tables.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Files the first row that has an ID, or a key, under a member.
template <class Row>
class Finder {
public:
    // Keeps references only, so the table and the collection must outlive the Finder. Here each
    // Finder is a temporary that lives until the end of its chained statement, which is also why
    // the lookups can return a reference to it.
    Finder(const Zarn::Table<Row>& rows, Zarn::WellKnownRows& known) : m_rows(rows), m_known(known) {}

    Finder& ByID(Ptr<const Row>& member, int id) { return Find(member, &Row::ID, id); }
    Finder& ByKey(Ptr<const Row>& member, std::string_view key) { return Find(member, &Row::IDText, key); }

private:
    // Scans the table from the start for each lookup and compares the given column, ID or IDText,
    // with the value. With duplicates the first row wins. The error message names the row type and
    // the value that was sought.
    Finder& Find(Ptr<const Row>& member, auto column, auto value) {
        const auto row = std::ranges::find_if(m_rows, [&](Ptr<const Row> row) { return *row.*column == value; });
        if (row == m_rows.end()) {
            throw std::runtime_error(fmt::format("The game data lacks the {} '{}'", TypeName(typeid(Row)), value));
        }
        m_known.Set(member, *row);
        return *this;
    }

    const Zarn::Table<Row>& m_rows;
    Zarn::WellKnownRows& m_known;
};

} // namespace

Zarn::WellKnownRows FindWellKnownRows(const GameTables& tables) {
    Zarn::WellKnownRows known;
    // The row type is deduced from the table, so a member of another row type does not compile in
    // this chain.
    Finder(tables.CurrencyItems, known)
        .ByID(CurrencyItemRow::Gold, 1)
        .ByID(CurrencyItemRow::Gem, 2)
        .ByID(CurrencyItemRow::Xp, 3)
        .ByID(CurrencyItemRow::DailyQuestPoint, 4)
        .ByID(CurrencyItemRow::ActionPoint, 5)
        .ByID(CurrencyItemRow::GuildGiftKey, 6)
        .ByID(CurrencyItemRow::GuildGiftShard, 7)
        .ByID(CurrencyItemRow::EventPoint, 201);
    Finder(tables.StatisticsItems, known)
        .ByID(StatisticsItemRow::AttackWin, 7001)
        .ByID(StatisticsItemRow::AttackLose, 7002)
        .ByID(StatisticsItemRow::DefenseWin, 7003)
        .ByID(StatisticsItemRow::DefenseLose, 7004);
    // Here 0 is a real ID, that of Currency. It is also the default of the ID field, so a row
    // whose ID was left unset would match as well.
    Finder(tables.InventoryContexts.Rows(), known)
        .ByID(InventoryContextRow::Currency, 0)
        .ByID(InventoryContextRow::LockBox, 1)
        .ByID(InventoryContextRow::LootBox, 2)
        .ByID(InventoryContextRow::ItemLevelBlock, 3)
        .ByID(InventoryContextRow::ItemProjectile, 4)
        .ByID(InventoryContextRow::ItemGear, 5)
        .ByID(InventoryContextRow::ItemHero, 6)
        .ByID(InventoryContextRow::LoadoutLevelBlock, 7)
        .ByID(InventoryContextRow::LoadoutProjectile, 8)
        .ByID(InventoryContextRow::LoadoutGear, 9)
        .ByID(InventoryContextRow::LoadoutHero, 10)
        .ByID(InventoryContextRow::Statistics, 11)
        .ByID(InventoryContextRow::Consumables, 12);
    // Rarity rows have no ID column, so they are found by their text key, which must match
    // exactly, including case.
    Finder(tables.Rarities, known)
        .ByKey(RarityRow::Common, "COMMON")
        .ByKey(RarityRow::Rare, "RARE")
        .ByKey(RarityRow::Epic, "EPIC")
        .ByKey(RarityRow::Legendary, "LEGENDARY");
    Finder(tables.Stats, known)
        .ByKey(StatRow::HP, "STAT_HP")
        .ByKey(StatRow::Damage, "STAT_DAMAGE")
        .ByKey(StatRow::MonsterCount, "STAT_MONSTER_COUNT")
        .ByKey(StatRow::BulletCount, "STAT_BULLET_COUNT")
        .ByKey(StatRow::MaxHits, "STAT_MAX_HITS");
    Finder(tables.ItemGenerators, known).ByID(ItemGeneratorRow::ActionPoint, 1);
    Finder(tables.Campaigns.Rows(), known)
        .ByID(CampaignRow::Trainer, 1)
        .ByID(CampaignRow::Adventure, 2)
        .ByID(CampaignRow::BossFight, 3)
        .ByID(CampaignRow::Infinite, 4);
    Finder(tables.ChatGroups, known)
        .ByID(ChatGroupRow::ChatGlobal, 1)
        .ByID(ChatGroupRow::ChatPrivate, 2)
        .ByID(ChatGroupRow::InboxPublic, 3)
        .ByID(ChatGroupRow::InboxPersonal, 4)
        .ByID(ChatGroupRow::GuildChat, 5);
    return known;
}
