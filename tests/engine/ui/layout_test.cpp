/*
 * Checks the layout components by the places they give to children. Most tests fill a panel of 300
 * by 200 with items of known preferred size, step a frame so that the layout runs, and compare
 * each child's left, top, width and height within its parent. Later tests follow sizes that depend
 * on each other, and count rebuilds to show that settled layouts are left alone.
 */
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;

// Left, top, width and height, within the parent.
std::array<float, 4> PlaceOf(Object& object) {
    const Rect parent = object.Parent()->GetRect().WorldBounds();
    const Rect own = object.GetRect().WorldBounds();
    // World y grows upward, so the top is measured down from the parent's upper edge. The object
    // must have a parent.
    return {own.Min.x - parent.Min.x, parent.Max.y - own.Max.y, own.Width(), own.Height()};
}

auto IsAt(float left, float top, float width, float height) {
    return Pointwise(FloatNear(0.01f), std::array{left, top, width, height});
}

class LayoutTest : public EngineTest {
protected:
    LayoutTest() {
        m_canvas.Add<Canvas>();
        m_panel.GetRect().SetSize({300, 200});
    }

    static LayoutElement& AddItem(Object& parent, Vec2 preferred) {
        auto& item = parent.AddChild("Item").Add<LayoutElement>();
        item.SetPreferredWidth(preferred.x);
        item.SetPreferredHeight(preferred.y);
        return item;
    }

    Object& m_canvas = Object::Create("Canvas");
    Object& m_panel = m_canvas.AddChild("Panel");
};

TEST_F(LayoutTest, FlexibleChildrenShareWhatThePreferredSizesLeave) {
    m_panel.Add<RowLayout>(LineOptions{.spacing = 10, .padding = {20, 5}});
    AddItem(m_panel, {40, 30}).SetFixedHeight(30);
    AddItem(m_panel, {20, 30}).SetFlexibleWidth(1);
    AddItem(m_panel, {0, 30}).SetFlexibleWidth(2);
    Step();
    // Of 300, the padding takes 40, the gaps 20 and the preferred widths 60, which leaves 180 to
    // share 1 to 2: the widths become 20 + 60 and 0 + 120. The fixed height of 30 is centred, (200
    // - 30) / 2 = 85, while the others stretch to 190.
    EXPECT_THAT(PlaceOf(m_panel.Child(0)), IsAt(20, 85, 40, 30));
    EXPECT_THAT(PlaceOf(m_panel.Child(1)), IsAt(70, 5, 80, 190));
    EXPECT_THAT(PlaceOf(m_panel.Child(2)), IsAt(160, 5, 120, 190));
}

TEST_F(LayoutTest, ShortOfRoomChildrenShrinkTowardTheirMinimum) {
    m_panel.Add<RowLayout>();
    AddItem(m_panel, {300, 0}).SetMinWidth(100);
    AddItem(m_panel, {200, 0});
    Step();
    // Preferred widths sum to 500 and minimums to 100, so a room of 300 lies halfway between. Each
    // child gets half of its own span: 100 + 100 and 0 + 100.
    EXPECT_THAT(PlaceOf(m_panel.Child(0)), IsAt(0, 0, 200, 200));
    EXPECT_THAT(PlaceOf(m_panel.Child(1)), IsAt(200, 0, 100, 200));
}

TEST_F(LayoutTest, FollowsChildrenThatAreHiddenIgnoredMovedOrDestroyed) {
    m_panel.Add<ColumnLayout>(LineOptions{.align = Align::End, .across = Align::Start, .stretch = false});
    LayoutElement& first = AddItem(m_panel, {10, 10});
    LayoutElement& second = AddItem(m_panel, {20, 20});
    LayoutElement& third = AddItem(m_panel, {40, 40});
    const auto topOfFirst = [&] {
        Step();
        return PlaceOf(first.Owner())[1];
    };
    // The column is packed against the bottom, so the top of the first item is 200 minus its own
    // height and that of the items below it: 10 + 20 + 40 gives 130.
    EXPECT_EQ(topOfFirst(), 130);
    second.Owner().SetActive(false);
    EXPECT_EQ(topOfFirst(), 150);
    // Changed while hidden; the new height must count once the item is back, 200 - (10 + 30 + 40)
    // = 120.
    second.SetPreferredHeight(30);
    second.Owner().SetActive(true);
    EXPECT_EQ(topOfFirst(), 120);
    third.SetIgnoresLayout(true);
    EXPECT_EQ(topOfFirst(), 160);
    second.Owner().SetSiblingIndex(0);
    EXPECT_EQ(topOfFirst(), 190);
    second.Owner().MoveToLast();
    second.Owner().Destroy();
    Step();
    EXPECT_THAT(PlaceOf(first.Owner()), IsAt(0, 190, 10, 10));
}

TEST_F(LayoutTest, WrappedTextGrowsItsAncestorsAtOnceAndWhenTheScreenNarrows) {
    m_panel.GetRect().SetAnchors({0, 1}, {1, 1});
    m_panel.GetRect().SetSizeDelta({0, 0});
    m_panel.Add<ColumnLayout>(LineOptions{.padding = 10});
    m_panel.Add<SizeFitter>(Fit::Height);
    Object& inner = m_panel.AddChild("Inner");
    inner.Add<OverlayLayout>(5);
    auto& text = inner.AddChild("Text").Add<Text>("Some words in a row");

    Layout::RebuildNow(text.Owner());
    const float oneLine = text.GetRect().Height();
    EXPECT_EQ(text.GetLayout().LineCount(), 1);
    // Two paddings of 10 and two of 5 add 30, in height as in width. That is why a screen 200 wide
    // later leaves 170 for the text.
    EXPECT_EQ(m_panel.GetRect().Height(), oneLine + 30);

    Screen::Resize({200, 960});
    Step();
    EXPECT_EQ(text.GetRect().Width(), 170);
    EXPECT_GT(text.GetRect().Height(), 1.5f * oneLine);
    EXPECT_EQ(m_panel.GetRect().Height(), text.GetRect().Height() + 30);
}

TEST_F(LayoutTest, GridFitsItsColumnsToTheWidth) {
    GridOptions options{.cellSize = {80, 50}, .spacing = {10, 20}};
    auto& grid = m_panel.Add<GridLayout>(options);
    m_panel.Add<SizeFitter>(Fit::Height);
    for (int i = 0; i < 4; ++i) {
        m_panel.AddChild("Cell").GetRect();
    }
    Step();
    // Three columns need 3 * 80 + 2 * 10 = 260 of the 300, and a fourth would not fit. Two rows
    // make 2 * 50 + 20 = 120, and the spare 40 is split into margins of 20.
    EXPECT_EQ(m_panel.GetRect().Height(), 120);
    EXPECT_THAT(PlaceOf(m_panel.Child(2)), IsAt(200, 0, 80, 50));
    EXPECT_THAT(PlaceOf(m_panel.Child(3)), IsAt(20, 70, 80, 50));

    options.alignShortRow = true;
    grid.SetOptions(options);
    Step();
    EXPECT_THAT(PlaceOf(m_panel.Child(3)), IsAt(110, 70, 80, 50));

    m_panel.GetRect().SetSize(Layout::Horizontal, 50);
    Step();
    // Even a panel narrower than a cell keeps one column: 4 * 50 + 3 * 20 = 260.
    EXPECT_EQ(m_panel.GetRect().Height(), 260);
}

TEST_F(LayoutTest, AWidthThatFollowsFromAHeightReachesTheChildrenInTheSameFrame) {
    Object& frame = m_panel.AddChild("Frame");
    frame.Add<AspectFitter>(0.5f, AspectFitter::Mode::InsideParent);
    frame.Add<RowLayout>(LineOptions{.expand = true});
    AddItem(frame, {0, 0});
    AddItem(frame, {0, 0});
    Step();
    // A ratio of 0.5 inside 300 by 200 gives a frame of 100 by 200, so each child is 50 wide. The
    // frame's width comes from its height, yet one step must settle the children too.
    EXPECT_THAT(PlaceOf(frame.Child(1)), IsAt(50, 0, 50, 200));

    m_panel.GetRect().SetSize(Layout::Vertical, 400);
    Step();
    EXPECT_THAT(PlaceOf(frame), IsAt(50, 0, 200, 400));
    EXPECT_THAT(PlaceOf(frame.Child(1)), IsAt(100, 0, 100, 400));
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain) {
    m_panel.Add<ColumnLayout>();
    for (int i = 0; i < 50; ++i) {
        m_panel.AddChild("Text").Add<Text>("1");
    }
    Step();
    const int64_t settled = Layout::RebuildCount();
    // Setting the same text or moving the panel changes no size, so neither may cause a rebuild.
    m_panel.Child(7).Get<Text>().SetText("1");
    m_panel.GetRect().SetAnchoredPosition({5, 5});
    Step(3);
    EXPECT_EQ(Layout::RebuildCount(), settled);

    // The text, the panel and the canvas, along both axes.
    m_panel.Child(7).Get<Text>().SetText("2");
    Step(3);
    EXPECT_EQ(Layout::RebuildCount(), settled + 6);
}

} // namespace
