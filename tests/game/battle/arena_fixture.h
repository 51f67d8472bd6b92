#pragma once

#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "support/client_test.h"

#include <deque>

// The real client in its home scene, with battles that no server hears of.
class ArenaTest : public ClientTest {
protected:
    void SetUp() override;

    static GameManager& Game() { return *GameManager::Instance; }
    static Player& Hero() { return *Player::Instance; }
    static ProjectileSpawner& Spawner() { return *Game().m_projectileSpawner; }

    // The first hero, with these projectile cards and nothing else.
    static void Equip(const std::vector<Ptr<const ProjectileItemRow>>& cards, int level = 1);
    // Starts without the intro, and steps until the hero is ready.
    static void Begin(const LevelRow& level, const Protocol::DefenderLayout& layout);
    // A field on which an advance moves one row, kept from being won by a sturdy block in its top left corner.
    void BeginOpenField();

    // Rows of the test's own, which live as long as it does. A block is square and has one level.
    const LevelBlockRow& BlockKind(LevelBlockStatRow stats, int size = 1);
    const EffectRow* Effect(EffectRow row) { return &m_effects.emplace_back(std::move(row)); }
    // `height` counts the free rows between the hero and the block.
    LevelBlock& Place(int column, int height, LevelBlockStatRow stats, int size = 1);

private:
    std::deque<LevelBlockRow> m_blocks;
    std::deque<LevelBlockStatRow> m_blockStats;
    std::deque<EffectRow> m_effects;
};
