/*
 * Runs the tutorial manager against tutorial rows built by the tests and added to the loaded
 * tutorial table. SetUp marks the game's own tutorials as completed before a test adds its rows,
 * so that what starts afterwards is the test's own. Tests then fire triggers and check which
 * tutorial runs, what is recorded as completed and which highlights are left behind. A row's steps
 * live in the fixture and are referred to by address, so they must stay in place while the table
 * points at them.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/data/game_data.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/tutorials.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_widgets.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "support/client_test.h"
#include "zarn/ui/close_buttons.h"

#include <deque>

namespace {

using Trigger = TutorialManager::Trigger;

// The home scene's tutorial runner, with tutorials of the test's own.
class TutorialTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        Step(30);
        Manager().CompleteAllTutorials();
        Manager().AddConditionFunc("Always", [] { return true; });
        Manager().AddConditionFunc("Never", [] { return false; });
    }

    // The game data is exposed as const; the cast lets a test append rows to the same table the
    // manager reads.
    static Zarn::Table<TutorialRow>& Table() { return const_cast<Zarn::Table<TutorialRow>&>(GameData::Tutorials); }
    static TutorialManager& Manager() { return *TutorialManager::Instance; }

    // Moves the steps into m_steps, collects their addresses for the row, then puts the row's
    // address in the table. The returned reference is to that same row, so a test can still change
    // it after adding it. IDs follow the order of adding: the first row gets 100, the second 101.
    TutorialRow& Add(std::vector<TutorialStepRow> steps) {
        std::vector<Ptr<const TutorialStepRow>> refs;
        for (TutorialStepRow& step : steps) {
            refs.emplace_back(&m_steps.emplace_back(std::move(step)));
        }
        TutorialRow& row = m_rows.emplace_back(TutorialRow{.ID = 100 + static_cast<int>(m_rows.size()), .Steps = refs});
        Table().emplace_back(&row);
        return row;
    }

    static bool IsCompleted(const TutorialRow& row) { return Tutorials::Instance->IsCompleted(row.ID); }

    // Deques, because adding at the end leaves references to earlier elements valid. A vector
    // could move its elements when it grows and leave the table with dangling addresses.
    std::deque<TutorialStepRow> m_steps;
    std::deque<TutorialRow> m_rows;
};

TEST_F(TutorialTest, TheTriggerThatEndsOneTutorialMayStartTheNext) {
    // This row comes first in line for OnSwapped but must not start, since one of its two
    // conditions fails.
    Add({{.EnterTrigger = {Trigger::OnSwapped}, .EnterCondition = {"Always", "Never"}}});
    const TutorialRow& first = Add({{.EnterTrigger = {Trigger::OnSwapped}, .ExitTrigger = Trigger::OnEquip},
                                    {.SkipCondition = "Always", .ExitTrigger = Trigger::OnAim},
                                    {.CompleteOnExit = true, .ExitTrigger = Trigger::OnChestReady}});
    TutorialRow& second = Add({{.EnterTrigger = {Trigger::OnChestReady}, .ExitTrigger = Trigger::OnEquip}});
    // Until the first tutorial is completed, this keeps the second from answering the OnChestReady
    // fired below.
    second.Prerequisites = {&first};

    TutorialManager::OnTrigger(Trigger::OnSwapped, false);
    TutorialManager::OnTrigger(Trigger::OnChestReady, true);
    EXPECT_FALSE(TutorialManager::InTutorial());

    TutorialManager::OnTrigger(Trigger::OnSwapped, true);
    EXPECT_FALSE(NotificationBadges::Instance->BadgesEnabled());
    EXPECT_FALSE(Zarn::EscapeButton::KeyInputEnabled);
    TutorialManager::OnTrigger(Trigger::OnEquip, false);
    // OnEquip ended the first step, and the second was skipped without waiting for OnAim, so the
    // third is now waiting for OnChestReady. Its exit completes the first tutorial, which fulfils
    // the prerequisite in time for the same trigger to start the second.
    TutorialManager::OnTrigger(Trigger::OnChestReady, true);
    EXPECT_TRUE(IsCompleted(first));
    EXPECT_TRUE(TutorialManager::InTutorial());

    TutorialManager::OnTrigger(Trigger::OnEquip, false);
    EXPECT_FALSE(TutorialManager::InTutorial());
    // The second tutorial's step lacks CompleteOnExit, so it ends without being recorded, yet
    // badges and the escape key must still come back.
    EXPECT_FALSE(IsCompleted(second));
    EXPECT_TRUE(NotificationBadges::Instance->BadgesEnabled());
    EXPECT_TRUE(Zarn::EscapeButton::KeyInputEnabled);
}

// Both rows start on the trigger that marks a tutorial's end, and their only step is skipped.
// Skipping records no completion despite CompleteOnExit, so completion can't be what stops them
// from starting each other forever. Two starts means one for each row.
TEST_F(TutorialTest, TutorialsThatEndAtOnceDoNotRestartEachOther) {
    const TutorialStepRow skipped{
        .CompleteOnExit = true, .SkipCondition = "Always", .EnterTrigger = {Trigger::OnTutorialEnd}};
    const TutorialRow& first = Add({skipped});
    Add({skipped});
    int starts = 0;
    TutorialManager::OnStartTutorial.Subscribe(&m_listener, [&] { ++starts; });

    TutorialManager::OnTrigger(Trigger::OnTutorialEnd, true);

    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_FALSE(IsCompleted(first));
}

TEST_F(TutorialTest, ADestroyedHighlightIsLookedForAgain) {
    Object& list = Scenes::FindObject("Canvas")->AddChild("List");
    Object& doomed = list.AddChild("A");
    Object& kept = list.AddChild("B");
    Add({{.EnterTrigger = {Trigger::OnSwapped},
          .HighlightFunc = "FindPath",
          .HighlightInput = true,
          .HighlightParam = {"Canvas/List/A", "Canvas/List/B"},
          .Pointer = "Tap",
          .PointerDelay = 1}});
    TutorialManager::OnTrigger(Trigger::OnSwapped, true);

    // Only the first of two highlighted objects goes. Its namesake must be picked up on the next
    // step, while the survivor must not be given a second Canvas.
    doomed.DestroyNow();
    Object& fresh = list.AddChild("A");
    Step();
    EXPECT_TRUE(fresh.Find<Raycaster>());
    EXPECT_EQ(kept.FindAll<Canvas>().size(), 1u);

    Manager().EndTutorial();
    // Time for a pointer still held back by PointerDelay to turn up, which it must not do once the
    // tutorial has ended.
    StepSeconds(2);
    EXPECT_FALSE(kept.Find<Canvas>());
    EXPECT_FALSE(Scenes::Find<TutorialIndicator>());
}

TEST_F(TutorialTest, AHighlightOnAnotherTabTurnsToThatTab) {
    const std::string spells = "Canvas/Content/Views/Stack/Main View/Safe Area/Content/Pager/Viewport/Content/Attack "
                               "Page/Column/Pages/Spells";
    Object* page = Scenes::FindObject(spells);
    ASSERT_TRUE(page);
    Tab& spellsTab = page->Get<Tab>();
    TabNavigator& navigator = *spellsTab.m_navigator;
    // Whichever other tab comes first will do; the point is to hide the spells page, which the
    // assertion below makes sure of before the trigger.
    for (const Ref<Tab>& tab : navigator.m_views) {
        if (tab != &spellsTab) {
            navigator.SetActiveView(*tab);
            break;
        }
    }
    ASSERT_FALSE(page->IsActive());
    Add({{.EnterTrigger = {Trigger::OnSwapped},
          .HighlightFunc = "FindFirstChild",
          .HighlightInput = true,
          .HighlightParam = {spells + "/Viewport/Content/Collection/Cards"}}});

    TutorialManager::OnTrigger(Trigger::OnSwapped, true);

    EXPECT_TRUE(page->IsActive()) << "the highlighted card stayed on a hidden tab, out of the player's reach";
}

// The two failures are handled differently: an interruption thrown by a highlight function is
// logged as a warning and ends the tutorial, while an unregistered condition name escapes
// OnTrigger as a runtime_error. The row with the missing name is accepted when added and fails
// only on its own trigger.
TEST_F(TutorialTest, AnInterruptionEndsItAndAnUnknownFunctionIsNamed) {
    Manager().AddHighlightFunc("Interrupt", [](auto&, auto&) { throw TutorialInterruptedException("gone"); });
    Add({{.EnterTrigger = {Trigger::OnSwapped}, .HighlightFunc = "Interrupt"}});
    Add({{.EnterTrigger = {Trigger::OnEquip}, .EnterCondition = {"Missing"}}});

    TutorialManager::OnTrigger(Trigger::OnSwapped, true);
    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_THAT(m_log.TakeWarnings(), testing::Contains("gone"));
    EXPECT_THAT([] { TutorialManager::OnTrigger(Trigger::OnEquip, true); },
                testing::ThrowsMessage<std::runtime_error>("Can not find TriggerConditionFunc: Missing"));
}

} // namespace
