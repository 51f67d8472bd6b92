#pragma once

#include "engine/scene/template.h"
#include "game/battle/grid.h"
#include "game/data/rows/forward.h"
#include "zarn/core/singleton_behaviour.h"

class LevelBlock;
class WorldText;

// The designers' tool for fixed layouts: it places blocks with the mouse and the keyboard, writes the layout to a file
// for pasting into a sheet, and plays it. The controls are in level_editor_controls.cpp.
class LevelEditor : public SingletonBehaviour<LevelEditor> {
public:
    struct BlockObject {
        Ref<LevelBlock> Block;
        // Only the file gets it; a battle has one level for all.
        int Level = 1;
        Ref<WorldText> CoordinatesText;
    };
    using BlockList = std::vector<Shared<BlockObject>>;

    // The block that is held from now on, if any.
    static inline Signal<LevelBlock*> OnBlockSelect;
    static inline Signal<> OnBlock;
    static inline Signal<> OnReplaceType;

    // The origin of the grid.
    Ref<Object> m_blockParent;
    Ref<Object> m_themeParent;
    Ref<Object> m_cameraTransform;
    float m_panSpeed = 0;
    Template<WorldText> m_textCoordinates;

    // In the order of their placing.
    const BlockList& Blocks() const { return m_blocks; }
    BlockList BlocksOfType(int type) const;
    // The first of each type.
    BlockList DistinctBlocks() const;
    bool HasLevel() const { return static_cast<bool>(m_levelData); }

    // A level without a layout is logged, and changes nothing.
    void Prepare(const CampaignRow& campaign, int index, const LevelRow& level);
    void CleanUp();
    // Saves first. Every block plays at `level`, or at its highest.
    void Play(int level);
    // Puts the layout at the top of the level's file, in the folder "LevelEditor" of the working directory.
    static void Save();
    std::string GetLayoutAsString(bool zeroLevels) const;

    LevelBlock& InstantiateBlock(const LevelBlockRow& data, bool destroyPrevious);
    void AddBlock(LevelBlock& block);
    // Both log a refusal, change nothing and return false.
    bool ReplaceBlockType(int type, const LevelBlockRow& replaceWith);
    bool ReplaceBlock(Shared<BlockObject> blockToReplace, const LevelBlockRow& replaceWith);
    BlockList OverlappingBlocks(const LevelBlock& block, bool ignoreSelf) const;
    bool IsFree(const LevelBlock& block) const { return OverlappingBlocks(block, false).empty(); }
    // Renumbers the rows so that the top one is 0. Nothing moves on the screen.
    void CheckForCoordinateChanges();

    // Each takes a new block in hand, and wraps around the catalog.
    LevelBlock& NextBlock() { return Hold(m_currentBlockIndex + 1); }
    LevelBlock& PreviousBlock() { return Hold(m_currentBlockIndex - 1); }
    // The placed block under the mouse, if any.
    Shared<BlockObject> TryGetBlock() const;
    GridCell GetCoordinatesFromMouse() const;
    static Vec3 MouseToWorldPos();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int RowOffset() const;
    void Put(LevelBlock& block, GridCell cell) const;
    void Updateblock(BlockObject& block, int yOffset) const;
    void RemoveBlock(Shared<BlockObject> block);
    void WriteEntry() const;

    LevelBlock& Hold(int catalogIndex);
    void DropHeldBlock();
    void Select(float scroll);
    void Hover();
    void Place();
    void Delete();
    void Pan(float scroll);

    BlockList m_blocks;
    Ptr<const CampaignRow> m_campaignData;
    int m_levelIndex = 0;
    Ptr<const LevelRow> m_levelData;
    int m_stageCount = 0;

    std::vector<Ptr<const LevelBlockRow>> m_blockCatalog;
    Ref<LevelBlock> m_currentBlock;
    int m_currentBlockIndex = 0;
    Vec2 m_panInputPos{0};
    float m_cameraYTarget = 0;
};
