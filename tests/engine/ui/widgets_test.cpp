/*
 * Drives buttons, toggles, sliders, input fields and scroll views with simulated pointer, key and
 * wheel events. Signals under watch write their name and arguments as notes, and a test takes the
 * notes as one string, so a missing, doubled or misplaced notification shows up. The input field
 * and scroll view fixtures build on the same one and set up a focused field or a scrollable view
 * before each test.
 */
#include "engine/input/pointer_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "platform/window.h"

namespace {

constexpr Rect Left{{0, 0}, {200, 100}};
constexpr Rect Right{{300, 0}, {500, 100}};

class WidgetTest : public PointerFixture {
protected:
    template <class... Args>
    void Watch(Signal<Args...>& signal, std::string name) {
        signal.Subscribe(this,
                         [this, name](Args... args) { m_notes.push_back((name + ... + fmt::format(" {}", args))); });
    }
};

TEST_F(WidgetTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    auto& group = m_canvas.Add<CanvasGroup>();
    auto& button = AddBox(m_canvas, "Button", Left).Add<Button>();
    Watch(button.OnClick, "click");
    for (const auto& [own, groups] : {std::pair(true, true), std::pair(false, true), std::pair(true, false)}) {
        button.SetInteractable(own);
        group.SetInteractable(groups);
        Press(Left.Center());
        EXPECT_EQ(button.IsPressed(), own && groups);
        Release();
        EXPECT_FALSE(button.IsPressed());
        EXPECT_EQ(TakeNotes(), own && groups ? "click" : "");
    }
}

TEST_F(WidgetTest, AButtonHiddenInMidPressIsReleased) {
    auto& button = AddBox(m_canvas, "Button", Left).Add<Button>();
    Watch(button.OnStateChanged, "state");
    Watch(button.OnClick, "click");
    Press(Left.Center());
    // Hiding must end the press by itself: the second state note comes from here, and the later
    // release may not count as a click.
    button.Owner().SetActive(false);
    Release();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(TakeNotes(), "state, state");
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    auto& group = m_canvas.Add<ToggleGroup>();
    auto& left = AddBox(m_canvas, "Left", Left).Add<Toggle>();
    auto& right = AddBox(m_canvas, "Right", Right).Add<Toggle>();
    left.m_group = right.m_group = group;
    Watch(left.OnValueChanged, "left");
    Watch(right.OnValueChanged, "right");
    left.SetIsOnWithoutNotify(true);
    // A group that forbids switching off ignores a tap on its active toggle, so there is no change
    // and no note.
    Tap(Left.Center());
    EXPECT_EQ(TakeNotes(), "");

    Tap(Right.Center());
    // The old toggle goes off before the new one reports on.
    EXPECT_EQ(TakeNotes(), "left false, right true");

    group.m_allowSwitchOff = true;
    Tap(Right.Center());
    EXPECT_EQ(TakeNotes(), "right false");
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAtOnceAndStaysInItsRange) {
    auto& slider = AddBox(m_canvas, "Slider", Left).Add<Slider>();
    slider.m_fill = slider.Owner().Get<Image>();
    Watch(slider.OnValueChanged, "value");
    slider.SetRangeWithoutNotify(100, 300);
    // The range of 200 lies over a width of 200, so x = 50 means 150. Moving by 2 already counts,
    // with no drag threshold, and a pointer far outside gives the maximum.
    Press({50, 50});
    MoveBy({-2, 0}, 1);
    Move({400, 500});
    Release();
    EXPECT_EQ(TakeNotes(), "value 150, value 148, value 300");

    // Lowers the value from 300 to 200, which is notified. The silent 125 then fills (125 - 100) /
    // (200 - 100) = 0.25, and NaN ends at the minimum instead of spreading.
    slider.SetMaxValue(200);
    slider.SetValueWithoutNotify(125);
    EXPECT_EQ(slider.m_fill->FillAmount(), 0.25f);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(TakeNotes(), "value 200, value 100");
}

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        Object& box = AddBox(m_canvas, "Field", Left);
        // Inactive during setup, so that the field already has its text component when it is
        // enabled.
        box.SetActive(false);
        m_field = box.Add<InputField>();
        m_field->m_text = box.AddChild("Text").Add<Text>("", TextStyle{.align = TextAlign::Left, .wrap = false});
        m_field->m_text->GetRect().SetSize(Left.Size());
        box.SetActive(true);
        Tap(Left.Center());
    }

    static void TypeText(std::string text) { Do({.type = Type::Text, .text = std::move(text)}); }

    Ref<InputField> m_field;
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretAndShowsNoMarkup) {
    // Backspace before the z removes the whole emoji, and at the start of the text it does
    // nothing. Delete after the a removes the ä. The typed tag must show literally instead of
    // becoming markup.
    TypeText("aä😀z");
    Hit(Key::Left);
    Hit(Key::Backspace);
    Hit(Key::Home);
    Hit(Key::Backspace);
    Hit(Key::Right);
    Hit(Key::Delete);
    TypeText("<b>");
    EXPECT_EQ(m_field->m_text->ShownText(), "a<b>z");

    Tap({1, 50});
    EXPECT_EQ(m_field->CaretPosition(), 0u);
}

TEST_F(InputFieldTest, PastedTextIsFilteredAndLimitedInUtf16Units) {
    m_field->m_characterLimit = 5;
    // Returning U'\0' drops the character.
    m_field->m_validator = [](const std::string&, size_t, char32_t added) { return added == U'!' ? U'\0' : added; };
    Watch(m_field->OnValueChanged, "text");
    Clipboard::SetText("a!\n😀b😀");
    Do({.type = Type::KeyDown, .key = Key::V, .control = true});
    TypeText("!");
    // The exclamation mark and the line break are dropped. Then a, the emoji and b use 1 + 2 + 1 =
    // 4 units, and the last emoji would need 6 of the 5 allowed. Typing a rejected character
    // changes nothing and so adds no note.
    EXPECT_EQ(TakeNotes(), "text a😀b");
}

TEST_F(InputFieldTest, EditingEndsOnceHoweverTheFocusIsLost) {
    m_field->SetText("hi");
    Watch(m_field->OnSubmit, "submit");
    Watch(m_field->OnEndEdit, "end");
    // Only Enter submits, and it does so before the edit ends. Deactivating the owner stands last
    // because the loop restores interactability but does not activate the object again.
    const std::pair<Action, std::string> cases[] = {
        {[] { Hit(Key::Enter); }, "submit hi, end hi"},
        {[] { Hit(Key::Escape); }, "end hi"},
        {[] { Tap(Right.Center()); }, "end hi"},
        {[this] { m_field->SetInteractable(false); }, "end hi"},
        {[this] { m_field->Owner().SetActive(false); }, "end hi"},
    };
    for (const auto& [leave, expected] : cases) {
        m_field->SetInteractable(true);
        m_field->Activate();
        leave();
        Step();
        TypeText("lost");
        EXPECT_EQ(TakeNotes(), expected);
        EXPECT_EQ(m_field->GetText(), "hi");
    }
}

TEST_F(InputFieldTest, KeysThatEditAreNoShortcuts) {
    for (const Key key : {Key::Delete, Key::P, Key::Escape}) {
        // The focused field consumes these keys, even Delete with nothing to remove. The first
        // Escape ends the editing, so only the next one reaches the rest of the program.
        Hit(key);
        EXPECT_FALSE(Input::WasPressed(key));
    }
    Hit(Key::Escape);
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
}

TEST_F(InputFieldTest, ATapOnWhatCoversItTakesTheFocusAndATappedButtonCanGiveItBack) {
    // Added later, so it lies above the field at the same place and receives the tap.
    AddBox(m_canvas, "Cover", Left);
    Tap(Left.Center());
    EXPECT_FALSE(m_field->HasFocus());

    // The press on the button takes the focus away first; the click that follows hands it back.
    AddBox(m_canvas, "Reply", Right).Add<Button>().OnClick.Subscribe(m_field.Get(), &InputField::Activate);
    Tap(Right.Center());
    EXPECT_TRUE(m_field->HasFocus());
}

// A viewport 400 high over content 2,400 high, which starts at its top.
class ScrollViewTest : public WidgetTest {
protected:
    static constexpr Vec2 Middle{200, 200};

    static ScrollView& AddView(Object& parent, Vec2 contentSize) {
        Object& viewport = AddBox(parent, "View", {{0, 0}, {400, 400}});
        RectTransform& content = viewport.AddChild("Content").GetRect();
        // With anchors and pivot at the top left, the anchored y is the distance scrolled: 0 at
        // the top and 2400 - 400 = 2000 at the bottom.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetSize(contentSize);
        auto& view = viewport.Add<ScrollView>();
        view.m_content = content;
        return view;
    }

    float Scrolled() const { return m_view.Content().AnchoredPosition().y; }

    ScrollView& m_view = AddView(m_canvas, {400, 2400});
};

TEST_F(ScrollViewTest, AFlickCoastsAlongItsAxisUntilItIsCaught) {
    Press(Middle);
    // Eleven moves of 10 scroll by 100, as the first one is spent on starting the drag. The
    // sideways part is dropped in a vertical view.
    MoveBy({5, 10}, 11);
    EXPECT_EQ(m_view.Content().AnchoredPosition(), Vec2(0, 100));
    Release();
    Step(10);
    EXPECT_GT(Scrolled(), 150);

    Press(Middle);
    const float caught = Scrolled();
    Step(10);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, AnOvershootResistsThenSpringsBackAndComesToRest) {
    Press({200, 390});
    MoveBy({0, -20}, 11);
    // Ten effective moves of -20 would give -200; resistance past the end keeps the overshoot
    // smaller.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    EXPECT_GT(m_view.NormalizedPosition().y, 1);
    Release();
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // Once at rest the view must fall silent, or each further frame would report a change.
    m_view.OnValueChanged.Subscribe([] { ADD_FAILURE() << "It still moves"; });
    Step(5);
}

TEST_F(ScrollViewTest, MovingTheContentWithItsDragStartKeepsTheDragAndItsSpeed) {
    Press(Middle);
    MoveBy({0, 10}, 11);
    m_view.Content().SetAnchoredPosition({0, Scrolled() + 500});
    // The drag computes the position from its start, so both must shift by the same 500: 100 + 500
    // + 10 = 610. The jump must not enter the speed, which stays at 10 per frame, about 600 a
    // second.
    m_view.SetDragStart(m_view.DragStart() + Vec2(0, 500));
    MoveBy({0, 10}, 1);
    EXPECT_EQ(Scrolled(), 610);
    EXPECT_NEAR(m_view.Velocity().y, 600, 60);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndPassesThroughASidewaysView) {
    ScrollView& row = AddView(m_view.Content().Owner(), {2000, 400});
    row.m_horizontal = true;
    row.m_vertical = false;
    // The row lies at the bottom of the content, so the view is scrolled there to bring it under
    // the pointer.
    m_view.SetNormalizedPosition(1, 0);
    EXPECT_EQ(Scrolled(), 2000);

    Move(Middle);
    Do({.type = Type::Wheel, .x = 100});
    EXPECT_EQ(row.NormalizedPosition().x, 1);
    // The row does not scroll vertically, so the outer view takes this turn and stops at its top.
    Do({.type = Type::Wheel, .y = 100});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAProgressBarScrolls) {
    // Positions count from the content's lower edge, so 2000 to 2400 is the part in view at the
    // start.
    auto& bar = AddBox(m_view.Content().Owner(), "Bar", {{0, 2000}, {400, 2400}}).Add<Slider>();
    bar.SetInteractable(false);
    Press(Middle);
    MoveBy({0, 10}, 6);
    EXPECT_EQ(Scrolled(), 50);
    EXPECT_EQ(bar.Value(), 0);
}

} // namespace
