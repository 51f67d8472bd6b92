/*
 * Plays pointer and key gestures frame by frame and checks which handlers ran and in which order.
 * Spies on nested boxes and on a world area append the object's name and the event kind to one
 * vector shared through the fixture. TakeNotes joins and empties it, so an expectation covers just
 * what happened since the previous call. Reactions let a test act from inside a handler, such as
 * handing a drag on or destroying the target.
 */
#include "engine/async/time.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/render/world/camera.h"

namespace {

// Notes events under its object's name, and runs the reaction that is set for their kind.
struct Spy : Component {
    // The note goes in before the reaction runs, so a handler that throws still leaves its trace.
    // Asking for the kind first keeps operator[] from adding an empty function, whose call would
    // throw.
    void Note(const std::string& kind, PointerEvent& event) {
        Notes->push_back(Owner().Name() + " " + kind);
        if (Reactions.contains(kind)) {
            Reactions[kind](event);
        }
    }

    std::vector<std::string>* Notes = nullptr;
    std::map<std::string, std::function<void(PointerEvent&)>> Reactions;
};

struct PressSpy : Spy, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(PointerEvent& event) override { Note("click", event); }
};

struct DragSpy : Spy, IDragHandler {
    void OnBeginDrag(PointerEvent& event) override { Note("begin", event); }
    void OnDrag(PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(PointerEvent& event) override { Note("end", event); }
};

struct HoverSpy : Spy, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(PointerEvent& event) override { Note("exit", event); }
};

struct MoveSpy : Spy, IPointerMoveHandler {
    void OnPointerMove(PointerEvent& event) override { Note("move", event); }
};

// On the canvas the icon covers 100 to 150, the item 100 to 200 and the list 0 to 300. This point
// hits all three, OnItem misses the icon, and OnList lies in the list alone.
constexpr Vec2 OnIcon{120, 120};
constexpr Vec2 OnItem{180, 180};
constexpr Vec2 OnList{250, 250};
// Two units above the world's origin.
constexpr Vec2 OnField{270, 672};

class InputTest : public PointerFixture {
protected:
    template <class T>
    T& Watch(Object& object) {
        T& spy = object.Add<T>();
        spy.Notes = &m_notes;
        return spy;
    }

    // A world area that lies behind the whole screen.
    static Object& AddField() {
        Object::Create("Camera").Add<Camera>().Owner().SetPosition(Vec3(0, 0, -10));
        return Object::Create("Field").Add<BoxCollider>(Vec2(20)).Owner();
    }

    Object& m_list = AddBox(m_canvas, "List", {{0, 0}, {300, 300}});
    Object& m_item = AddBox(m_list, "Item", {{100, 100}, {200, 200}});
    Object& m_icon = AddBox(m_item, "Icon", {{0, 0}, {50, 50}});
};

TEST_F(InputTest, APressBubblesToTheNearestEnabledHandlerEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    Watch<PressSpy>(m_list);
    auto& item = Watch<PressSpy>(m_item);
    Tap(OnIcon);
    EXPECT_EQ(TakeNotes(), "Item down, Item up, Item click");

    // Just the spy is switched off: the item's box is still hit, and the search goes on upwards to
    // the list.
    item.SetEnabled(false);
    Tap(OnIcon);
    EXPECT_EQ(TakeNotes(), "List down, List up, List click");
}

TEST_F(InputTest, AClickNeedsTheReleaseOnTheSameHandlerAndCanBeCalledOff) {
    Watch<PressSpy>(m_list);
    auto& item = Watch<PressSpy>(m_item);
    // At 180 the pointer is off the icon but still leads to the item's handler, so a click
    // follows. At 250 just the list is hit: the item gets its up, but no click.
    for (const auto& [releaseAt, expected] :
         {std::pair(OnItem, "Item down, Item up, Item click"), std::pair(OnList, "Item down, Item up")}) {
        Press(OnIcon);
        Move(releaseAt);
        Release();
        EXPECT_EQ(TakeNotes(), expected);
    }

    item.Reactions["down"] = [](PointerEvent& event) { event.EligibleForClick = false; };
    Tap(OnIcon);
    EXPECT_EQ(TakeNotes(), "Item down, Item up");
}

TEST_F(InputTest, ADragBeyondTheThresholdEndsThePressOfAnotherObject) {
    Watch<DragSpy>(m_list);
    Watch<PressSpy>(m_item);
    Press(OnIcon);
    MoveBy({0, 3}, 3);
    Release();
    EXPECT_EQ(TakeNotes(), "Item down, Item up, Item click");

    // Three steps made 9 units and stayed a click. Here the drag begins at the fourth step, 12
    // units from the press, and ends the item's press before the first drag note.
    Press(OnIcon);
    MoveBy({0, 3}, 5);
    Release();
    EXPECT_EQ(TakeNotes(), "Item down, List begin, Item up, List drag, List drag, List end");
}

TEST_F(InputTest, AHandlerCanGiveItsDragAway) {
    Watch<DragSpy>(m_list);
    Watch<PressSpy>(m_item);
    Watch<DragSpy>(m_item).Reactions["begin"] = [this](PointerEvent& event) {
        // The first delta holds the whole way since the press, two steps of 6, not just the last
        // one.
        EXPECT_EQ(event.Delta, Vec2(12, 0));
        event.DragReceiver = m_list;
    };
    Press(OnIcon);
    MoveBy({6, 0}, 2);
    Release();
    EXPECT_EQ(TakeNotes(), "Item down, Item begin, Item up, List drag, List end");
}

TEST_F(InputTest, EnterAndExitFollowTheAncestorsOfWhatIsHit) {
    Watch<HoverSpy>(m_list);
    Watch<HoverSpy>(m_item);
    Move(OnIcon);
    Move(OnItem);
    EXPECT_EQ(TakeNotes(), "Item enter, List enter");
    Move(OnList);
    EXPECT_EQ(TakeNotes(), "Item exit");
    Do({.type = Type::PointerLeave});
    EXPECT_EQ(TakeNotes(), "List exit");
}

TEST_F(InputTest, AWorldAreaIsMovedOverBeforeItsPressAndIsBlockedByTheInterface) {
    Object& field = AddField();
    Object::Create("Block").Add<BoxCollider>(Vec2(20));
    Watch<MoveSpy>(field);
    Vec3 pressedAt;
    Watch<PressSpy>(field).Reactions["down"] = [&](PointerEvent& event) { pressedAt = event.WorldPosition; };
    Press(OnField);
    EXPECT_EQ(TakeNotes(), "Field move, Field down");
    EXPECT_LT(glm::distance(pressedAt, Vec3(0, 2, 0)), 1e-4f);

    Release();
    TakeNotes();
    // The list has no spy here, yet being hit is enough to keep the tap from the field behind it.
    Tap(OnList);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(InputTest, AnAreaThatTakesThePressKeepsItUntilTheRelease) {
    Object& field = AddField();
    Watch<PressSpy>(field);
    Watch<HoverSpy>(field).Reactions["enter"] = [&](PointerEvent&) { EventSystem::TakePress(field); };
    Watch<PressSpy>(m_item);
    Press(OnItem);
    Move(OnField);
    Release();
    EXPECT_EQ(TakeNotes(), "Item down, Field enter, Item up, Field up");

    // Taking the press leaves a running drag alone: the field gets the up, while the list keeps
    // its drag to the end.
    Watch<DragSpy>(m_list);
    Press(OnList);
    MoveBy({0, 20}, 1);
    Move(OnField);
    EXPECT_EQ(TakeNotes(), "Field exit, List begin, List drag, Field enter, List drag");
    Release();
    EXPECT_EQ(TakeNotes(), "Field up, List end");
}

TEST_F(InputTest, AGestureSurvivesAFailingHandlerALostReleaseAndADestroyedTarget) {
    auto& item = Watch<PressSpy>(m_item);
    item.Reactions["down"] = [](PointerEvent&) { throw std::runtime_error("broken"); };
    Press(OnItem);
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));

    item.Reactions["down"] = [this](PointerEvent&) { m_list.DestroyNow(); };
    // No release was fed since the first press, so the item first gets the up it is owed. The new
    // down then destroys the list with the item in it, and the rest of the gesture notes nothing.
    Press(OnItem);
    MoveBy({20, 0}, 1);
    Release();
    EXPECT_EQ(TakeNotes(), "Item down, Item up, Item down");
}

TEST_F(InputTest, PolledPressesLastOneFrameAndAKeyIsConsumedOnce) {
    Watch<PressSpy>(m_list);
    // These events share the one frame that Do steps. The right button counts as pressed when
    // polled but calls no press handler.
    Input::Feed({.type = Type::PointerDown, .x = OnList.x, .y = OnList.y, .button = PointerButton::Right});
    Input::Feed({.type = Type::Wheel, .y = 1});
    Input::Feed({.type = Type::Wheel, .y = 2});
    Do({.type = Type::KeyDown, .key = Key::Escape});
    EXPECT_TRUE(Input::WasPressed(PointerButton::Right));
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(Input::WheelDelta(), Vec2(0, 3));
    EXPECT_TRUE(Input::ConsumeKey(Key::Escape));
    EXPECT_FALSE(Input::ConsumeKey(Key::Escape));

    // One frame later the wheel is back at zero. A repeat is no new press, and consuming the key
    // did not end its being held.
    Do({.type = Type::KeyDown, .key = Key::Escape, .repeat = true});
    EXPECT_TRUE(Input::IsHeld(PointerButton::Right) && Input::IsHeld(Key::Escape));
    EXPECT_FALSE(Input::WasPressed(PointerButton::Right) || Input::WasPressed(Key::Escape));
    EXPECT_EQ(Input::WheelDelta(), Vec2(0));

    Hit(Key::P);
    EXPECT_TRUE(Input::WasPressed(Key::P) && Input::WasReleased(Key::P) && !Input::IsHeld(Key::P));
}

} // namespace
