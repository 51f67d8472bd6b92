/*
 * Builds the level editor: its world objects in BuildLevelEditor, and its four views in
 * AddLevelEditorViews. The launcher is active and holds the hidden editor, which owns the roots
 * for theme and blocks and a camera of its own. The main view lays its commands below an open
 * field through which the blocks are seen, and the other views are dialogs for picking a block,
 * picking a fixed layout and replacing a block. The builders only lay out the controls and store
 * them in the views' fields, and clicks and finished edits go back to the views' methods.
 */
#include "content/battle/editor_templates.h"

#include "content/battle/world_kit.h"
#include "content/home/top_bar.h"
#include "content/startup/developer_templates.h"
#include "engine/render/world/camera.h"
#include "game/battle/arena/battle_layers.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/editor/level_editor_panels.h"
#include "game/battle/fx/idle_animations.h"
#include "game/battle/level.h"
#include "game/battle/ui/level_block_introductions.h"
#include "zarn/ui/view_manager.h"

namespace {

// Shared by the text buttons and the number fields, so that they line up in a row.
constexpr float ControlHeight = 112;
// Of a list's normalised position.
constexpr float PageStep = 0.25f;
constexpr Kit::TextOptions Note{.size = Metrics::SmallText, .align = TextAlign::Left, .wrap = true};
constexpr Kit::TextOptions Entry{.color = Palette::Ink, .align = TextAlign::Left};
// Shown as it stands in the command panel. It is plain text, so it has to be kept in step with the
// keys that the editor handles.
constexpr const char* Keys = "Up, Down: choose a block.  Click: place it.  Esc: drop it.\n"
                             "P: pick.  Delete: remove.  Wheel or right drag: scroll.";

void BuildCoordinates(Object& root) {
    root.Add<WorldText>().m_sortingOrder = BattleOrder::Numbers;
}

const Template<WorldText> CoordinatesTemplate("Coordinates", BuildCoordinates);

// The text serves both as the object's name and as the caption.
Button& Command(Object& parent, const std::string& text, Color color = Palette::Violet) {
    return Kit::TextButton(parent, text, text, color, ControlHeight);
}

InputField& NumberField(Object& parent, std::string name) {
    InputField& field = Kit::TextField(parent, std::move(name));
    Kit::Size(field, 170, ControlHeight);
    // Nine digits always fit a 32-bit integer, whose maximum is 2,147,483,647. A tenth digit could
    // overflow it.
    field.m_characterLimit = 9;
    return field;
}

// A dark note in a corner of the field. The pointer reaches the blocks through it.
Object& Corner(Object& field, std::string name, Vec2 corner) {
    Object& note = Kit::Column(field, std::move(name), {.spacing = 4, .padding = 20});
    note.Add<Image>(Shapes::Rounded(20), Palette::Ink.WithAlpha(0.8f)).SetRaycastTarget(false);
    // Starts hidden. The view gets the object, and shows it when there is something to say.
    return Kit::Hide(Kit::PlaceFitted(note, corner, {}, 440));
}

void BuildOverview(Object& root) {
    auto& view = Kit::FullScreen<LevelEditorView>(root);
    view.m_bgInput = false;
    Kit::HideTopBar(view);
    Object& column = Kit::Column(Kit::SafeArea(root), "Column", {.spacing = Metrics::Spacing, .padding = 24});
    // An empty group that takes whatever height the command panel leaves. The two notes are placed
    // in its corners, so they never lie under the panel.
    Object& field = Kit::FlexHeight(Kit::Group(column, "Field"));

    Object& overview = Corner(field, "Overview", Kit::At::TopLeft);
    view.m_blocksInfo = overview;
    view.m_blocksInfoText = Kit::Value(overview, "Text", Note);
    Object& selected = Corner(field, "Selected", Kit::At::TopRight);
    view.m_selectedBlockInfo = selected;
    view.m_textSelectedBlockName = Kit::Value(selected, "Name");
    view.m_textSelectedBlockType = Kit::Value(selected, "Type", {.size = Metrics::SmallText, .color = Palette::Muted});

    Object& panel = Kit::Panel(column, "Commands", Palette::Surface, {.spacing = 16, .padding = 24});
    Kit::Value(panel, "Keys", {.size = 30, .color = Palette::Muted, .wrap = true}, Keys);
    Object& edit = Kit::Row(panel, "Edit", {.spacing = 16});
    // No close button, since the back key drops the block in hand.
    Kit::OnClick(Kit::IconButton(edit, "Leave", "ui/back"), view, &LevelEditorView::Close);
    Kit::FlexWidth(Kit::OnClick(Command(edit, "Levels"), view, &LevelEditorView::OpenLevelsView));
    Kit::FlexWidth(Kit::OnClick(Command(edit, "Blocks"), view, &LevelEditorView::OpenBlocksView));
    // Save is called without an editor instance, hence a lambda here and not a method of the view.
    Kit::FlexWidth(Kit::OnClick(Command(edit, "Save", Palette::Blue), view, [] { LevelEditor::Save(); }));
    Object& play = Kit::Row(panel, "Test", {.spacing = 16});
    Kit::Value(play, "Caption", {}, "Level of all blocks");
    view.m_playLevelInput = NumberField(play, "Play Level");
    // Sets the starting value without raising the field's change event, as nobody has typed
    // anything yet.
    view.m_playLevelInput->SetTextWithoutNotify("1");
    Kit::FlexWidth(Kit::OnClick(Command(play, "Play", Palette::Green), view, &LevelEditorView::Play));
}

// Builds one row of the block list: picture, title and size, level, and a button to replace the
// block.
void BuildBlockLabel(Object& root) {
    auto& label = root.Add<LevelEditorBlockLabel>();
    root.Add<RowLayout>(LineOptions{.spacing = 16, .padding = 16});
    Kit::Backed(root, Shapes::Rounded(), Palette::Shade);
    Image& avatar = Kit::Icon(root, "Avatar", "", 96);
    label.m_avatar = avatar.Owner().Add<LevelBlockAvatar>();
    label.m_avatar->m_icon = avatar;
    Object& texts = Kit::FlexWidth(Kit::Column(root, "Texts", {.align = Align::Center}));
    label.m_textTitle = Kit::Value(texts, "Title", Entry);
    label.m_textSize =
        Kit::Value(texts, "Size", {.size = Metrics::SmallText, .color = Palette::Violet, .align = TextAlign::Left});

    Object& level = Kit::Row(root, "Level", {.spacing = 12});
    // The caption and the input share this parent, so the label can show or hide the level as a
    // whole.
    label.m_levelContent = level;
    Kit::Value(level, "Caption", {.size = Metrics::SmallText, .color = Palette::Violet}, "Level");
    label.m_levelInput = NumberField(level, "Level Input");
    // Reacts when editing ends and not at each key, so a half-typed number is not taken for a
    // level.
    label.m_levelInput->OnEndEdit.Subscribe(&label, &LevelEditorBlockLabel::OnEndEditLevel);
    Kit::OnClick(Command(root, "Replace", Palette::Blue), label, &LevelEditorBlockLabel::Replace);
}

const Template<LevelEditorBlockLabel> BlockLabelTemplate("Block Label", BuildBlockLabel);

// Returns the parent of the rows.
Object& ListDialog(Zarn::View& view, std::string title) {
    Object& panel = Kit::DialogPanel(view, 980);
    Kit::Ribbon(panel, "Title", std::move(title));
    ScrollView& list = Kit::List(panel, "List", {.spacing = 12});
    // The height is fixed, so a longer list scrolls inside the dialog and does not stretch it.
    Kit::Size(list, -1, 900);
    // A long list is quicker to cross a page at a time.
    auto& shortcuts = panel.Add<Shortcuts>();
    Object& paging = Kit::Row(panel, "Paging", {.spacing = 16, .align = Align::Center});
    // The lambda refers to a component of the panel that contains this button, so the reference
    // holds for as long as the button does. Up is positive, and with a step of 0.25, four presses
    // cross the whole list.
    Kit::OnClick(Kit::IconButton(paging, "Page Up", "ui/up"), shortcuts, [&shortcuts] { shortcuts.Scroll(PageStep); });
    Kit::OnClick(Kit::IconButton(paging, "Page Down", "ui/down"), shortcuts,
                 [&shortcuts] { shortcuts.Scroll(-PageStep); });
    Kit::CloseButton(panel);
    return list.Content().Owner();
}

void BuildBlocks(Object& root) {
    auto& view = Kit::Dialog<LevelEditorBlockView>(root);
    view.m_labelParent = ListDialog(view, "Blocks");
    view.m_blockLabel = BlockLabelTemplate;
}

void BuildLevels(Object& root) {
    auto& view = Kit::Dialog<LevelEditorLevelsView>(root);
    view.m_buttonParent = ListDialog(view, "Fixed layouts");
    view.m_levelButton = DebugButtonTemplate;
}

// The title and the replacement's name are left blank here and stored in the view, which knows the
// block in question. The ID is looked at when editing ends, and the replacement itself waits for
// the button.
void BuildReplace(Object& root) {
    auto& view = Kit::Dialog<LevelEditorBlockEditView>(root);
    Object& panel = Kit::DialogPanel(view, 840);
    view.m_textTitle = Kit::Ribbon(panel, "Title");
    Kit::Heading(panel, "Caption", "Replace with the block of this ID");
    Object& choice = Kit::Well(panel, "Choice");
    view.m_idInput = NumberField(choice, "Block ID");
    view.m_idInput->OnEndEdit.Subscribe(&view, &LevelEditorBlockEditView::OnEndEdit);
    view.m_textReplaceWith = Kit::Label(choice, "Replacement", {}, Entry);
    Kit::FlexWidth(*view.m_textReplaceWith);
    view.m_replaceButton =
        Kit::OnClick(Command(panel, "Replace all", Palette::Green), view, &LevelEditorBlockEditView::Replace);
    Kit::CloseButton(panel);
}

const Template<LevelEditorView> OverviewTemplate("Level Editor View", BuildOverview);
const Template<LevelEditorBlockView> BlocksTemplate("Level Editor Blocks", BuildBlocks);
const Template<LevelEditorLevelsView> LevelsTemplate("Level Editor Levels", BuildLevels);
const Template<LevelEditorBlockEditView> ReplaceTemplate("Level Editor Replace", BuildReplace);

} // namespace

void BuildLevelEditor(Object& roots) {
    auto& launcher = roots.AddChild("Level Editor").Add<LevelEditorLauncher>();
    // Hidden as a child of the launcher, which stays active and can therefore switch the editor
    // on.
    auto& editor = Kit::Hide(World::Group(launcher, "Editor")).Add<LevelEditor>();
    launcher.m_editor = editor;
    editor.m_themeParent = World::Group(editor, "Theme");
    // The origin is the left edge of the level, as in the battle scene, so columns count from the
    // same side in both.
    editor.m_blockParent = World::Group(editor, "Blocks", {-Level::Width / 2.0f, 0});
    editor.m_textCoordinates = CoordinatesTemplate;
    // The ground keeps pace with the mouse in a window of the default size.
    editor.m_panSpeed = 0.057f;

    Object& rig = World::Group(editor, "Editor Camera", {0, 9});
    // The editor scrolls by moving this object. The fitter and the camera both sit on it, so they
    // move with it.
    editor.m_cameraTransform = rig;
    auto& fitter = rig.Add<OrthographicCameraFitter>();
    fitter.m_area = {7.7f, 13.7f};
    fitter.m_camera = rig.Add<CameraRig>();
    fitter.m_camera->m_blendTime = 0;
}

// Registers the views that can be opened. The row and coordinate templates are not among them,
// since they are handed to their users directly as fields.
void AddLevelEditorViews(Zarn::ViewManager& layer) {
    layer.Register(OverviewTemplate);
    layer.Register(BlocksTemplate);
    layer.Register(LevelsTemplate);
    layer.Register(ReplaceTemplate);
}
