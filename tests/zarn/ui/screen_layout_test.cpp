/*
 * Tests how UI is fitted to the screen and how groups of buttons and tabs keep one choice. The
 * safe area tests set sizes in canvas units, step the engine so that the layout runs, and compare
 * world bounds in pixels. The choice tests need no screen and check that pressing or activating
 * one member of a group switches the other off.
 */
#include "engine/async/time.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "support/engine_test.h"
#include "zarn/ui/canvas_group_appear.h"
#include "zarn/ui/layout/safe_area.h"
#include "zarn/ui/layout/screen_size_aware_scaler.h"
#include "zarn/ui/layout/ui_utils.h"
#include "zarn/ui/tab_group.h"
#include "zarn/ui/toggle_button.h"

namespace Zarn {
namespace {

auto Covers(float left, float bottom, float right, float top) {
    return testing::Pointwise(testing::FloatNear(0.01f), std::array{left, bottom, right, top});
}

// Left, bottom, right, top, in the order that Covers takes them, with y growing upwards.
std::array<float, 4> PixelsOf(Object& object) {
    const Rect bounds = object.GetRect().WorldBounds();
    return {bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y};
}

// A canvas at 1.5 pixels a unit, on a screen with a notch of 90 pixels and a bottom bar of 30.
class ScreenLayoutTest : public EngineTest {
protected:
    // The size is set before the safe area, because resizing puts the safe area back to the whole
    // screen. The scale follows from 600 / 400 = 1200 / 800 = 1.5.
    ScreenLayoutTest() {
        Screen::Resize({600, 1200});
        Screen::SafeArea = {{0, 30}, {600, 1110}};
        m_canvas.Add<CanvasScaler>().m_referenceResolution = {400, 800};
        m_canvas.Add<Canvas>();
    }
    // The borders and the dpi are static, so they would carry over into the next test.
    ~ScreenLayoutTest() override {
        UISafeArea::SetBorders(Vec4(0));
        Screen::Dpi = 0;
    }

    static Object& AddStretched(Object& parent) {
        Object& child = parent.AddChild("Panel");
        child.GetRect().SetAnchors(Vec2(0), Vec2(1));
        child.GetRect().SetSizeDelta(Vec2(0));
        return child;
    }

    Object& m_canvas = Object::Create("Canvas");
};

TEST_F(ScreenLayoutTest, SafeAreaTakesTheInnerOfTheInsetAndTheBorder) {
    Object& panel = AddStretched(m_canvas);
    panel.Add<UISafeArea>().m_edges = UISafeArea::AllEdges;
    auto& ignoring = AddStretched(m_canvas).Add<UISafeArea>();
    ignoring.m_edges = UISafeArea::Bottom;
    ignoring.m_ignoreBorder = true;
    Step();
    EXPECT_THAT(PixelsOf(panel), Covers(0, 30, 600, 1110));

    // Left, right, top and bottom in canvas units, which are 15, 30, 60 and 180 pixels. The larger
    // of border and inset wins on each edge: the notch's 90 over 60 at the top, the border's 180
    // over 30 at the bottom.
    UISafeArea::SetBorders({10, 20, 40, 120});
    Step();
    EXPECT_THAT(PixelsOf(panel), Covers(15, 180, 570, 1110));
    EXPECT_THAT(PixelsOf(ignoring.Owner()), Covers(0, 30, 600, 1200));

    // Resizing clears the notch even at the same size, so the border alone decides the top: 1200 -
    // 60 = 1140.
    Screen::Resize({600, 1200});
    Step();
    EXPECT_THAT(PixelsOf(panel), Covers(15, 180, 570, 1140));
}

TEST_F(ScreenLayoutTest, EdgesAreRightOnceTheParentHasSlidIntoPlace) {
    Object& view = AddStretched(m_canvas);
    // The view starts 300 units, or 450 pixels, too low, so edges worked out in the first step
    // must be worked out again once it has moved.
    view.GetRect().SetAnchoredPosition({0, -300});
    Object& safe = AddStretched(view);
    safe.Add<UISafeArea>().m_edges = UISafeArea::AllEdges;
    Object& bar = safe.AddChild("Bar");
    bar.GetRect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Object& background = AddStretched(bar);
    // The bar's centre is that of the safe area, (300, 570). The background reaches the screen at
    // the left and the top, and keeps the bar's own right and bottom edges, 375 and 495.
    background.Add<ExtendToScreenEdge>().m_edges = UISafeArea::Left | UISafeArea::Top;
    Step();
    view.GetRect().SetAnchoredPosition({0, 0});
    Step(2);
    EXPECT_THAT(PixelsOf(safe), Covers(0, 30, 600, 1110));
    EXPECT_THAT(PixelsOf(background), Covers(0, 495, 375, 1200));

    // Once the edges are right the layout must come to rest. A component that went on correcting
    // itself would cause a rebuild in later frames too.
    const int64_t settled = Layout::RebuildCount();
    Step(2);
    EXPECT_EQ(Layout::RebuildCount(), settled);
}

TEST_F(ScreenLayoutTest, AMarginAddsItsEdgesInsetToItsMinimum) {
    Object& spacer = m_canvas.AddChild("Spacer");
    spacer.Add<LayoutElement>().SetMinHeight(20);
    auto& margin = spacer.Add<SafeAreaMargin>();
    margin.m_edges = SafeAreaMargin::Top | SafeAreaMargin::Bottom;
    Step();
    // The spacer ends up 1200 - 1080 = 120 pixels high, which is these 80 units. Both edges are
    // vertical, so the width stays at -1.
    EXPECT_EQ(margin.PreferredHeight(), 80);
    EXPECT_EQ(margin.PreferredWidth(), -1);
    EXPECT_THAT(PixelsOf(spacer), Covers(225, 1080, 375, 1200));
}

TEST_F(ScreenLayoutTest, APhysicallyLargeScreenGetsALargerReferenceResolution) {
    Screen::Resize({1080, 2340});
    // The factor is relative to a reference width of 1080. The same pixels are 2.6 inches wide at
    // 420 dpi and 11.25 at 96, hence the larger factor. A dpi of 0 or a match of 0 leaves the
    // resolution alone.
    for (const auto [dpi, match, factor] : {std::array{420.0f, 0.0f, 1.0f}, {420, 1, 1.571f}, {0, 1, 1}, {96, 1, 2}}) {
        Screen::Dpi = dpi;
        auto& scaler = Object::Create("Canvas").Add<CanvasScaler>();
        scaler.m_match = match;
        scaler.Owner().Add<ScreenSizeAwareScaler>();
        Step();
        EXPECT_NEAR(scaler.m_referenceResolution.x / 1080, factor, 0.001f) << dpi << " " << match;
    }
}

TEST_F(ScreenLayoutTest, ContentIsPlacedSoThatAnElementIsCentred) {
    RectTransform& content = m_canvas.AddChild("Content").GetRect();
    // A pivot away from the middle, so that the placement has to allow for it. The element's
    // centre lies 1700 + 100 = 1800 units along the content and must land at half the screen's
    // 1200 pixels.
    content.SetPivot({0.5f, 0.25f});
    content.SetSpan(Layout::Vertical, 0, 3000);
    RectTransform& element = content.Owner().AddChild("Element").GetRect();
    element.SetSpan(Layout::Vertical, 1700, 200);
    content.SetAnchoredPosition(
        UIUtils::PlaceContentVerticallyInViewportAccordingToElement(element, content, m_canvas.GetRect(), 0.5f, 0.5f));
    EXPECT_EQ(element.WorldBounds().Center().y, 600);
}

TEST_F(ScreenLayoutTest, AGroupAppearsWhileTheGameIsPaused) {
    Time::SetScale(0);
    auto& appear = m_canvas.AddChild("Panel").Add<CanvasGroupAppear>();
    appear.Appear();
    const auto& group = appear.Owner().Get<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0);
    Step(9);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.001f);
    // Half of the fade took nine steps, so ten more go one past its end, and the alpha must stop
    // at exactly 1.
    Step(10);
    EXPECT_EQ(group.Alpha(), 1);
}

class ChoiceTest : public EngineTest {};

TEST_F(ChoiceTest, OnlyAPressOnAnotherToggleButtonRunsItsAction) {
    auto& group = Object::Create("Group").Add<ToggleButtonGroup>();
    int actions = 0;
    const auto addButton = [&]() -> ToggleButton& {
        auto& button = group.Owner().AddChild("Button").Add<ToggleButton>();
        button.Group = group;
        button.m_activeContent = button.Owner().AddChild("On");
        button.m_onClick.Subscribe([&] { ++actions; });
        return button;
    };
    ToggleButton& first = addButton();
    ToggleButton& second = addButton();
    first.m_inactiveContent = first.Owner().AddChild("Off");

    // Inactive until the button is set, since it is the activation that selects the first button.
    // That selection runs no action, and neither does pressing the button that is already on.
    Object& panel = Object::Create("Panel", false);
    panel.Add<SetActiveToggleButton>().m_toggleButton = first;
    panel.SetActive(true);
    first.OnClick();
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(first.m_inactiveContent->IsActive());

    // With this flag each press counts, even the second one on a button that is already on. The
    // second button also has no inactive content, which must be allowed.
    second.m_allowClickWhenActive = true;
    second.OnClick();
    second.OnClick();
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(first.m_activeContent->IsActive());
    EXPECT_TRUE(first.m_inactiveContent->IsActive());
    EXPECT_TRUE(second.m_activeContent->IsActive());
}

TEST_F(ChoiceTest, ActivatingAPageHidesTheOneBefore) {
    Object& group = Object::Create("Tabs").Add<TabGroup>().Owner();
    Object& first = group.AddChild("A").Add<Tab>().Owner();
    Object& second = group.AddChild("B").Add<Tab>().Owner();
    // Adding B, which starts out active, has already hidden A.
    EXPECT_FALSE(first.IsActive());
    first.SetActive(true);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

} // namespace
} // namespace Zarn
