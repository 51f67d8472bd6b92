/*
 * Drives the level editor as a user would, with keys, pointer and wheel as well as through its
 * panels, and checks the layout it holds, the file it writes and the errors it logs. Load puts a
 * layout into the editor, and Layout reads it back as text, with ID, level, column and row for
 * each block. PointAt and Click work on cells of the field as the camera shows it, so a layout
 * must be loaded and the view settled before them.
 */
#include "engine/input/input.h"
#include "engine/render/world/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/editor/level_editor_panels.h"
#include "game/tutorial/tutorial_manager.h"
#include "zarn/data/text_localizer.h"

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

// The editor as the developer menu opens it, in a working directory of its own.
class EditorTest : public ArenaTest {
protected:
    using Type = HostEvent::Type;

    // Shipped blocks. The troll is two cells each way, and the rock has one level.
    static constexpr int Slime = 1, Imp = 2, Frog = 7, Troll = 9, Rock = 17;

    // The editor writes to a relative path, so its files end up in the test's own folder. The
    // former directory was stored when the members were initialised, before this body runs, and is
    // restored at the end.
    EditorTest() { std::filesystem::current_path(m_dataFolder.Path()); }
    ~EditorTest() override { std::filesystem::current_path(m_workingDirectory); }

    void SetUp() override {
        ArenaTest::SetUp();
        TutorialManager::Instance->CompleteAllTutorials();
        Find<LevelEditorLauncher>().Open();
        Find<LevelEditorLevelsView>().Close();
        m_level = *CampaignRow::Trainer->Tiers[0]->CampaignLevels[0]->Levels[0];
    }

    template <class T>
    static T& Find() {
        return *Ptr(Scenes::Find<T>(Inactive::Include));
    }
    static LevelEditor& Editor() { return *LevelEditor::Instance; }
    static std::string Layout() { return Editor().GetLayoutAsString(false); }
    static std::string Overview() { return Find<LevelEditorView>().m_blocksInfoText->GetText(); }

    // The number 2 becomes part of the file name, as in "TEST 2.txt". The second that passes lets
    // the view settle before cells are turned into screen positions.
    void Load(std::vector<LayoutBlock> layout) {
        m_level.Layout = std::move(layout);
        Editor().Prepare(m_campaign, 2, m_level);
        StepSeconds(1);
    }

    // A step after each event keeps them in separate frames, so a key is seen as pressed before it
    // is released.
    static void Do(HostEvent event) {
        Input::Feed(std::move(event));
        Step();
    }
    static void Hit(Key key) {
        Do({.type = Type::KeyDown, .key = key});
        Do({.type = Type::KeyUp, .key = key});
    }
    static void MoveTo(Vec2 at) { Do({.type = Type::PointerMove, .x = at.x, .y = at.y}); }
    // Finds the cell's screen position from the first block, so there must be one. The terms with
    // its size lead from the middle of the block to the middle of its top left cell: from a troll
    // at 0, 0 the cell 1, 1 lies half a unit right and half a unit down. World height grows
    // upwards and rows grow downwards, hence the swapped signs.
    static void PointAt(int x, int y) {
        const LevelBlock& known = *Editor().Blocks().front()->Block;
        const Vec3 offset(x - known.X() + (1 - known.Data().Width) / 2.0f,
                          known.Y() - y - (1 - known.Data().Height) / 2.0f, 0);
        MoveTo(Camera::Main()->WorldToScreen(known.Owner().Position() + offset));
    }
    // Clicks wherever the pointer was last moved, so PointAt or MoveTo has to come first.
    static void Click() {
        const Vec2 at = Input::PointerPosition();
        Do({.type = Type::PointerDown, .x = at.x, .y = at.y});
        Do({.type = Type::PointerUp, .x = at.x, .y = at.y});
    }
    static void Enter(InputField& field, const std::string& text) {
        field.Activate();
        field.SetText(text);
        field.Deactivate();
    }
    static std::vector<LevelEditorBlockLabel*> Labels() {
        Step();
        return Find<LevelEditorBlockView>().m_labelParent->FindAllInChildren<LevelEditorBlockLabel>();
    }

    const std::filesystem::path m_workingDirectory = std::filesystem::current_path();
    CampaignRow m_campaign{.IDText = "TEST"};
    LevelRow m_level;
};

TEST_F(EditorTest, APlacedBlockRemovesThoseItCoversAndAnotherStaysInHand) {
    Load({{Troll, 5, 0, 0}, {Slime, 5, 3, 1}, {Slime, 5, 4, 2}, {Imp, 5, 5, 1}});
    EXPECT_EQ(Overview(), "Troll (9) x1\nSlime (1) x2\nImp (2) x1");

    // The lower right cell of the troll; picking works from each cell that a block covers, not
    // just from its origin.
    PointAt(1, 1);
    Hit(Key::P);
    EXPECT_EQ(Find<LevelEditorView>().m_textSelectedBlockName->GetText(), "Troll (9)");
    EXPECT_EQ(Find<LevelEditorView>().m_textSelectedBlockType->GetText(), "Monster");
    // Placed here, the troll covers columns 3 and 4 in rows 1 and 2, and with them both slimes.
    // The imp in column 5 stays. The blocks were loaded at level 5 but are listed at level 1.
    PointAt(3, 1);
    Click();
    EXPECT_EQ(Layout(), "9:1:0:0;2:1:5:1;9:1:3:1");
    EXPECT_EQ(Overview(), "Troll (9) x2\nImp (2) x1");

    // On the command panel, between its buttons.
    MoveTo(Screen::Size * Vec2(0.5f, 0.02f));
    Click();
    // The troll is still in hand although the click on the panel placed nothing. After Escape the
    // hand is empty, so the last click adds nothing either.
    PointAt(5, 3);
    Click();
    Hit(Key::Escape);
    PointAt(0, 4);
    Click();
    EXPECT_EQ(Layout(), "9:1:0:0;2:1:5:1;9:1:3:1;9:1:5:3");
    EXPECT_FALSE(Find<LevelEditorView>().m_selectedBlockInfo->IsActive());
    // One child for each of the four blocks in the layout, so neither the covered slimes nor the
    // block in hand remain as objects.
    EXPECT_EQ(Editor().m_blockParent->ChildCount(), 4);
}

TEST_F(EditorTest, TheTopRowIsAlwaysZeroAndNothingMovesOnTheScreen) {
    Load({{Imp, 1, 3, 2}, {Slime, 1, 0, 0}});
    const Object& imp = Editor().Blocks().front()->Block->Owner();
    const Vec3 place = imp.Position();

    PointAt(0, 0);
    Hit(Key::P);
    Hit(Key::Delete);
    // With the slime gone the imp is the topmost block, so its row 2 is written as 0.
    EXPECT_EQ(Layout(), "2:1:3:0");
    EXPECT_EQ(Editor().m_blockParent->ChildCount(), 1);

    Hit(Key::Up);
    // Three rows above the topmost block. The new imp takes row 0 and the old one is renumbered to
    // 3, while its place in the world stays the same.
    PointAt(6, -3);
    Click();
    EXPECT_EQ(Layout(), "2:1:3:3;2:1:6:0");
    EXPECT_EQ(imp.Position(), place);
}

TEST_F(EditorTest, TheWheelPansOrWithControlTurnsTheCatalogWhichWraps) {
    Load({{Slime, 1, 0, 0}});
    PointAt(3, 0);
    std::vector<int> held;
    LevelEditor::OnBlockSelect.Subscribe(&m_listener, [&](LevelBlock* block) { held.push_back(block->Data().ID); });
    const auto height = [] {
        StepSeconds(1);
        return Camera::Main()->Owner().Position().y;
    };
    const float start = height();

    // With Control held, one notch back from the first block leads to the last, and one forward
    // returns to the first. The wheel turn after the release selects nothing and raises the camera
    // by 2.
    Do({.type = Type::KeyDown, .key = Key::Control});
    Do({.type = Type::Wheel, .y = -1});
    Do({.type = Type::Wheel, .y = 1});
    Do({.type = Type::KeyUp, .key = Key::Control});
    Do({.type = Type::Wheel, .y = 2});
    EXPECT_THAT(held, ElementsAre(GameData::LevelBlocks.Rows().back()->ID, GameData::LevelBlocks.Rows().front()->ID));
    EXPECT_NEAR(height(), start + 2, 0.01f);

    Do({.type = Type::PointerDown, .x = 100, .y = 400, .button = PointerButton::Right});
    MoveTo({100, 600});
    EXPECT_NEAR(height(), start + 2 - 50 * Editor().m_panSpeed, 0.01f);
}

TEST_F(EditorTest, TheFileGetsEachSaveAtItsTopWithTheLevelsFromThePanel) {
    Load({{Slime, 4, 0, 0}, {Imp, 4, 3, 0}, {Slime, 4, 6, 2}, {Rock, 1, 1, 1}});
    LevelEditor::Save();
    Find<LevelEditorView>().OpenBlocksView();
    const std::vector<LevelEditorBlockLabel*> labels = Labels();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->m_textTitle->GetText(), "Slime (x2)");
    // A rock has a single level, so there is nothing to enter for it.
    EXPECT_FALSE(labels[2]->m_levelContent->IsActive());

    Enter(*labels[0]->m_levelInput, "2");
    // A level that slimes lack, a number with a letter after it, and no text. Each is refused, and
    // the field returns to the last accepted value.
    for (const char* refused : {"99", "3x", ""}) {
        Enter(*labels[0]->m_levelInput, refused);
        EXPECT_EQ(labels[0]->m_levelInput->GetText(), "2");
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Inserted level not supported by block!"));
    }
    LevelEditor::Save();

    const std::string zeros = "Zero-levels: 1:0:0:0;2:0:3:0;1:0:6:2;17:0:1:1\n\n";
    const std::string date = "[^\n]*[0-9]:[0-9][0-9]:[^\n]+\n";
    // The whole file must match. The second save, with the slimes at level 2, stands above the
    // first, in which they still have level 1. The line with zero levels is the same in both.
    EXPECT_THAT(Files::Read("LevelEditor/TEST 2.txt").value_or(""),
                MatchesRegex(date + "Default: 1:2:0:0;2:1:3:0;1:2:6:2;17:1:1:1\n" + zeros + date +
                             "Default: 1:1:0:0;2:1:3:0;1:1:6:2;17:1:1:1\n" + zeros));
}

TEST_F(EditorTest, WhatCannotBeLoadedOrSavedIsLogged) {
    LevelEditor::Save();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("no level is loaded")));

    Load({{Slime, 1, 0, 0}});
    // A level without a layout is refused, and the one loaded before stays in the editor.
    Editor().Prepare(m_campaign, 0, LevelRow{.IDText = "GENERATED"});
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("GENERATED")));
    EXPECT_EQ(Layout(), "1:1:0:0");

    for (const char* key : {"../OUT", "A/B", "A\\B"}) {
        // The editor sees the new key without another Prepare, so it refers to this campaign row
        // and does not keep a copy.
        m_campaign.IDText = key;
        LevelEditor::Save();
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("not a file name")));
    }
    EXPECT_FALSE(std::filesystem::exists("LevelEditor"));
}

TEST_F(EditorTest, OnlyAReplacementThatSucceedsRetargetsTheDialog) {
    Load({{Slime, 1, 0, 0}, {Troll, 1, 2, 0}, {Frog, 1, 3, 1}, {Slime, 1, 6, 2}});
    Find<LevelEditorView>().OpenBlocksView();
    Labels()[0]->Replace();
    StepSeconds(1);
    auto& dialog = Find<LevelEditorBlockEditView>();
    const auto replaceWith = [&](int id) {
        Enter(*dialog.m_idInput, std::to_string(id));
        dialog.Replace();
    };

    EXPECT_FALSE(dialog.m_replaceButton->IsInteractable());
    // No ID has been entered yet, so this must do nothing. Neither this call nor the unknown ID
    // logs an error, as the check after the troll finds just one.
    dialog.Replace();
    replaceWith(9999);
    EXPECT_EQ(dialog.m_textReplaceWith->TextID(), "Error: Doesn't exist");
    replaceWith(Troll);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Unable to replace with a different sized block!"));
    EXPECT_EQ(dialog.m_textTitle->TextID(), "BLOCK_SLIME");

    replaceWith(Imp);
    // Both slimes change together and move to the end of the layout. From now on the dialog works
    // on imps.
    EXPECT_EQ(Layout(), "9:1:2:0;7:1:3:1;2:1:0:0;2:1:6:2");
    EXPECT_EQ(Labels().back()->m_textTitle->GetText(), "Imp (x2)");
    EXPECT_EQ(Overview(), "Troll (9) x1\nHopper (7) x1\nImp (2) x2");

    // The first frog lies under the troll.
    replaceWith(Frog);
    // The dialog now stands for frogs, which include the one that was loaded under the troll. It
    // cannot be placed anew there, so the whole replacement is refused and the other two frogs
    // stay as well.
    replaceWith(Slime);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Overlapping blocks, can't replace!"));
    EXPECT_EQ(Layout(), "9:1:2:0;7:1:3:1;7:1:0:0;7:1:6:2");
}

TEST_F(EditorTest, PlayingSavesAndCapsEachBlocksLevelAndTheEditorKeepsItsWork) {
    Load({{Slime, 1, 0, 0}, {Rock, 1, 3, 1}});
    Editor().Play(5);
    // Play has written the file itself; the test does not call Save.
    EXPECT_TRUE(Files::Read("LevelEditor/TEST 2.txt"));
    EXPECT_FALSE(Editor().Owner().IsActive());
    EXPECT_EQ(Game().GameMode(), GameManager::Mode::Editor);
    using State = Protocol::BattleState::BlockState;
    // The slime is played at the requested level 5, the rock at the only level it has.
    EXPECT_THAT(Game().GetState().Blocks, ElementsAre(Field(&State::Level, 5), Field(&State::Level, 1)));

    StepSeconds(1);
    Find<LevelEditorLauncher>().Open();
    StepSeconds(1);
    EXPECT_EQ(Game().GameMode(), GameManager::Mode::None);
    EXPECT_TRUE(Find<LevelEditorView>().IsTopmost());
    EXPECT_TRUE(Editor().Owner().IsActive());
    // The level chosen for playing was not carried over into the editor's own layout.
    EXPECT_EQ(Layout(), "1:1:0:0;17:1:3:1");

    Find<LevelEditorView>().Close();
    StepSeconds(1);
    EXPECT_FALSE(Editor().Owner().IsActive());
}

} // namespace
