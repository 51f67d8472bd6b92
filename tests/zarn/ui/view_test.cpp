/*
 * Tests the stacks of views that the view managers keep, one to a layer, and the transitions,
 * dimming, notices and input that go with them. Each test places inactive views in a layer, shows
 * and closes them, and steps the engine to a chosen point of the transition. It then compares the
 * visible names, back to front, with the stack that should result. The fixture records each view
 * reported as topmost, so tests can also tell when a notice came, or that none did.
 */
#include "zarn/ui/view.h"

#include "engine/animation/animator.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "zarn/ui/close_buttons.h"
#include "zarn/ui/view_manager.h"

#include <random>

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = View::State;

constexpr float TransitionTime = 0.2f;
constexpr Vec2 Middle{270, 480};

class MainScreen : public View {};
class Dialog : public View {};
// Derived from Dialog, so that a search for the base type can be told from one for the exact type.
class FancyDialog : public Dialog {};

// The defaults describe an animated view that hides the one below it, during the transition as
// well, and is never cloned.
struct Flags {
    bool animated = true;
    bool showPrevious = false;
    bool showPreviousDuringTransition = false;
    bool cloning = false;
};

class ViewTest : public EngineTest, public Tracked {
protected:
    // The main screen is shown and settled before the subscription, so its own notice is not among
    // those a test sees.
    ViewTest() {
        m_main.Show();
        Settle();
        ViewManager::OnBecameTopmost.Subscribe(this, [this](View& view) { m_notices.push_back(view.Owner().Name()); });
    }

    // The root stays inactive until the manager's references are set. The dimming is the first
    // child of the views' parent, and the blocker comes after that parent, so it lies in front of
    // the views when it is switched on.
    static ViewManager& AddLayer(const std::string& name, int order) {
        Object& root = Object::Create(name, false);
        root.Add<Canvas>(order);
        root.Add<Raycaster>();
        auto& manager = root.Add<ViewManager>();
        manager.m_layer = name;
        manager.m_views = root.AddChild("Views");
        manager.m_dimming = manager.m_views->AddChild("Dimming").Add<Image>().Owner().Add<Animator>();
        // The dimming must not catch taps itself, or an empty layer would still be hit in the
        // middle of the screen.
        manager.m_dimming->Owner().Get<Image>().SetRaycastTarget(false);
        manager.m_inputBlocker = root.AddChild("Blocker").Add<Image>().Owner();
        manager.m_inputBlocker->SetActive(false);
        root.SetActive(true);
        return manager;
    }

    // Dialogs dim the background and close on a click.
    template <class T = Dialog>
    static T& AddView(ViewManager& layer, std::string name, Flags flags = {}) {
        const Template<T> source(std::move(name), [flags](Object& root) {
            root.SetActive(false);
            root.Add<Image>();
            auto& view = root.Add<T>();
            view.m_showPrevious = flags.showPrevious;
            view.m_showPreviousDuringTransition = flags.showPreviousDuringTransition;
            view.m_supportsCloning = flags.cloning;
            if (std::derived_from<T, Dialog>) {
                view.m_showDimming = view.m_bgInput = true;
                root.Add<ViewCloseButton>();
            }
            // Without an animator, showing and closing finish inside the call. With one, the
            // triggers "In" and "Out" each start a clip of 0.2 seconds.
            if (flags.animated) {
                root.Add<Animator>(
                    AnimatorController({AnimationClip("Rest"), AnimationClip("View In").Lasting(TransitionTime),
                                        AnimationClip("View Out").Lasting(TransitionTime)})
                        .OnTrigger("In", "View In")
                        .OnTrigger("Out", "View Out"));
            }
        });
        return source.Instantiate(layer.Views());
    }

    // One view leaving and the next coming in take 2 * 0.2 = 0.4 seconds, so 0.6 leaves time to
    // spare.
    static void Settle() { StepSeconds(3 * TransitionTime); }

    // Settles after each view, so that they stack up in the given order without overlapping, and
    // then forgets the notices this caused.
    void ShowAll(std::initializer_list<View*> views) {
        for (View* view : views) {
            view->Show();
            Settle();
        }
        m_notices.clear();
    }

    // Back to front, with the dimming when it is on.
    std::string Visible() const {
        std::string names;
        for (const Object* child : m_layer.Views().Children()) {
            // The dimming is the child without a view. It stays active when it is off, so its
            // animator's "In" tells whether it is on.
            if (child->Find<View>() ? child->IsActive() : m_layer.m_dimming->GetBool("In")) {
                names += (names.empty() ? "" : " ") + child->Name();
            }
        }
        return names;
    }

    static void Tap() {
        Input::Feed({.type = HostEvent::Type::PointerDown, .x = Middle.x, .y = Middle.y});
        Input::Feed({.type = HostEvent::Type::PointerUp, .x = Middle.x, .y = Middle.y});
        Step();
    }

    static void PressBack() {
        Input::Feed({.type = HostEvent::Type::KeyDown, .key = Key::Escape});
        Input::Feed({.type = HostEvent::Type::KeyUp, .key = Key::Escape});
        Step();
    }

    bool IsBlocked() const { return m_layer.m_inputBlocker->IsActive(); }

    // The order matters: the layers must exist before the main screen is put into one of them.
    ViewManager& m_layer = AddLayer("Views", 0);
    ViewManager& m_overlay = AddLayer("Overlay", 10);
    MainScreen& m_main = AddView<MainScreen>(m_layer, "Main");
    std::vector<std::string> m_notices;
};

TEST_F(ViewTest, LookUpGoesFromTheFrontLayerAndTakesDerivedTypes) {
    auto& back = AddView(m_layer, "Back");
    auto& front = AddView<FancyDialog>(m_overlay, "Front");
    // Looking a view up clears its OnClose, so that a callback from an earlier use cannot run for
    // the next one.
    front.OnClose = [] {};
    EXPECT_EQ(&View::Create<Dialog>(), &front);
    EXPECT_FALSE(front.OnClose);
    EXPECT_EQ(&View::Create<Dialog>("Views"), &back);
    EXPECT_THAT([] { View::Create<FancyDialog>("Views"); },
                testing::ThrowsMessage<std::exception>("Unable to find a View of type 'FancyDialog'"));

    front.Show();
    EXPECT_EQ(&View::Create<Dialog>(), &front);
    EXPECT_EQ(ViewManager::GetByName("Overlay"), &m_overlay);
    // Has goes by the exact type, unlike Create and IsTopmostAll, which take a FancyDialog for a
    // Dialog.
    EXPECT_FALSE(m_overlay.Has<Dialog>());
    EXPECT_TRUE(m_overlay.Has<FancyDialog>());
    EXPECT_TRUE(ViewManager::IsTopmostAll<Dialog>());
    // The main screen is topmost in its own layer, but the overlay's view lies in front of it
    // across all layers.
    EXPECT_TRUE(m_main.IsTopmost());
    EXPECT_FALSE(ViewManager::IsTopmostAll(m_main));
}

TEST_F(ViewTest, AViewInUseIsClonedAndTheCloneGoesWhenClosed) {
    auto& placed = AddView(m_layer, "A", {.animated = false, .showPrevious = true, .cloning = true});
    EXPECT_EQ(&View::Create<Dialog>(), &placed);
    placed.Show();
    const Ref<Dialog> clone = View::Create<Dialog>();
    EXPECT_TRUE(clone->IsClone());
    EXPECT_FALSE(clone->Owner().IsActive());

    // A closed clone goes away at the next step, but showing it again before then must keep it.
    clone->Show();
    clone->Close();
    clone->Show();
    Step();
    EXPECT_EQ(Visible(), "Main A Dimming A");

    placed.Close();
    clone->Close();
    // Puts the closed clone ahead of the placed view among the children, so that a search that
    // failed to skip it would find it first.
    clone->Owner().SetSiblingIndex(0);
    EXPECT_EQ(&View::Create<Dialog>(), &placed);
    Step();
    EXPECT_FALSE(clone);
    EXPECT_EQ(Visible(), "Main");
}

TEST_F(ViewTest, AnUnanimatedShowCompletesInsideTheCall) {
    auto& dialog = AddView(m_layer, "A", {.animated = false, .showPrevious = true});
    dialog.Show();
    EXPECT_EQ(dialog.TransitionState(), State::In);
    EXPECT_FALSE(IsBlocked());
    // The main screen is already in the stack, so showing it neither brings it to the front nor
    // causes a notice. Had it moved there, it would have hidden the dialog.
    m_main.Show();
    EXPECT_EQ(Visible(), "Main Dimming A");
    dialog.Close();
    EXPECT_EQ(Visible(), "Main");
    EXPECT_THAT(m_notices, ElementsAre("A", "Main"));
}

TEST_F(ViewTest, ACoveringViewWaitsForTheOneBelowToLeave) {
    auto& screen = AddView(m_layer, "A");
    screen.Show();
    EXPECT_EQ(m_main.TransitionState(), State::TransitionOut);
    EXPECT_EQ(Visible(), "Main");
    // At 0.3 seconds the main screen has taken its 0.2 to leave and A is halfway in. Input stays
    // blocked and the notice waits until A has arrived.
    StepSeconds(1.5f * TransitionTime);
    EXPECT_EQ(Visible(), "Dimming A");
    EXPECT_TRUE(IsBlocked());
    EXPECT_THAT(m_notices, IsEmpty());
    Settle();
    EXPECT_FALSE(IsBlocked());
    EXPECT_THAT(m_notices, ElementsAre("A"));
}

TEST_F(ViewTest, TheViewBelowCanShowOnlyDuringTheTransitions) {
    auto& screen = AddView(m_layer, "A", {.showPreviousDuringTransition = true});
    screen.Show();
    EXPECT_EQ(Visible(), "Main Dimming A");
    Settle();
    EXPECT_EQ(Visible(), "Dimming A");
    // The main screen is back at once and counts as fully in, since it plays no transition of its
    // own under A.
    screen.Close();
    EXPECT_EQ(Visible(), "Main Dimming A");
    EXPECT_EQ(m_main.TransitionState(), State::In);
}

TEST_F(ViewTest, PopUntilTakesAllOutTogetherAndNotifiesOnce) {
    auto& a = AddView(m_layer, "A");
    auto& b = AddView(m_layer, "B", {.showPrevious = true});
    ShowAll({&a, &b});
    // Both leave at the same time, not one after the other, and A is never reported as topmost on
    // the way.
    m_layer.PopUntil<MainScreen>();
    EXPECT_EQ(a.TransitionState(), State::TransitionOut);
    EXPECT_EQ(b.TransitionState(), State::TransitionOut);
    Settle();
    EXPECT_EQ(Visible(), "Main");
    EXPECT_THAT(m_notices, ElementsAre("Main"));

    ShowAll({&b});
    // No view of this type is in the stack, so the stack is emptied. Nothing is then topmost, so
    // there is no notice, and neither the dimming nor the blocker may be left to catch a tap.
    m_layer.PopUntil<FancyDialog>();
    Settle();
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(Canvas::HitTest(Middle), nullptr);
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(ViewTest, ClosingAViewInTheMiddleLeavesTheOthersAlone) {
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    auto& b = AddView(m_layer, "B", {.showPrevious = true});
    ShowAll({&a, &b});
    // B stays topmost and keeps the dimming, so there is nothing to report.
    a.Close();
    Settle();
    EXPECT_EQ(Visible(), "Main Dimming B");
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(ViewTest, OnCloseRunsOncePerSettingAndMayShowItsViewAgain) {
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    std::string calls;
    // The callback sets its own successor and shows the view again from within Close. The new
    // setting must survive the first run, and it adds "second" exactly once in the rest of the
    // test.
    a.OnClose = [&] {
        a.OnClose = [&] { calls += "second"; };
        a.Show();
        calls += "first ";
    };
    ShowAll({&a});
    a.Close();
    Settle();
    EXPECT_EQ(Visible(), "Main Dimming A");
    EXPECT_THAT(m_notices, ElementsAre("A"));

    m_main.ShowAlone();
    ShowAll({&a});
    a.Close();
    EXPECT_EQ(calls, "first second");
}

TEST_F(ViewTest, CloseThenShowLeavesTheDialogInFront) {
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    ShowAll({&a});
    a.Close();
    // Long enough for A to have begun to leave, but not to be gone. Showing it must then win over
    // the unfinished close, with no notice for the main screen in between.
    Step(3);
    a.Show();
    Settle();
    EXPECT_EQ(a.TransitionState(), State::In);
    EXPECT_EQ(Visible(), "Main Dimming A");
    EXPECT_THAT(m_notices, ElementsAre("A"));
}

TEST_F(ViewTest, HoweverOperationsOverlapTheScreenEndsUpShowingTheStack) {
    const std::array<View*, 5> views{&m_main, &AddView(m_layer, "A"), &AddView(m_layer, "B", {.showPrevious = true}),
                                     &AddView(m_layer, "C", {.showPreviousDuringTransition = true}),
                                     &AddView(m_layer, "D", {.animated = false, .showPrevious = true})};
    // A fixed seed gives the same sequence in each run, so a round that fails can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        for (int operation = 0; operation < 4; ++operation) {
            View& view = *views[random() % views.size()];
            // Show is listed three times in seven, so that the stack tends to grow and the other
            // operations have something to remove.
            const std::array<Action, 7> choices{[&] { view.Show(); },
                                                [&] { view.Show(); },
                                                [&] { view.Show(); },
                                                [&] { view.ShowInstead(); },
                                                [&] { view.ShowAlone(); },
                                                [&] { m_layer.PopTopmost(); },
                                                [&] { m_layer.PopUntil<MainScreen>(); }};
            choices[random() % choices.size()]();
            // Waits 0, 7 or 14 steps, so that an operation may come in the same frame as the last,
            // or partway through its transition.
            Step(random() % 3 * 7);
        }
        Settle();

        std::string expected;
        const auto& stack = m_layer.Stack();
        // Builds the names from the top down, putting each in front, until a view hides what is
        // below it. With Main, A and B in the stack, B gives "Dimming B", then A makes it "A
        // Dimming B" and ends the walk. Only the top view brings the dimming.
        for (auto view = stack.rbegin(); view != stack.rend(); ++view) {
            const bool isTop = view == stack.rbegin();
            const std::string dimming = isTop && (*view)->ShowDimming() ? "Dimming " : "";
            expected = dimming + (*view)->Owner().Name() + (isTop ? "" : " ") + expected;
            ASSERT_EQ((*view)->TransitionState(), State::In) << "round " << round;
            if (!(*view)->ShowPrevious()) {
                break;
            }
        }
        ASSERT_EQ(Visible(), expected) << "round " << round;
        ASSERT_FALSE(IsBlocked()) << "round " << round;
        ASSERT_TRUE(stack.empty() || m_notices.back() == stack.back()->Owner().Name()) << "round " << round;
    }
}

TEST_F(ViewTest, InputIsReleasedWhenAViewIsHiddenOrDestroyedMidTransition) {
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    a.Show();
    // Hidden partway in, the view cannot finish its transition, yet the blocker must still be
    // released.
    a.Owner().SetActive(false);
    Step();
    EXPECT_FALSE(IsBlocked());
    a.Close();

    a.Show();
    // This time the view is destroyed without being closed, so the manager has to drop it from the
    // stack by itself.
    a.Owner().Destroy();
    Step(2);
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(m_main.IsTopmost());
    EXPECT_EQ(Visible(), "Main");

    AddView(m_overlay, "B").Show();
    // Takes the manager away while its view is still coming in. The overlay must not be used after
    // this.
    m_overlay.Owner().Destroy();
    Settle();
    EXPECT_THAT(ViewManager::ViewManagers(), ElementsAre(&m_layer));
}

TEST_F(ViewTest, AnInitialViewThatIsAlreadyActiveIsAdoptedWithoutNotice) {
    ViewManager& layer = AddLayer("Front", 20);
    // Set after the layer was activated but before its first step, which is when the manager takes
    // the view over. At order 20 the layer lies in front of the overlay's 10.
    layer.m_initialView = AddView(layer, "A");
    layer.m_initialView->Owner().SetActive(true);
    Step();
    EXPECT_TRUE(ViewManager::IsTopmostAll(*layer.m_initialView));
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(ViewTest, TheDimmingClosesOnlyAViewThatTakesInput) {
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    ShowAll({&a});
    // Two separate reasons to ignore the click: first the view takes no input, then it does but
    // its close button is disabled.
    a.HandleInput(false);
    m_layer.DimmingClicked();
    a.HandleInput(true);
    a.Owner().Get<ViewCloseButton>().SetEnabled(false);
    m_layer.DimmingClicked();
    EXPECT_TRUE(a.IsTopmost());

    a.Owner().Get<ViewCloseButton>().SetEnabled(true);
    m_layer.DimmingClicked();
    // The second click finds the main screen on top, which takes no background input and so must
    // stay.
    m_layer.DimmingClicked();
    EXPECT_TRUE(m_main.IsTopmost());
}

TEST_F(ViewTest, ADialogOverAPausedGameComesInAndThenTakesTaps) {
    Time::SetScale(0);
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    a.Show();
    // This tap falls into the transition and must be lost. If it closed the dialog, the state
    // checked below would not be In.
    Tap();
    Settle();
    EXPECT_EQ(a.TransitionState(), State::In);
    Tap();
    Settle();
    EXPECT_EQ(Visible(), "Main");
}

// As the pause view's leave button does: close the dialog, then pop the battle under it, so that the list below comes
// in at once while the dialog still plays its way out.
TEST_F(ViewTest, AViewTakesNoTapsOnceClosedThoughItIsStillLeaving) {
    auto& list = AddView<MainScreen>(m_layer, "List", {.animated = false});
    auto& battle = AddView<MainScreen>(m_layer, "Battle", {.animated = false});
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    ShowAll({&list, &battle, &a});
    int closes = 0;
    // Counts presses of the close button only, so the direct call to Close below leaves it at
    // zero.
    a.Owner().Get<ViewCloseButton>().m_onClose.Subscribe([&] { ++closes; });
    int listTaps = 0;
    list.Owner().Add<EscapeButton>().OnClick.Subscribe([&] { ++listTaps; });

    a.Close();
    // A has left the stack although it is still visible, so the topmost view here is the battle.
    // Unanimated, it makes way for the list within the call.
    m_layer.PopTopmost();
    Step();
    ASSERT_EQ(a.TransitionState(), State::TransitionOut);
    ASSERT_FALSE(IsBlocked());
    // A still lies in front at this point, and the tap has to go through it to the list.
    Tap();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(listTaps, 1);
    Settle();
    EXPECT_EQ(Visible(), "List");

    // Shown again, it takes taps again.
    ShowAll({&a});
    Tap();
    EXPECT_EQ(closes, 1);
}

TEST_F(ViewTest, OneBackPressClosesOnlyTheViewInFront) {
    // Enabled front to back, so that each button's turn comes after the view above it has closed.
    auto& a = AddView(m_layer, "A", {.showPrevious = true});
    auto& b = AddView(m_layer, "B", {.showPrevious = true});
    auto& notice = AddView(m_overlay, "Notice");
    ShowAll({&notice, &b, &a});
    // Unlike Show, this moves a view that is already in the stack to the front: Main, B, A becomes
    // Main, A, B.
    m_layer.Push(b);
    int quits = 0;
    m_main.Owner().Add<EscapeButton>().OnClick.Subscribe([&] { ++quits; });

    // The presses close the notice, B and A in turn, and the fourth reaches the main screen.
    // Nothing settles in between, so a view still on its way out must not use up a press.
    PressBack();
    EXPECT_EQ(m_overlay.ActiveCount(), 0);
    EXPECT_TRUE(b.IsTopmost());
    PressBack();
    EXPECT_TRUE(a.IsTopmost());
    PressBack();
    EXPECT_EQ(quits, 0);
    PressBack();
    EXPECT_EQ(quits, 1);
}

TEST_F(ViewTest, TheBackKeyAndClicksAreSwitchedOffSeparately) {
    auto& a = AddView(m_layer, "A", {.animated = false, .showPrevious = true});
    a.Show();
    // Placed beside the views rather than among them, so it belongs to no view. Until it gets an
    // image it cannot be hit by a tap.
    auto& escape = m_overlay.Owner().AddChild("Outside").Add<EscapeButton>();
    int escapes = 0;
    escape.OnClick.Subscribe([&] { ++escapes; });

    ViewCloseButton::KeyInputEnabled = EscapeButton::KeyInputEnabled = false;
    PressBack();
    EXPECT_TRUE(a.IsTopmost());
    Tap();
    EXPECT_FALSE(a.IsTopmost());
    // Both switches are static, so leaving them off would affect later tests.
    ViewCloseButton::KeyInputEnabled = EscapeButton::KeyInputEnabled = true;

    // The button can now be hit, so the tap tests that m_handleClicks alone keeps it from
    // counting, while the back key still works.
    escape.Owner().Add<Image>();
    escape.m_handleClicks = false;
    Tap();
    EXPECT_EQ(escapes, 0);
    PressBack();
    EXPECT_EQ(escapes, 1);
}

} // namespace
} // namespace Zarn
