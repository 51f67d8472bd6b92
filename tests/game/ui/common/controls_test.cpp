/*
 * Feeds pointer and key events to interface controls on a test canvas, steps the engine, and
 * checks what the controls raised and how they look. Build makes controls in a hidden column and
 * lays them out, and Press and Tap then aim at the middle of a control, so they depend on that
 * layout. Handlers made by Note write to one shared list. TakeNotes empties that list, so an
 * expectation covers only what happened since the last call.
 */
#include "content/common/widgets.h"
#include "content/loadable_assets.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/common/buttons/input_detection.h"
#include "game/ui/common/scrolling/draggable.h"
#include "support/engine_test.h"
#include "support/sheets.h"
#include "zarn/ui/input_receiver.h"
#include "zarn/ui/key_trigger.h"
#include "zarn/ui/view_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ButtonColor = CustomizableButton::Color;

// Being Tracked, the fixture can itself be the subscriber of the events it listens to.
class ControlsTest : public EngineTest, public Tracked {
protected:
    ControlsTest() {
        InstallLoadableAssets();
        GenericDialogTemplate.Instantiate(m_layer->Views());
    }

    // Builds as a template does, and lays the result out.
    void Build(const std::function<void(Object& column)>& build) {
        // Hidden while it is built, so that components wake only once their fields and children
        // are in place.
        Object& column = Kit::Hide(Kit::Column(*m_canvas, "Column"));
        // First among its siblings, the column lies behind the layers that hold dialogs and
        // tooltips.
        column.SetSiblingIndex(0);
        build(column);
        column.SetActive(true);
        Step(2);
    }

    static void Point(HostEvent::Type type, Vec2 at) { Input::Feed({.type = type, .x = at.x, .y = at.y}); }
    static Vec2 Middle(Kit::Node node) {
        const Rect bounds = node->GetRect().WorldBounds();
        return (bounds.Min + bounds.Max) / 2.0f;
    }
    static void Press(Kit::Node node) { Point(HostEvent::Type::PointerDown, Middle(node)); }
    // Lifts the pointer wherever the last event left it, so it also ends a drag away from the
    // control.
    static void Release() { Point(HostEvent::Type::PointerUp, Input::PointerPosition()); }
    static void Tap(Vec2 at) {
        Point(HostEvent::Type::PointerDown, at);
        Point(HostEvent::Type::PointerUp, at);
        // Press and release fall in the same frame; the wait lets the animations they start run
        // out before the next step.
        StepSeconds(0.4f);
    }
    static void Tap(Kit::Node node) { Tap(Middle(node)); }
    static void DragBy(Vec2 travel, int frames) {
        const Vec2 from = Input::PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            // Each position is measured from the start and not from the last one, so rounding does
            // not add up and the final frame lands on the full travel. A travel of -100 over 5
            // frames moves by -20 in each.
            Point(HostEvent::Type::PointerMove, from + travel * (static_cast<float>(frame) / frames));
            Step();
        }
    }
    static void Back() {
        Input::Feed({.type = HostEvent::Type::KeyDown, .key = Key::Escape});
        Input::Feed({.type = HostEvent::Type::KeyUp, .key = Key::Escape});
        StepSeconds(0.4f);
    }

    // Writes nothing itself: the note is added when the returned action runs. NoteChoices
    // therefore calls the result at once.
    Action Note(std::string note) {
        return [this, note] { m_notes.push_back(note); };
    }
    std::vector<std::string> TakeNotes() { return std::exchange(m_notes, {}); }
    template <class T>
    void NoteChoices(OptionSelector<T>& selector) {
        selector.OnChange.Subscribe(this, [this](int index, int id, T) { Note(fmt::format("{}:{}", index, id))(); });
    }

    static Object& MakeCanvas() {
        // The canvas is put together under an inactive parent and wakes when it is detached at the
        // end, with its layers already present.
        Object& canvas = Kit::RootCanvas(Object::Create("Roots", false), "Canvas", 0);
        Kit::Layer(Kit::Group(canvas, "Content"), "Views");
        Kit::Group(canvas, "Tooltips");
        canvas.SetParent(nullptr);
        return canvas;
    }

    Ref<Object> m_canvas = MakeCanvas();
    // Must stay below m_canvas, because members are initialised in order of declaration and this
    // one searches the canvas.
    Ref<Zarn::ViewManager> m_layer = m_canvas->FindInChildren<Zarn::ViewManager>();
    std::vector<std::string> m_notes;
};

TEST_F(ControlsTest, ABegunPressIsAlwaysReleased) {
    Ref<Button> button;
    Build([&](Object& column) { button = Kit::TextButton(column, "Button", "Text"); });
    Graphic& frame = button->Owner().Get<Graphic>();
    const Color dark{0.75f, 0.75f, 0.75f, 1};

    // The press ends by lifting the pointer, by hiding the button under it, or by locking the
    // button first. The lock has to come last: nothing undoes it, and the press after the loop
    // relies on a locked button staying white.
    const Action endings[] = {
        Release,
        [&] { button->Owner().SetActive(false); },
        [&] {
            button->SetInteractable(false);
            Release();
        },
    };
    for (const Action& end : endings) {
        button->Owner().SetActive(true);
        Step();
        Press(*button);
        StepSeconds(0.2f);
        EXPECT_EQ(frame.GetColor(), dark);
        end();
        StepSeconds(0.2f);
        EXPECT_EQ(frame.GetColor(), Color::White());
    }

    Press(*button);
    StepSeconds(0.2f);
    EXPECT_EQ(frame.GetColor(), Color::White());
}

TEST_F(ControlsTest, AButtonDarkensAndRecoversOverAPausedGame) {
    Ref<Button> button;
    Build([&](Object& column) { button = Kit::TextButton(column, "Button", "Text"); });
    // With game time stopped, the colour can only change if its fade runs on real time.
    Time::SetScale(0);
    Press(*button);
    StepSeconds(0.2f);
    EXPECT_NE(button->Owner().Get<Graphic>().GetColor(), Color::White());
    Release();
    StepSeconds(0.2f);
    EXPECT_EQ(button->Owner().Get<Graphic>().GetColor(), Color::White());
}

TEST_F(ControlsTest, AColourSetByTheClickOutlastsTheRelease) {
    Ref<Button> button;
    Build([&](Object& column) { button = Kit::TextButton(column, "Button", "Text"); });
    Graphic& frame = button->Owner().Get<Graphic>();
    // The click comes with the release, just as the button starts to recover. Red, green and blue
    // must return to full while the alpha set here stays.
    button->OnClick.Subscribe([&] { frame.SetAlpha(0.5f); });

    Press(*button);
    StepSeconds(0.2f);
    Release();
    StepSeconds(0.2f);
    EXPECT_EQ(frame.GetColor(), Color::White().WithAlpha(0.5f));
}

TEST_F(ControlsTest, AHeldButtonRepeatsFasterAndStopsWhenDisabled) {
    Ref<Button> button;
    Build([&](Object& column) { button = Kit::RepeatButton(column, "Plus", "ui/plus"); });
    button->OnClick.Subscribe(Note("click"));

    Tap(*button);
    EXPECT_THAT(TakeNotes(), ElementsAre("click"));

    Press(*button);
    // The pace picks up during the hold: 6 clicks in the first two seconds, then about 9 in the
    // third alone.
    StepSeconds(2);
    EXPECT_EQ(TakeNotes().size(), 6u);
    StepSeconds(1);
    EXPECT_NEAR(TakeNotes().size(), 9, 1);

    // The pointer is still down when the button comes back, and without a new press the repeating
    // must not resume.
    button->Owner().SetActive(false);
    button->Owner().SetActive(true);
    StepSeconds(1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ControlsTest, OnlyAWholeHoldConfirms) {
    Ref<ConfirmButton> button;
    Build([&](Object& column) { button = Kit::HoldToConfirm(column, "Hold", "Text"); });
    button->Prepare(Note("confirm"));

    Press(*button);
    // A whole hold takes 5 seconds, so 4.9 fill the slider to 0.98 and letting go loses all of it.
    StepSeconds(4.9f);
    EXPECT_NEAR(button->m_slider->Value(), 0.98f, 0.01f);
    Release();
    StepSeconds(1);
    EXPECT_EQ(button->m_slider->Value(), 0);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Press(*button);
    // Longer than two whole holds, yet one press confirms only once.
    StepSeconds(11);
    EXPECT_THAT(TakeNotes(), ElementsAre("confirm"));
}

TEST_F(ControlsTest, ASwipeIsFarAndFast) {
    Build([&](Object& column) {
        auto& area = Kit::Stretch(Kit::Group(column, "Area")).Add<Zarn::InputReceiver>().Owner().Add<InputDetection>();
        area.m_onSwipeUp.Subscribe(Note("up"));
        area.m_onSwipeDown.Subscribe(Note("down"));
        area.m_onSwipeLeft.Subscribe(Note("left"));
        area.m_onSwipeRight.Subscribe(Note("right"));
    });
    // 40 units are too short and 100 units after 30 frames too slow. On an exact diagonal the
    // upright direction wins, so (60, -60) is a swipe down.
    const struct {
        Vec2 Travel;
        int Frames;
        std::vector<std::string> Swipes;
    } cases[] = {{{40, 0}, 1, {}},     {{100, 0}, 30, {}},      {{60, -60}, 1, {"down"}},
                 {{0, 60}, 1, {"up"}}, {{-60, 9}, 1, {"left"}}, {{60, 9}, 1, {"right"}}};
    for (const auto& [travel, frames, swipes] : cases) {
        Point(HostEvent::Type::PointerDown, Vec2(200));
        // The frames pass between the press and a single jump of the pointer, so they set the
        // duration of the swipe and not its path.
        Step(frames);
        Point(HostEvent::Type::PointerMove, Vec2(200) + travel);
        Step();
        Release();
        Step();
        EXPECT_EQ(TakeNotes(), swipes);
    }
}

TEST_F(ControlsTest, AReusedDialogHasOnlyItsNewButtonsAndWorksWhileTimeStandsStill) {
    Time::SetScale(0);
    // Never shown, so the next Create takes the same dialog again; a leftover Old button would
    // make the count below 3.
    GenericDialog::Create("A", "", true, "Views").AddButton("Old", Note("old"), ButtonColor::Red);
    GenericDialog& dialog = GenericDialog::Create("B", "", false, "Views");
    dialog.AddButton("Yes", Note("yes"), ButtonColor::Green);
    // BackKey ties the button to Escape, which is how Back sets it off without a tap.
    dialog.AddButton("No", Note("no"), ButtonColor::Red, CustomizableButton::BackKey);
    dialog.Show();
    StepSeconds(0.5f);

    ASSERT_EQ(dialog.m_buttonParent->ChildCount(), 2);
    EXPECT_FALSE(dialog.m_closeButton->IsActive());
    Tap(dialog.m_buttonParent->Child(0));
    Back();
    EXPECT_THAT(TakeNotes(), ElementsAre("yes", "no"));
    // Pressing a button runs its action but does not close the dialog.
    EXPECT_TRUE(dialog.IsTopmost());
}

TEST_F(ControlsTest, OneBackPressReachesOnlyTheDialogInFront) {
    for (const char* name : {"below", "above"}) {
        GenericDialog& dialog = GenericDialog::Create(name, "", false, "Views");
        dialog.AddButton("No", Note(name), ButtonColor::Red, CustomizableButton::BackKey);
        dialog.Show();
        StepSeconds(0.5f);
    }
    // Listens for the same key outside the dialogs, to show that the dialog in front uses up the
    // press for everyone.
    auto& trigger = m_canvas->Add<Zarn::KeyTrigger>();
    trigger.m_key = Key::Escape;
    trigger.m_onKeyDown.Subscribe(Note("trigger"));

    Back();
    EXPECT_THAT(TakeNotes(), ElementsAre("above"));
}

TEST_F(ControlsTest, ATooltipStaysInsideItsArea) {
    // The area has no final bounds until a frame has laid it out.
    Step();
    const Rect area = m_canvas->FindChild("Tooltips")->GetRect().WorldBounds();
    const auto boundsAt = [&](Vec2 point, float width) {
        GenericTooltip& tooltip = GenericTooltip::Create("", "Body", *m_canvas);
        // An empty title hides its text object, so it takes no room in the tooltip.
        EXPECT_FALSE(tooltip.m_textTitle->Owner().IsActive());
        tooltip.m_rectTransform->SetSize(0, width);
        tooltip.Show(Vec3(point, 0));
        StepSeconds(0.3f);
        return tooltip.m_rectTransform->WorldBounds();
    };

    EXPECT_NEAR(glm::distance(boundsAt(area.Max, 400).Max, area.Max), 0, 0.01f);
    EXPECT_NEAR(glm::distance(boundsAt(area.Min, 400).Min, area.Min), 0, 0.01f);
    // Wider than the area, the tooltip cannot fit: its right edge stays aligned and the excess
    // sticks out on the left.
    const Rect tooWide = boundsAt(area.Min, 2000);
    EXPECT_NEAR(tooWide.Max.x, area.Max.x, 0.01f);
    EXPECT_LT(tooWide.Min.x, area.Min.x);
}

TEST_F(ControlsTest, ATooltipEndsWithAPressOutsideOrAChangeOfScreen) {
    Ref<ShowInfoView> info;
    Build([&](Object& column) { info = Kit::InfoButton(column, ShowInfoView::Type::Tooltip, "Title", "Body"); });

    Tap(*info);
    // The reference turns false when the tooltip is destroyed, which is what the checks below
    // read.
    Ref<Tooltip> tooltip = Scenes::Find<Tooltip>();
    ASSERT_TRUE(tooltip);
    Tap(*tooltip);
    EXPECT_TRUE(tooltip);
    Tap(Vec2(5));
    EXPECT_FALSE(tooltip);

    info->OnClick();
    info->m_type = ShowInfoView::Type::Dialog;
    info->OnClick();
    StepSeconds(0.4f);
    // Inactive objects are searched too, so a tooltip that was merely hidden would fail here.
    EXPECT_FALSE(Scenes::Find<Tooltip>(Inactive::Include));
    EXPECT_TRUE(m_layer->Has<GenericDialog>());
}

TEST_F(ControlsTest, TabButtonsFollowThePageThatIsEnabled) {
    PublishShippedData(
        {{"Tabs", "IDText,Name,Locked,BadgePaths,Icon\nA,First,FALSE,,\nB,Second,FALSE,,\nC,Third,TRUE,,"}});
    Ref<TabNavigator> navigator;
    Build([&](Object& column) {
        navigator = column.Add<TabNavigator>();
        Kit::TabBar(column, *navigator);
        for (const char* id : {"A", "B", "C"}) {
            Kit::TabPage(Kit::Group(column, id), *navigator, id).Owner().SetActive(*id == 'A');
        }
    });
    const std::vector<TabNavigatorButton*> buttons = m_canvas->FindAllInChildren<TabNavigatorButton>();
    ASSERT_EQ(buttons.size(), 3u);
    // The buttons lie in the hierarchy in reverse, the last tab first, so the names are bound
    // backwards. The check of Third below guards this order.
    const auto [third, second, first] = std::tie(*buttons[0], *buttons[1], *buttons[2]);
    EXPECT_EQ(third.Owner().Name(), "Third");

    // A locked tab shows its locked content but is not selected: the first button keeps the width
    // of 1.5 that marks the open page.
    Tap(third);
    EXPECT_TRUE(third.m_contentLocked->IsActive());
    EXPECT_FALSE(third.m_contentUp->IsActive());
    EXPECT_EQ(first.m_layoutElement->FlexibleWidth(), 1.5f);

    Tap(second);
    EXPECT_FALSE(first.GetTab()->Owner().IsActive());
    EXPECT_TRUE(second.GetTab()->Owner().IsActive());
    EXPECT_EQ(first.m_layoutElement->FlexibleWidth(), 1);
    EXPECT_EQ(second.m_layoutElement->FlexibleWidth(), 1.5f);
    EXPECT_FALSE(second.m_button->IsInteractable());
}

TEST_F(ControlsTest, ArrowsWrapOnlyWhenAllowed) {
    LeftRightSelector& selector = Kit::ArrowSelector(*m_canvas, "Selector");
    NoteChoices(selector);
    // Prepare already reports its choice as 1:8. Next then wraps from the last option to 0:7, and
    // Previous wraps back.
    selector.Prepare(1, {{7, "a"}, {8, "b"}});
    selector.Next();
    selector.Previous();
    EXPECT_THAT(TakeNotes(), ElementsAre("1:8", "0:7", "1:8"));

    selector.m_allowWrap = false;
    // At the last option Next now does nothing, the first Previous moves to 0:7, and the second
    // has nowhere to go.
    selector.Next();
    selector.Previous();
    selector.Previous();
    EXPECT_THAT(TakeNotes(), ElementsAre("0:7"));
    EXPECT_EQ(selector.m_text->TextID(), "a");
}

TEST_F(ControlsTest, SelectorsRaiseNothingForAnOptionThatIsNotThere) {
    LeftRightSelector& arrows = Kit::ArrowSelector(*m_canvas, "Arrows");
    IconSelector& icons = Kit::IconGrid(*m_canvas, "Icons");
    ColorSlider& colors = Kit::ColorStrip(*m_canvas, "Colors");
    NoteChoices(arrows);
    NoteChoices(icons);
    NoteChoices(colors);

    // The indices lie past the end, in an empty list or below zero. None may be raised, and
    // stepping through an empty list must not fail either.
    arrows.Prepare(3, {{7, "a"}});
    arrows.Prepare(0, {});
    arrows.Next();
    arrows.Previous();
    colors.Prepare(0, {});
    colors.Prepare(-1, {{7, Palette::Red}});
    icons.Prepare(2, {{7, nullptr}, {8, nullptr}});
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // The icons were created although none was chosen, so a click can still pick one.
    icons.m_parent->Child(1).Get<SelectableIcon>().OnClick();
    EXPECT_THAT(TakeNotes(), ElementsAre("1:8"));
    EXPECT_TRUE(icons.m_parent->Child(1).FindChild("Indicator"));
}

TEST_F(ControlsTest, TheColourSliderRoundsHalvesToEvenAndStandsOverItsCell) {
    Ref<ColorSlider> colors;
    Build([&](Object& column) {
        colors = Kit::ColorStrip(column, "Colors");
        NoteChoices(*colors);
        // Default options have the id 0, hence the 0 after each colon below.
        colors->Prepare(1, std::vector<ColorSlider::Option>(5));
    });
    EXPECT_NEAR(Middle(*colors->m_slider->m_handle).x, Middle(colors->m_parent->Owner().Child(1)).x, 0.5f);

    Tap(colors->m_parent->Owner().Child(3));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where ordinary rounding would
    // turn 2.5 into 3.
    colors->OnValueChange(2.5f);
    colors->OnValueChange(3.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("1:0", "3:0", "2:0", "4:0"));
}

TEST_F(ControlsTest, ASidewaysDragOnAListTurnsThePageAndAnUprightOneDoesNot) {
    Ref<ScrollView> list;
    Build([&](Object& column) {
        SnappingScroller& pager = Kit::Pager(column, "Pager");
        for (const char* name : {"first", "second", "third"}) {
            Kit::Page(pager, name).m_onActive.Subscribe(Note(name));
        }
        list = Kit::List<ScrollRectNested>(pager.m_content->Owner().Child(0), "List");
        // Makes the list far taller than its view, so that there is something to scroll.
        Kit::Gap(list->Content(), 9000);
    });
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));

    const auto flick = [&](Vec2 travel) {
        Press(*m_canvas);
        Step();
        DragBy(travel, 5);
        Release();
        // Gives the list and the pager time to come to rest, since their positions are compared
        // afterwards.
        StepSeconds(3);
    };
    flick({30, 100});
    EXPECT_THAT(TakeNotes(), IsEmpty());
    const float scrolled = list->NormalizedPosition(1);
    EXPECT_LT(scrolled, 0.99f);

    flick({-100, 30});
    EXPECT_THAT(TakeNotes(), ElementsAre("second"));
    // The first ScrollView under the canvas is the pager, and the middle one of three pages rests
    // at 0.5.
    EXPECT_EQ(m_canvas->FindInChildren<ScrollView>()->NormalizedPosition(0), 0.5f);
    EXPECT_NEAR(list->NormalizedPosition(1), scrolled, 0.01f);
}

TEST_F(ControlsTest, ASinglePageRestsAtTheStart) {
    Ref<SnappingScroller> pager;
    Build([&](Object& column) {
        pager = Kit::Pager(column, "Pager");
        Kit::Page(*pager, "Only").m_onActive.Subscribe(Note("only"));
    });
    // The index is out of range and there is no distance between pages to divide by; the only page
    // must stay at 0 and not be announced again.
    pager->Select(3);
    StepSeconds(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("only"));
    EXPECT_EQ(pager->m_content->AnchoredPosition().x, 0);
}

class DraggableTest : public ControlsTest {
protected:
    DraggableTest() {
        Build([this](Object& column) {
            m_list = Kit::List(column, "List");
            Kit::Gap(m_list->Content(), 600);
            Button& button =
                Kit::Size(Kit::Backed(Kit::Group(m_list->Content(), "Card"), nullptr), 300, 400).Add<Button>();
            button.OnClick.Subscribe(Note("click"));
            m_card = button.Owner().Add<Draggable>();
            Kit::Gap(m_list->Content(), 9000);
        });
        Draggable::OnDragBegin.Subscribe(this, Note("begin"));
        // Listeners must still see the drag as running when its end is raised; if the flag were
        // cleared first, the note would read "end too late".
        Draggable::OnDragEnd.Subscribe(this, [this] { Note(Draggable::IsDragging() ? "end" : "end too late")(); });
    }

    // A carried copy is added as the last child of Content, next to the view layer that is there
    // from the start. With that layer alone there is no copy, and the result is null.
    Object* Copy() const {
        const Object& content = *m_canvas->FindChild("Content");
        return content.ChildCount() > 1 ? content.Children().back() : nullptr;
    }

    Ref<ScrollView> m_list;
    Ref<Draggable> m_card;
};

TEST_F(DraggableTest, ATapClicksAndASwipeScrolls) {
    Tap(*m_card);
    Press(*m_card);
    Step();
    DragBy({0, 100}, 5);
    // Held longer than a long press needs, but the pointer has already moved: neither a drag nor a
    // second click may follow.
    StepSeconds(1);
    Release();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("click"));
    EXPECT_GT(m_list->Content().AnchoredPosition().y, 100);
}

TEST_F(DraggableTest, ALongPressCarriesACopyUntilItIsReleasedOrDisabled) {
    // Disabling comes second because the card stays disabled afterwards and could not be picked up
    // again.
    for (const Action& end : {Action(Release), Action([this] { m_card->SetEnabled(false); })}) {
        // Gripped 20 units off the middle, so the check below shows that the copy moves by the
        // pointer's travel and does not jump to centre on it.
        Point(HostEvent::Type::PointerDown, Middle(*m_card) + Vec2(20));
        StepSeconds(0.6f);
        DragBy({30, 40}, 2);
        ASSERT_TRUE(Copy());
        EXPECT_NEAR(glm::distance(Middle(*Copy()), Middle(*m_card) + Vec2(30, 40)), 0, 0.01f);
        // The original only turns transparent and keeps its place in the list; it must be visible
        // again after either ending.
        EXPECT_EQ(m_card->Owner().Get<CanvasGroup>().Alpha(), 0);

        end();
        Step();
        EXPECT_THAT(TakeNotes(), ElementsAre("begin", "end"));
        EXPECT_FALSE(Copy() || Draggable::IsDragging());
        EXPECT_EQ(m_card->Owner().Get<CanvasGroup>().Alpha(), 1);
    }
}

} // namespace
