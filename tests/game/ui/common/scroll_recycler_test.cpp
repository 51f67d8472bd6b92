/*
 * Drives a recycling scroll list with fed pointer and wheel events and checks where its labels end
 * up on the screen. Rows is the source the list asks for items: it gives each index a height that
 * can be computed again, so ScrolledDistances can tell from any label how far the list has moved.
 * All labels must agree on that distance, which is how a jump or a misplaced label shows. The
 * source also records pulls past the ends and can run an action in the middle of a pass. The
 * fixture wires the objects while the root is inactive and then runs one frame to fill the list.
 */
#include "game/ui/common/scrolling/scroll_recycler.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/engine_test.h"

namespace {

using Type = HostEvent::Type;

constexpr float Spacing = 10;
constexpr float ViewportTop = 680;

const Template<LayoutElement> RowTemplate("Row", [](Object& root) { root.Add<LayoutElement>(); });

// Heights repeat as 40, 65, 90, so three rows make 195 and neighbours always differ; a label
// placed with another row's height shows up as a wrong distance.
float HeightOf(int index) {
    return 40 + index % 3 * 25;
}

struct Rows : Component, IScrollItemSource {
    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override {
        // Cleared before it is called, so the action runs once even if it makes the list ask for
        // items again.
        if (const Action interruption = std::exchange(Interruption, nullptr)) {
            interruption();
        }
        // Refusing an index is how the list learns that it has come to an end, in either
        // direction.
        if (index < 0 || index >= Count) {
            return false;
        }
        // The label may come from the pool and still have the height of another row, so the height
        // is set each time.
        recycler.GetPooledItem(RowTemplate, index, item).SetPreferredHeight(HeightOf(index));
        return true;
    }
    // One letter per pull, so the string tells both how many there were and in which order.
    void RequestTop() override { Pulls += "T"; }
    void RequestBottom() override { Pulls += "B"; }

    int Count = 100'000;
    std::string Pulls;
    Action Interruption;
};

// A viewport 400 high in the middle of the screen.
class ScrollRecyclerTest : public EngineTest {
protected:
    ScrollRecyclerTest() {
        m_root.Add<Canvas>();
        m_root.Add<Raycaster>();
        m_scroll.Owner().Add<Image>().GetRect().SetSize({300, 400});
        m_scroll.m_content = m_list.GetRect();
        // Without inertia the content stops with the pointer, so distances can be compared
        // exactly.
        m_scroll.m_inertia = false;
        m_list.m_scrollRect = m_scroll;
        m_list.m_spacing = Spacing;
        // 20 at each side and 15 above and below: a label is 300 - 40 = 260 wide.
        m_list.m_padding = {20, 15};
        m_list.SetItemSource(&m_rows);
        m_root.SetActive(true);
        Step();
    }

    void Send(Type type) {
        Input::Feed({.type = type, .x = 270, .y = m_pointer});
        Step();
    }

    // Presses and moves past the drag threshold, after which the list follows the pointer exactly.
    void Grab() {
        m_pointer = 400;
        Send(Type::PointerDown);
        // This first move is used up by the threshold and scrolls nothing, so tests count their
        // distance from zero after Grab.
        MoveBy(50);
    }

    void MoveBy(float distance, int times = 1) {
        for (int i = 0; i < times; ++i) {
            m_pointer += distance;
            Send(Type::PointerMove);
        }
    }

    void Release() {
        Send(Type::PointerUp);
        StepSeconds(2);
    }

    int FirstIndex() const { return m_list.Entries().at(0).Index; }

    // How far the list has been scrolled, as each label on the screen tells it.
    std::vector<float> ScrolledDistances() const {
        std::vector<float> distances;
        // Follows where each row's top would lie in an unscrolled list. Index 2 starts at 15 + 40
        // + 10 + 65 + 10 = 140; if its label's top is at 640 on the screen, the list has moved 640
        // + 140 - 680 = 100. The index only runs forward, so entries must be in rising order.
        float top = m_list.m_padding.Top;
        int index = 0;
        for (const auto& entry : m_list.Entries()) {
            for (; index < entry.Index; ++index) {
                top += HeightOf(index) + m_list.m_spacing;
            }
            distances.push_back(entry.Label->GetRect().WorldBounds().Max.y + top - ViewportTop);
        }
        return distances;
    }

    static auto AllAre(float distance) {
        // Each holds for an empty list too, so emptiness is ruled out first.
        return testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::FloatNear(distance, 0.01f)));
    }

    // The members below are made from this one, so it has to stay first: members are initialized
    // in the order of declaration.
    Object& m_root = Object::Create("Canvas", false);
    Rows& m_rows = m_root.AddChild("Rows").Add<Rows>();
    ScrollView& m_scroll = m_root.AddChild("Viewport").Add<ScrollView>();
    ScrollRecycler& m_list = m_scroll.Owner().AddChild("Content").Add<ScrollRecycler>();
    float m_pointer = 0;
};

TEST_F(ScrollRecyclerTest, ALongListFollowsADragWithAFewLabelsAndNoJump) {
    EXPECT_EQ(m_list.Entries().at(0).Label->GetRect().Width(), 260);
    Grab();
    float scrolled = 0;
    // 100 steps of 97 down and 100 of 61 back end at 3600, far from both ends. The pointer soon
    // leaves the screen, but the drag goes on.
    for (const float step : {97.0f, -61.0f}) {
        for (int i = 0; i < 100; ++i) {
            MoveBy(step);
            scrolled += step;
            ASSERT_THAT(ScrolledDistances(), AllAre(scrolled));
            // The first label reaches the viewport's top or beyond and the last one its bottom, so
            // no gap opens at either edge.
            ASSERT_GE(m_list.Entries().front().Label->GetRect().WorldBounds().Max.y, ViewportTop);
            ASSERT_LE(m_list.Entries().back().Label->GetRect().WorldBounds().Min.y, ViewportTop - 400);
        }
    }
    // About a hundred rows have gone past; a bound this low holds only if labels are used again.
    EXPECT_LE(m_list.Owner().ChildCount(), 15);
    EXPECT_EQ(m_rows.Pulls, "");
}

TEST_F(ScrollRecyclerTest, TheWheelReachesBothEnds) {
    m_rows.Count = 40;
    for (const float notch : {-1.0f, 1.0f}) {
        m_pointer = 400;
        // Puts the pointer over the viewport, which spans 280 to 680, so that the wheel acts on
        // this list.
        Send(Type::PointerMove);
        for (int i = 0; i < 30; ++i) {
            Input::Feed({.type = Type::Wheel, .y = notch});
            Step();
        }
        // 40 rows are 13 * 195 + 40 = 2575 high; 39 gaps add 390 and the padding 30, which makes
        // 2995. The furthest scroll is that less the viewport's 400, and surplus notches must not
        // go past it.
        EXPECT_THAT(ScrolledDistances(), AllAre(notch < 0 ? 2995 - 400 : 0));
    }
}

TEST_F(ScrollRecyclerTest, EachPullPastAnEndIsReportedOnce) {
    m_rows.Count = 10;
    Grab();
    // Ten rows are 745 high and can scroll by 345. These 750 go well past the bottom, and the
    // moves that continue beyond it must not report again; only coming back from the other end
    // does.
    MoveBy(50, 15);
    EXPECT_EQ(m_rows.Pulls, "B");
    MoveBy(-50, 25);
    MoveBy(50, 25);
    EXPECT_EQ(m_rows.Pulls, "BTB");
}

// With nothing kept beyond the viewport, the content ends at the viewport's edge whenever the list has just been
// filled.
class TightScrollRecyclerTest : public ScrollRecyclerTest {
protected:
    TightScrollRecyclerTest() {
        m_list.m_spacing = 0;
        m_list.m_padding = {};
        m_list.m_topMargin = m_list.m_bottomMargin = 0;
        m_list.Rebuild(true);
        Step();
    }

    float TotalHeight() const {
        float height = 0;
        for (int index = 0; index < m_rows.Count; ++index) {
            height += HeightOf(index);
        }
        return height;
    }
};

TEST_F(TightScrollRecyclerTest, OneDragToTheBottomIsOnePull) {
    m_rows.Count = 200;
    Grab();
    // 14,800 in all, against 12,975 of rows less the viewport. The list is refilled many times on
    // the way, and none of those passing edges may count as the end.
    MoveBy(37, 400);
    EXPECT_EQ(m_rows.Pulls, "B");
    EXPECT_EQ(m_list.Entries().back().Index, 199);
}

TEST_F(TightScrollRecyclerTest, TheWheelReachesBothEnds) {
    m_rows.Count = 60;
    for (const float notch : {-1.0f, 1.0f}) {
        m_pointer = 400;
        Send(Type::PointerMove);
        for (int i = 0; i < 60; ++i) {
            Input::Feed({.type = Type::Wheel, .y = notch});
            Step();
        }
        EXPECT_THAT(ScrolledDistances(), AllAre(notch < 0 ? TotalHeight() - 400 : 0));
    }
}

TEST_F(ScrollRecyclerTest, ARebuildKeepsThePlaceUnlessItResets) {
    Grab();
    MoveBy(100, 20);
    Release();
    // Setting the same source again must not lose the place either.
    m_list.SetItemSource(&m_rows);
    m_list.Rebuild(false);
    Step();
    EXPECT_THAT(ScrolledDistances(), AllAre(2000));

    m_root.SetActive(false);
    m_list.Rebuild(true);
    // An inactive list puts the rebuild off: the old entries stay until it is active again.
    EXPECT_GT(FirstIndex(), 0);
    m_root.SetActive(true);
    Step();
    EXPECT_THAT(ScrolledDistances(), AllAre(0));
}

TEST_F(ScrollRecyclerTest, AResetRecoversAListThatShrankBelowItsFirstEntry) {
    Grab();
    MoveBy(100, 20);
    Release();
    m_rows.Count = 3;
    // The rebuild starts from the old first index, which the source now refuses, so nothing is
    // left to show. Only a reset starts from index 0 again.
    m_list.Rebuild(false);
    EXPECT_TRUE(m_list.Entries().empty());
    m_list.Rebuild(true);
    EXPECT_EQ(m_list.Entries().size(), 3u);
    EXPECT_THAT(ScrolledDistances(), AllAre(0));
}

TEST_F(ScrollRecyclerTest, ARebuildAskedForDuringAPassRunsAfterIt) {
    Grab();
    MoveBy(100, 20);
    Release();
    m_rows.Interruption = [this] {
        const int first = FirstIndex();
        m_list.Rebuild(true);
        // The pass is still working on its entries here, so the rebuild may only be noted, not
        // carried out.
        EXPECT_EQ(FirstIndex(), first);
    };
    // Moves the content directly, which makes the list ask for new rows and so sets off the
    // interruption.
    m_list.GetRect().SetAnchoredPosition(m_list.GetRect().AnchoredPosition() + Vec2(0, 150));
    Step();
    EXPECT_EQ(FirstIndex(), 0);
    EXPECT_THAT(ScrolledDistances(), AllAre(0));
}

TEST_F(ScrollRecyclerTest, ALabelThatGrowsPushesTheNextOneDown) {
    m_list.Entries().at(0).Label->Get<LayoutElement>().SetPreferredHeight(100);
    Step();
    EXPECT_EQ(m_list.Entries().at(1).GetTop(), 15 + 100 + Spacing);
    // The content ends 15 below the last entry that has a label, not below all 100,000 rows.
    EXPECT_EQ(m_list.GetRect().Height(), m_list.Entries().back().GetBottom() + 15);
}

TEST_F(ScrollRecyclerTest, ADestroyedSourceCountsAsNone) {
    // m_rows refers to a destroyed component from here on and must not be used again in this test.
    m_rows.Owner().Destroy();
    Step();
    m_list.Rebuild(true);
    EXPECT_TRUE(m_list.Entries().empty());
}

} // namespace
