/*
 * Keeps a battle's blocks in two views that must agree: a list in order of spawning, and a map
 * from each grid cell to its holder. Create and Restore feed a message through SpawnReceived,
 * which checks the ID and the position before SpawnLevelBlock instantiates, registers and counts
 * the block. Moves and removals go through the level so that the map follows. Destroyable blocks
 * feed the total and the destroyed count, whose ratio is the progress.
 */
#include "game/battle/level.h"

#include "base/log.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "zarn/core/utils/random_picks.h"

Shared<Level> Level::Create(Object& root, const Protocol::DefenderLayout& msg, int initiallyVisible, int advanceRows,
                            float healthMultiplier) {
    const int maxY = msg.Defenders.empty() ? 0 : std::ranges::max(msg.Defenders, {}, &Protocol::Defender::Y).Y;
    // A highest Y of 10 with 8 rows visible at first gives 10 - 8 + 2 = 4 stages.
    const int stageCount = std::clamp(maxY, -MaxRows, MaxRows) - initiallyVisible + 2;
    const auto level = MakeShared<Level>(root, stageCount, advanceRows, healthMultiplier);
    for (const Protocol::Defender& defender : msg.Defenders) {
        level->SpawnReceived(defender.ID, defender.Level, defender.X, defender.Y, true);
    }
    return level;
}

Shared<Level> Level::Restore(Object& root, const Protocol::BattleState::GameState& msg, int advanceRows,
                             float healthMultiplier) {
    const auto level =
        MakeShared<Level>(root, std::clamp(msg.StageCount, -MaxRows, MaxRows), advanceRows, healthMultiplier);
    // The total is counted afresh: it equals the saved one, unless a block was left out, which must not bar the
    // victory.
    level->m_totalBlocks = level->m_destroyedBlocks = std::clamp(msg.DestroyedBlocks, 0, Width * MaxRows);
    for (const Protocol::BattleState::BlockState& state : msg.Blocks) {
        if (LevelBlock* block = level->SpawnReceived(state.ID, state.Level, state.X, state.Y, true)) {
            block->Load(state);
        }
    }
    return level;
}

// With 4 stages and an arena 10 high, the row offset is 4 + 10 - 2 = 12.
Level::Level(Object& root, int stageCount, int advanceRows, float healthMultiplier)
    : m_root(root), m_healthMultiplier(healthMultiplier), m_stageCount(stageCount),
      m_rowOffset(stageCount + GameManager::Instance->ArenaHeight() - 2), m_advanceRows(advanceRows) {}

std::vector<LevelBlock*> Level::ActiveBlocks() const {
    std::vector<LevelBlock*> active;
    std::ranges::copy_if(m_blocks, std::back_inserter(active), &LevelBlock::IsShown);
    return active;
}

LevelBlock* Level::BlockAt(GridCell cell) const {
    const auto holder = m_occupied.find(cell);
    return holder != m_occupied.end() ? holder->second : nullptr;
}

std::vector<LevelBlock*> Level::GetConnected(const GridRect& rect) const {
    std::vector<LevelBlock*> connected;
    std::ranges::copy_if(m_blocks, std::back_inserter(connected),
                         [&](const LevelBlock* other) { return other->IsShown() && other->Rect().Touches(rect); });
    return connected;
}

bool Level::ActOnArea(const EffectRow& effect, const GridRect& area, const LevelBlock* except,
                      const std::function<bool(LevelBlock&)>& act) const {
    // Works on a copy, since `act` may destroy blocks and so change m_blocks during the loop.
    std::vector<LevelBlock*> targets = ActiveBlocks();
    std::erase_if(targets, [&](const LevelBlock* block) {
        return block == except || !block->Rect().Overlaps(area) || !block->CanApplyEffect(effect);
    });
    // An effect without a count wants every target. The shuffle is needed only when some must be
    // left out, so that chance and not spawn order picks them.
    const int wanted = effect.Count.value_or(std::ssize(targets));
    if (wanted < std::ssize(targets)) {
        Zarn::Extensions::Shuffle(targets);
    }
    int successes = 0;
    for (LevelBlock* target : targets) {
        // A refusal uses up none of the count: with 2 wanted and the first target refusing, the
        // second and third still get their try. Once the count is reached, `act` is no longer
        // called.
        if (successes < wanted && act(*target)) {
            ++successes;
        }
    }
    return successes > 0;
}

bool Level::Empty() const {
    return std::ranges::none_of(m_blocks,
                                [](const LevelBlock* block) { return block->IsShown() && block->IsDestroyable(); });
}

float Level::Progress() const {
    // A level without counted blocks reports 0 instead of dividing by zero.
    return m_totalBlocks > 0 ? static_cast<float>(m_destroyedBlocks) / static_cast<float>(m_totalBlocks) : 0;
}

LevelBlock* Level::SpawnLevelBlock(const LevelBlockRow& data, int level, int x, int y, bool incrementTotal) {
    const Ptr<const LevelBlockStatRow> stats = data.StatsAt(level);
    if (!stats) {
        Log::Error("The block {} has no level {}", data.IDText, level);
        return nullptr;
    }
    LevelBlock& block = data.FunctionalPrefab.Instantiate(*m_root);
    // shared_from_this works only once a shared pointer owns the level, so blocks cannot be
    // spawned from the constructor. Registration follows Prepare because it reads the block's
    // Rect.
    block.Prepare(shared_from_this(), data, *stats, x, y, m_healthMultiplier);
    m_blocks.push_back(&block);
    AddCharacterToOccupied(block);
    if (incrementTotal && block.IsDestroyable()) {
        ++m_totalBlocks;
    }
    return &block;
}

LevelBlock* Level::SpawnReceived(int id, int level, int x, int y, bool incrementTotal) {
    const Ptr<const LevelBlockRow> data = GameData::LevelBlocks.Find(id);
    if (!data) {
        Log::Error("There is no block with the ID {}", id);
        return nullptr;
    }
    // A block 2 wide may stand at x from 0 to 5. Subtracting from Width, and not adding to the
    // received x, keeps a huge x from overflowing.
    if (x < 0 || x > Width - data->Width || y < -MaxRows || y > MaxRows) {
        Log::Error("The block {} at {},{} lies off the grid", data->IDText, x, y);
        return nullptr;
    }
    return SpawnLevelBlock(*data, level, x, y, incrementTotal);
}

void Level::RemoveCharacter(LevelBlock& block) {
    // Only a block still in the list is counted, so a second call for the same one changes
    // nothing.
    if (std::erase(m_blocks, &block) > 0) {
        m_destroyedBlocks += block.IsDestroyable() ? 1 : 0;
        RemoveCharacterFromOccupied(block);
    }
}

void Level::MoveBlock(LevelBlock& block, int x, int y) {
    if (!block.Destroyed()) {
        // The old cells must be freed before SetPosition changes the Rect that names them. A
        // destroyed block is left alone, or it would take cells again after its removal.
        RemoveCharacterFromOccupied(block);
        block.SetPosition(x, y, m_rowOffset);
        AddCharacterToOccupied(block);
    }
}

bool Level::IsFree(const LevelBlockRow& data, int x, int y, int topMargin, int bottomMargin,
                   const LevelBlock* allowOverlapWith) const {
    const GameManager& game = *GameManager::Instance;
    const GridRect rect{x, y, data.Width, data.Height};
    // Bottom must stay below the hero's row number: with that row at 9 and no margin, 8 passes and
    // 9 fails.
    if (x < 0 || rect.Right() > Width || y < game.TopRow() + topMargin ||
        rect.Bottom() >= game.HeroRow() - bottomMargin) {
        return false;
    }
    bool free = true;
    rect.ForEachCell([&](GridCell cell) {
        const LevelBlock* holder = BlockAt(cell);
        // The block given as allowOverlapWith does not count as an obstacle, so a block can be
        // tested for a place that shares cells with its present one.
        free = free && (!holder || holder == allowOverlapWith);
    });
    return free;
}

void Level::Clear() {
    m_occupied.clear();
    // The list is emptied before the first Destroy, so a RemoveCharacter call made during it would
    // find nothing to count.
    for (LevelBlock* block : std::exchange(m_blocks, {})) {
        block->Destroy();
    }
}

void Level::AddCharacterToOccupied(LevelBlock& block) {
    block.Rect().ForEachCell([&](GridCell cell) {
        // emplace does not overwrite: on a clash the earlier holder keeps the cell.
        if (!m_occupied.emplace(cell, &block).second) {
            Log::Error("Can no add {0} to y:{1}, y:{2} because it is already occupied", block.Owner().Name(), cell.X,
                       cell.Y);
        }
    });
}

void Level::RemoveCharacterFromOccupied(const LevelBlock& block) {
    block.Rect().ForEachCell([this](GridCell cell) { m_occupied.erase(cell); });
}
