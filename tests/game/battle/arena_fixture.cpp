/*
 * Prepares battles for tests: boots the game, replaces the loadout, starts a level and places
 * blocks at chosen distances from the hero. Items arrive as protocol messages, and levels and
 * blocks are built from copies of game data rows, so the tables stay unchanged.
 */
#include "game/battle/arena_fixture.h"

#include "engine/scene/scenes.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/systems/items/inventory.h"

void ArenaTest::SetUp() {
    Boot();
    Await([] { return static_cast<bool>(GameManager::Instance); });
    Step();
    Scenes::Find<LevelBlockIntroductions>(Inactive::Include)->SetEnabled(false);
    Equip({GameData::ProjectileItems.front()});
}

void ArenaTest::Equip(const std::vector<Ptr<const ProjectileItemRow>>& cards, int level) {
    const auto& items = Inventory::Instance->Items();
    // Iterates over a copy, because delivering a removal changes the inventory's own list.
    for (const Shared<InventoryItem>& item : std::vector(items.begin(), items.end())) {
        Zarn::Connection::Deliver(Zarn::Protocol::RemoveItem{.ItemID = item->ItemID});
    }
    int count = 0;
    const auto add = [&](int type, Ptr<const InventoryContextRow> context) {
        const Zarn::Protocol::Item item{
            .ItemID = ++count, .TypeID = type, .Context = context->ID, .Index = count, .Count = 1, .Level = level};
        Zarn::Connection::Deliver(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(item)});
    };
    add(GameData::HeroItems.front()->ID, InventoryContextRow::LoadoutHero);
    for (const Ptr<const ProjectileItemRow> card : cards) {
        add(card->ID, InventoryContextRow::LoadoutProjectile);
    }
}

void ArenaTest::Begin(const LevelRow& level, const Protocol::DefenderLayout& layout) {
    Game().PrepareEditor(level, layout);
    Game().StartLevelAndShowUI();
    // Returns only when the hero can shoot, so a test can fire at once.
    while (!Hero().ReadyToShoot()) {
        Step();
    }
}

void ArenaTest::BeginOpenField() {
    LevelRow level = *GameData::Levels.front();
    level.InitiallyVisibleRows = level.AdvanceRows = 1;
    level.HealthMultiplier = 1;
    Begin(level, {});
    Place(0, 9, {.HP = 1e6f});
}

const LevelBlockRow& ArenaTest::BlockKind(LevelBlockStatRow stats, int size) {
    // The size must match the height of some row in the table, since the search result is used
    // unchecked.
    LevelBlockRow& row =
        m_blocks.emplace_back(**std::ranges::find(GameData::LevelBlocks, size, &LevelBlockRow::Height));
    stats.Level = 1;
    // The block row points into the stored stats, so both live in members and outlast this call.
    row.Stats = {&m_blockStats.emplace_back(std::move(stats))};
    return row;
}

LevelBlock& ArenaTest::Place(int column, int height, LevelBlockStatRow stats, int size) {
    // Subtracting the size keeps the gap to the hero the same for tall blocks: with the hero at
    // row 20 and a height of 9, size 1 starts at row 10 and size 2 at row 9.
    const int row = Game().HeroRow() - height - size;
    return *Game().Level()->SpawnLevelBlock(BlockKind(std::move(stats), size), 1, column, row, true);
}
