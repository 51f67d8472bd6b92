#pragma once

#include "base/ref.h"
#include "game/battle/grid.h"
#include "game/data/rows/forward.h"
#include "protocol/battles.h"

#include <map>

class LevelBlock;
class Object;

// The battle's grid: its blocks, the cells that they hold, and the count toward victory.
class Level : public std::enable_shared_from_this<Level> {
public:
    static constexpr int Width = 7;
    // Rows and turns from the server are held within this, which keeps the grid's arithmetic from overflowing.
    static constexpr int MaxRows = 100'000;

    // A block that the game data lacks, or that lies off the grid, is logged and left out.
    static Shared<Level> Create(Object& root, const Protocol::DefenderLayout& msg, int initiallyVisible,
                                int advanceRows, float healthMultiplier);
    static Shared<Level> Restore(Object& root, const Protocol::BattleState::GameState& msg, int advanceRows,
                                 float healthMultiplier);

    Level(Object& root, int stageCount, int advanceRows, float healthMultiplier);

    // Every block until its removal, hidden ones too. The list changes as blocks act and die, so copy it to do either;
    // a removed block stays readable for the rest of the frame.
    const std::vector<LevelBlock*>& LevelBlocks() const { return m_blocks; }
    // A copy, without the hidden ones.
    std::vector<LevelBlock*> ActiveBlocks() const;
    LevelBlock* BlockAt(GridCell cell) const;
    // The active blocks that share an edge with these cells, whose own block may be gone.
    std::vector<LevelBlock*> GetConnected(const GridRect& rect) const;
    // Tries `act` on the effect's targets in an area until it has succeeded `Count` times. False if it never did.
    bool ActOnArea(const EffectRow& effect, const GridRect& area, const LevelBlock* except,
                   const std::function<bool(LevelBlock&)>& act) const;

    // The height in the world of row 0's far edge.
    int RowOffset() const { return m_rowOffset; }
    // The turn at which row 0 comes into sight.
    int StageCount() const { return m_stageCount; }
    int AdvanceRows() const { return m_advanceRows; }
    int TotalBlocks() const { return m_totalBlocks; }
    int DestroyedBlocks() const { return m_destroyedBlocks; }

    // Nothing in sight can be destroyed.
    bool Empty() const;
    bool Completed() const { return m_totalBlocks == m_destroyedBlocks; }
    float Progress() const;

    // Null, with an error logged, when the block has no such level. The caller shows the block.
    LevelBlock* SpawnLevelBlock(const LevelBlockRow& data, int level, int x, int y, bool incrementTotal);
    void RemoveCharacter(LevelBlock& block);
    void MoveBlock(LevelBlock& block, int x, int y);
    // Whether a block fits there: inside the arena, and at least a row short of the hero.
    bool IsFree(const LevelBlockRow& data, int x, int y, int topMargin = 0, int bottomMargin = 0,
                const LevelBlock* allowOverlapWith = nullptr) const;
    // Destroys the blocks without counting or announcing them.
    void Clear();

private:
    LevelBlock* SpawnReceived(int id, int level, int x, int y, bool incrementTotal);
    void AddCharacterToOccupied(LevelBlock& block);
    void RemoveCharacterFromOccupied(const LevelBlock& block);

    Ref<Object> m_root;
    float m_healthMultiplier;
    int m_stageCount;
    int m_rowOffset;
    int m_advanceRows;
    int m_totalBlocks = 0;
    int m_destroyedBlocks = 0;
    std::vector<LevelBlock*> m_blocks;
    std::map<GridCell, LevelBlock*> m_occupied;
};
