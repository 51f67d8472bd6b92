/*
 * Shows the editor's state on panels and passes what is typed or clicked there on to LevelEditor.
 * The main view follows the editor's signals; from it open the list of placed types, where levels
 * are set and replacements begin, and the list of levels, which loads a layout. The panels keep no
 * layout of their own but share the editor's entries. The launcher brings up editor and view from
 * the debug menu.
 */
#include "game/battle/editor/level_editor_panels.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/tutorial/tutorial_manager.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/debug/debug_button.h"
#include "zarn/debug/debug_menu.h"

#include <charconv>

using Zarn::Localization;

namespace {

// Apart from space around it, the whole text has to be a number that fits an int: 12 is read,
// while an empty text, 12a or +5 gives nothing.
std::optional<int> ReadInteger(std::string_view typed) {
    const std::string_view text = Strings::Trim(typed);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string NamesOf(LevelBlockRow::BlockType type) {
    using enum LevelBlockRow::BlockType;
    constexpr std::pair<LevelBlockRow::BlockType, const char*> Kinds[] = {
        {Monster, "Monster"}, {Building, "Building"}, {Environment, "Environment"}, {Boss, "Boss"}};
    std::vector<const char*> names;
    for (const auto& [kind, name] : Kinds) {
        // The type is a set of bits, so a block of two kinds gets both names, such as "Monster,
        // Boss", and one of no listed kind gets an empty text.
        if (static_cast<int>(type) & static_cast<int>(kind)) {
            names.push_back(name);
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

size_t CountOf(const LevelBlockRow& data) {
    return LevelEditor::Instance->BlocksOfType(data.ID).size();
}

} // namespace

void LevelEditorView::OnEnable() {
    Observe(LevelEditor::OnBlock, &LevelEditorView::Refresh);
    Observe(LevelEditor::OnReplaceType, &LevelEditorView::Refresh);
    Observe(LevelEditor::OnBlockSelect, &LevelEditorView::LevelEditor_OnBlockSelect);
    // Shows the blocks that were placed before the view began to listen.
    Refresh();
}

void LevelEditorView::Refresh() {
    std::vector<std::string> lines;
    for (const auto& placed : LevelEditor::Instance->DistinctBlocks()) {
        const LevelBlockRow& data = placed->Block->Data();
        lines.push_back(fmt::format("{0} ({1}) x{2}", Localization::Get(data.Name), data.ID, CountOf(data)));
    }
    m_blocksInfo->SetActive(!lines.empty());
    m_blocksInfoText->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

void LevelEditorView::LevelEditor_OnBlockSelect(LevelBlock* block) {
    m_selectedBlockInfo->SetActive(block != nullptr);
    if (block) {
        const LevelBlockRow& data = block->Data();
        m_textSelectedBlockName->SetText(fmt::format("{0} ({1})", Localization::Get(data.Name), data.ID));
        m_textSelectedBlockType->SetText(NamesOf(data.Type));
    }
}

void LevelEditorView::OpenBlocksView() {
    Open<LevelEditorBlockView>();
}

void LevelEditorView::OpenLevelsView() {
    Open<LevelEditorLevelsView>();
}

void LevelEditorView::Play() {
    LevelEditor::Instance->Play(ReadInteger(m_playLevelInput->GetText()).value_or(1));
}

void LevelEditorBlockLabel::Prepare(Shared<LevelEditor::BlockObject> block) {
    m_block = std::move(block);
    const LevelBlockRow& data = m_block->Block->Data();
    m_textTitle->SetText(fmt::format("{0} (x{1})", Localization::Get(data.Name), CountOf(data)));
    m_textSize->SetText(fmt::format("{0}x{1}", data.Width, data.Height));
    // A block with a single entry in Stats has no level to choose.
    m_levelContent->SetActive(data.Stats.size() > 1);
    m_levelInput->SetTextWithoutNotify(std::to_string(m_block->Level));
    if (m_avatar) {
        // Compares addresses, not IDs: a card belongs to the block if it points to the same row.
        // Without a card the avatar is hidden.
        const auto card =
            std::ranges::find(GameData::LevelBlockItems, &data,
                              [](const Ptr<const LevelBlockItemRow> row) { return row->LevelBlock.Get(); });
        m_avatar->Owner().SetActive(card != GameData::LevelBlockItems.end());
        if (card != GameData::LevelBlockItems.end()) {
            m_avatar->Prepare(**card);
        }
    }
}

void LevelEditorBlockLabel::OnEndEditLevel(const std::string& str) {
    const LevelBlockRow& data = m_block->Block->Data();
    const std::optional<int> level = ReadInteger(str);
    // Text that is no number, or a level without stats, brings back the level that the entry still
    // has.
    if (!level || !data.StatsAt(level)) {
        m_levelInput->SetTextWithoutNotify(std::to_string(m_block->Level));
        Log::Error("Inserted level not supported by block!");
        return;
    }
    // Writes through the shared entries, so every placed block of this type gets the level, not
    // just the one that the label holds.
    for (const auto& placed : LevelEditor::Instance->BlocksOfType(data.ID)) {
        placed->Level = *level;
    }
}

void LevelEditorBlockLabel::Replace() {
    Zarn::View::Open<LevelEditorBlockEditView>(m_block->Block->Data().ID);
}

void LevelEditorBlockView::OnEnable() {
    // The labels hold entries of blocks that a replacement has destroyed, so they are built again.
    Observe(LevelEditorBlockEditView::OnReplace, &LevelEditorBlockView::Prepare);
    Prepare();
}

void LevelEditorBlockView::Prepare() {
    m_labelParent->DestroyChildren();
    for (const auto& placed : LevelEditor::Instance->DistinctBlocks()) {
        m_blockLabel.Instantiate(*m_labelParent).Prepare(placed);
    }
}

void LevelEditorBlockEditView::Prepare(int id) {
    m_replaceBlockTypeID = id;
    m_textTitle->SetTextID(GameData::LevelBlocks[id]->Name);
    m_idInput->SetTextWithoutNotify("");
    Choose(nullptr, "Insert ID...");
}

void LevelEditorBlockEditView::OnEndEdit(const std::string& id) {
    const std::optional<int> number = ReadInteger(id);
    Choose(number ? GameData::LevelBlocks.Find(*number) : nullptr, "Error: Doesn't exist");
}

// Keeps the choice, the button and the text in step; the given text shows only when there is no
// replacement.
void LevelEditorBlockEditView::Choose(Ptr<const LevelBlockRow> replacement, const std::string& textWithoutOne) {
    m_replaceWithBlock = replacement;
    m_replaceButton->SetInteractable(static_cast<bool>(replacement));
    m_textReplaceWith->SetTextID(replacement ? replacement->Name : textWithoutOne);
}

void LevelEditorBlockEditView::Replace() {
    if (m_replaceWithBlock && LevelEditor::Instance->ReplaceBlockType(m_replaceBlockTypeID, *m_replaceWithBlock)) {
        // The new type becomes the one to replace next, and the choice is cleared. After a refusal
        // both stay as they were.
        Prepare(m_replaceWithBlock->ID);
        OnReplace.Raise();
    }
}

void LevelEditorLevelsView::OnEnable() {
    m_buttonParent->DestroyChildren();
    for (const Ptr<const CampaignRow> campaign : GameData::Campaigns) {
        // Later tiers play the same steps again.
        int index = 0;
        // The index counts steps from 0 within the campaign, including those that give no button.
        // Levels of one step share it, and with it the file that LevelEditor saves to.
        for (const Ptr<const CampaignLevelRow> step : campaign->Tiers.front()->CampaignLevels) {
            for (const Ptr<const LevelRow> level : step->Levels) {
                AddLevel(campaign, index, level);
            }
            ++index;
        }
    }
}

void LevelEditorLevelsView::AddLevel(Ptr<const CampaignRow> campaign, int index, Ptr<const LevelRow> level) {
    if (level->Layout) {
        // The pointers are copied into the callback, which is used after the loops that supplied
        // them have ended.
        m_levelButton.Instantiate(*m_buttonParent).Prepare(level->IDText, [=, this] {
            LevelEditor::Instance->Prepare(*campaign, index, *level);
            Close();
        });
    }
}

void LevelEditorLauncher::OnStart() {
    Zarn::DebugMenu::AddButton(this, "Level editor", [this] {
        Zarn::DebugMenu::Instance->Hide();
        Open();
    });
}

void LevelEditorLauncher::Open() {
    GameManager& game = *GameManager::Instance;
    // LevelEditor::Play switches the editor off, so it can be opened again from the battle that it
    // started.
    if (m_editor->Owner().IsActive() || game.GameMode() == GameManager::Mode::Multiplayer) {
        return;
    }
    game.ReturnHome();
    // A tutorial lies above the views and would keep the editor out of reach. It comes back with the home screen.
    TutorialManager::Instance->EndTutorial();
    // Comes before the view, whose OnEnable already asks LevelEditor::Instance for the blocks.
    m_editor->Owner().SetActive(true);
    auto& view = Zarn::View::Open<LevelEditorView>();
    view.OnClose = Bind(this, [this] { m_editor->Owner().SetActive(false); });
    // A level loaded earlier stays the current one, so the list of levels opens by itself only
    // when there is none.
    if (!m_editor->HasLevel()) {
        view.OpenLevelsView();
    }
}
