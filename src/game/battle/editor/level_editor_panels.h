#pragma once

#include "game/battle/editor/level_editor.h"
#include "zarn/ui/view.h"

class Button;
class InputField;
class LevelBlockAvatar;
class Text;

namespace Zarn {
class DebugButton;
class TextLocalizer;
} // namespace Zarn

// Lies over the level editor's field: the block in hand, the count of each type, and the commands.
class LevelEditorView : public Zarn::View {
public:
    Ref<Text> m_textSelectedBlockName;
    Ref<Text> m_textSelectedBlockType;
    Ref<Object> m_selectedBlockInfo;
    Ref<Text> m_blocksInfoText;
    Ref<Object> m_blocksInfo;
    Ref<InputField> m_playLevelInput;

    void Refresh();
    void OpenBlocksView();
    void OpenLevelsView();
    void Play();

protected:
    void OnEnable() override;

private:
    void LevelEditor_OnBlockSelect(LevelBlock* block);
};

// One type of placed block, with its size and its level.
class LevelEditorBlockLabel : public Component {
public:
    Ref<Text> m_textTitle;
    Ref<Text> m_textSize;
    Ref<Object> m_levelContent;
    Ref<InputField> m_levelInput;
    // Optional: the picture of the block's card, hidden for a block that no card places.
    Ref<LevelBlockAvatar> m_avatar;

    void Prepare(Shared<LevelEditor::BlockObject> block);
    void OnEndEditLevel(const std::string& str);
    void Replace();

private:
    Shared<LevelEditor::BlockObject> m_block;
};

// Lists the types of the placed blocks.
class LevelEditorBlockView : public Zarn::View {
public:
    Template<LevelEditorBlockLabel> m_blockLabel;
    Ref<Object> m_labelParent;

    void Prepare();

protected:
    void OnEnable() override;
};

// Replaces every block of one type with another type, which is given by its ID.
class LevelEditorBlockEditView : public Zarn::View {
public:
    static inline Signal<> OnReplace;

    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textReplaceWith;
    Ref<Button> m_replaceButton;
    Ref<InputField> m_idInput;

    void Prepare(int id);
    void OnEndEdit(const std::string& id);
    void Replace();

private:
    void Choose(Ptr<const LevelBlockRow> replacement, const std::string& textWithoutOne);

    int m_replaceBlockTypeID = 0;
    Ptr<const LevelBlockRow> m_replaceWithBlock;
};

// Offers the campaign levels that have a fixed layout, and loads the chosen one.
class LevelEditorLevelsView : public Zarn::View {
public:
    Template<Zarn::DebugButton> m_levelButton;
    Ref<Object> m_buttonParent;

protected:
    void OnEnable() override;

private:
    void AddLevel(Ptr<const CampaignRow> campaign, int index, Ptr<const LevelRow> level);
};

// Puts the level editor on the developer menu. The editor keeps its blocks between visits.
class LevelEditorLauncher : public Component {
public:
    // Inactive while the editor is not in use.
    Ref<LevelEditor> m_editor;

    // Leaves any battle but a ranked one.
    void Open();

protected:
    void OnStart() override;
};
