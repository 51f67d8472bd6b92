/*
 * Holds the layout being edited in m_blocks and turns it into text for the file or into a battle.
 * A block comes in through InstantiateBlock, Put and AddBlock, in that order, because its
 * coordinate label is written from the position that Put sets. RowOffset ties the rows to the
 * scene, so m_stageCount has to be right before a block is put. OnBlock and OnReplaceType announce
 * changes to the panels.
 */
#include "game/battle/editor/level_editor.h"

#include "base/log.h"
#include "engine/render/world/world_text.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/blocks/level_block_visuals.h"
#include "game/battle/blocks/level_object_indicator.h"
#include "game/battle/game_manager.h"
#include "game/battle/generator/level_generator.h"
#include "game/data/game_data.h"
#include "platform/files.h"
#include "platform/text/format.h"

namespace {

constexpr const char* Folder = "LevelEditor";

int TypeOf(const Shared<LevelEditor::BlockObject>& placed) {
    return placed->Block->Data().ID;
}

std::string CoordinatesOf(const LevelBlock& block) {
    return fmt::format("{0},{1}", block.X(), block.Y());
}

} // namespace

// The list is a copy, so a caller may add and remove blocks while walking it. Its entries are
// shared, so a Level written through it reaches the placed block.
LevelEditor::BlockList LevelEditor::BlocksOfType(int type) const {
    BlockList found = m_blocks;
    std::erase_if(found, [type](const auto& placed) { return TypeOf(placed) != type; });
    return found;
}

LevelEditor::BlockList LevelEditor::DistinctBlocks() const {
    BlockList firsts;
    for (const Shared<BlockObject>& placed : m_blocks) {
        if (std::ranges::find(firsts, TypeOf(placed), TypeOf) == firsts.end()) {
            firsts.push_back(placed);
        }
    }
    return firsts;
}

void LevelEditor::Prepare(const CampaignRow& campaign, int index, const LevelRow& level) {
    if (level.Layout.empty()) {
        Log::Error("The level {} has no layout to edit", level.IDText);
        return;
    }
    CleanUp();
    m_campaignData = &campaign;
    m_levelIndex = index;
    m_levelData = &level;
    // The largest Y of the layout, which needs at least one entry. It must be set before the first
    // Put, which reads it through RowOffset.
    m_stageCount = std::ranges::max(level.Layout, {}, &LayoutBlock::Y).Y;
    for (const LayoutBlock& entry : level.Layout) {
        LevelBlock& block = InstantiateBlock(*GameData::LevelBlocks[entry.ID], false);
        Put(block, {entry.X, entry.Y});
        AddBlock(block);
    }
    // InstantiateBlock raised this for each block before AddBlock listed it, so without another
    // signal the panels would miss the last one.
    OnBlock.Raise();
    m_themeParent->DestroyChildren();
    level.Theme.front()->Prefab.Instantiate(*m_themeParent);
}

void LevelEditor::CleanUp() {
    // The held block is a child of m_blockParent as well. Dropping it first clears m_currentBlock
    // and tells the listeners that nothing is held.
    DropHeldBlock();
    m_blockParent->DestroyChildren();
    m_blocks.clear();
}

void LevelEditor::Play(int level) {
    Save();
    if (!HasLevel()) {
        return;
    }
    std::vector<LayoutBlock> layout;
    for (const Shared<BlockObject>& placed : m_blocks) {
        const LevelBlock& block = *placed->Block;
        // If 7 is asked for, a block whose highest level is 5 plays at 5; 0 or less becomes 1.
        layout.push_back(
            {block.Data().ID, std::max(1, std::min(level, block.Data().MaxLevel())), block.X(), block.Y()});
    }
    GameManager::Instance->PrepareEditor(*m_levelData, LevelGenerator::GenerateLayout(layout));
    Owner().SetActive(false);
    GameManager::Instance->StartIntro(true);
}

void LevelEditor::Save() {
    try {
        Instance->WriteEntry();
    } catch (const std::exception& error) {
        Log::Error("The layout was not saved: {}", error.what());
    }
}

void LevelEditor::WriteEntry() const {
    if (!HasLevel()) {
        throw std::runtime_error("no level is loaded");
    }
    const std::string& key = m_campaignData->IDText;
    if (!Files::IsPlainName(key)) {
        throw std::runtime_error(fmt::format("the campaign key \"{}\" is not a file name", key));
    }
    const std::string path = fmt::format("{0}/{1} {2}.txt", Folder, key, m_levelIndex);
    const std::optional<std::string> previous = Files::Read(path);
    // A file that exists but gives no text stops the save, since the write below replaces the
    // whole file and would lose the earlier entries.
    if (!previous && std::filesystem::exists(path)) {
        throw std::runtime_error(fmt::format("the earlier entries of {} cannot be read", path));
    }
    Files::Write(path, fmt::format("{}\nDefault: {}\nZero-levels: {}\n\n{}",
                                   Formatting::Format("{0}", Clock::UtcNow().ToLocalTime()), GetLayoutAsString(false),
                                   GetLayoutAsString(true), previous.value_or("")));
}

// Gives ID:level:X:Y for each block in the order of placing, joined by semicolons, such as
// 12:1:0:3;7:1:2:4. With zeroLevels the second number is 0 throughout.
std::string LevelEditor::GetLayoutAsString(bool zeroLevels) const {
    std::vector<std::string> entries;
    for (const Shared<BlockObject>& placed : m_blocks) {
        entries.push_back(fmt::format("{0}:{1}:{2}:{3}", TypeOf(placed), zeroLevels ? 0 : placed->Level,
                                      placed->Block->X(), placed->Block->Y()));
    }
    return fmt::format("{}", fmt::join(entries, ";"));
}

LevelBlock& LevelEditor::InstantiateBlock(const LevelBlockRow& data, bool destroyPrevious) {
    LevelBlock& block = data.FunctionalPrefab.Instantiate(*m_blockParent);
    block.Prepare(data);
    // It has no health to show.
    block.m_stateIndicator->Owner().SetActive(false);
    data.VisualPrefab.Instantiate(*block.BlockParent);
    // This destroys the held block and not a placed one, because Place clears m_currentBlock
    // before it asks for the next.
    if (destroyPrevious && m_currentBlock) {
        std::exchange(m_currentBlock, nullptr)->Destroy();
    }
    OnBlock.Raise();
    return block;
}

void LevelEditor::AddBlock(LevelBlock& block) {
    WorldText& label = m_textCoordinates.Instantiate(block.Owner());
    label.SetText(CoordinatesOf(block));
    label.Owner().SetActive(false);
    m_blocks.push_back(MakeShared<BlockObject>(BlockObject{.Block = block, .CoordinatesText = label}));
}

bool LevelEditor::ReplaceBlockType(int type, const LevelBlockRow& replaceWith) {
    const BlockList blocks = BlocksOfType(type);
    // Checked for all the blocks before the first is replaced, so that a refusal leaves the layout
    // whole.
    if (std::ranges::any_of(blocks,
                            [this](auto& placed) { return !OverlappingBlocks(*placed->Block, true).empty(); })) {
        Log::Error("Overlapping blocks, can't replace!");
        return false;
    }
    // They are all of one size, so only the first can be refused.
    for (const Shared<BlockObject>& placed : blocks) {
        if (!ReplaceBlock(placed, replaceWith)) {
            return false;
        }
    }
    OnReplaceType.Raise();
    return true;
}

bool LevelEditor::ReplaceBlock(Shared<BlockObject> blockToReplace, const LevelBlockRow& replaceWith) {
    const GridRect rect = blockToReplace->Block->Rect();
    if (rect.Width != replaceWith.Width || rect.Height != replaceWith.Height) {
        Log::Error("Unable to replace with a different sized block!");
        return false;
    }
    LevelBlock& block = InstantiateBlock(replaceWith, false);
    Put(block, {rect.X, rect.Y});
    // The replacement joins the end of the list and starts at Level 1 again, whatever level the
    // old block had.
    AddBlock(block);
    RemoveBlock(blockToReplace);
    return true;
}

LevelEditor::BlockList LevelEditor::OverlappingBlocks(const LevelBlock& block, bool ignoreSelf) const {
    BlockList found = m_blocks;
    std::erase_if(found, [&](const Shared<BlockObject>& placed) {
        return (ignoreSelf && placed->Block == &block) || !placed->Block->Rect().Overlaps(block.Rect());
    });
    return found;
}

void LevelEditor::CheckForCoordinateChanges() {
    if (m_blocks.empty()) {
        return;
    }
    const int top = std::ranges::min(m_blocks, {}, [](auto& placed) { return placed->Block->Y(); })->Block->Y();
    // If the top row is -2 and m_stageCount is 10, the count becomes 12 and every Y grows by 2.
    // RowOffset grows by 2 as well, so the difference between them stays the same. This has to
    // come before Updateblock, which puts the blocks by the new offset.
    m_stageCount -= top;
    for (const Shared<BlockObject>& placed : m_blocks) {
        Updateblock(*placed, -top);
    }
}

int LevelEditor::RowOffset() const {
    return m_stageCount + GameManager::Instance->ArenaHeight() - 2;
}

void LevelEditor::Put(LevelBlock& block, GridCell cell) const {
    block.SetPosition(cell.X, cell.Y, RowOffset());
}

void LevelEditor::Updateblock(BlockObject& block, int yOffset) const {
    Put(*block.Block, {block.Block->X(), block.Block->Y() + yOffset});
    block.CoordinatesText->SetText(CoordinatesOf(*block.Block));
}

// The entry is taken by value, because a reference into m_blocks could change while erase moves
// the entries.
void LevelEditor::RemoveBlock(Shared<BlockObject> block) {
    block->Block->Destroy();
    std::erase(m_blocks, block);
}
