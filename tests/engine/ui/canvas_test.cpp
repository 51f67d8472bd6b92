/*
 * Checks how a canvas draws its objects and which of them a point hits. The tests hang boxes of
 * 100 by 100 under a root canvas on a screen of 200 by 200, then read single pixels from a
 * screenshot or ask for the topmost hit. Reading a pixel steps a frame first, so changes made just
 * before are in the picture; hit tests are also made without a step in between.
 */
#include "engine/ui/canvas.h"

#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Vec2 Middle{100, 100};

struct Shouting : ITextPreprocessor {
    std::string PreprocessText(const std::string& text) override { return text + Ending; }

    // Can change without the text component noticing, which is what makes an explicit Refresh
    // necessary.
    std::string Ending = "!";
};

class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Screen::Resize({200, 200});
        m_root.Add<Canvas>();
        m_root.Add<Raycaster>();
    }

    // 100 by 100, in the middle of its parent.
    static Image& AddBox(Object& parent, Color color) { return parent.AddChild("Box").Add<Image>(nullptr, color); }

    Pixel Shown(Vec2 point) {
        Step();
        const Bitmap picture = m_renderer.Screenshot();
        // Points count y upward from the bottom while the bitmap's rows start at the top: with a
        // height of 200, y = 100 is row 99.
        return picture.At(static_cast<int>(point.x), picture.Height - 1 - static_cast<int>(point.y));
    }

    Object& m_root = Object::Create("Canvas");
    Renderer m_renderer;
};

TEST_F(CanvasTest, TheScalerMapsCanvasUnitsToPixels) {
    auto& scaler = m_root.Add<CanvasScaler>();
    RectTransform& box = AddBox(m_root, Red).GetRect();
    box.SetAnchors({1, 1}, {1, 1});
    Screen::Resize({540, 1200});
    Step();
    EXPECT_EQ(m_root.GetRect().Size(), Vec2(1080, 2400));
    // The canvas has twice the screen's units, so the scale is 0.5. The box is centred on the
    // corner (1080, 2400), and its lower left corner (1030, 2350) shows at (515, 1175).
    EXPECT_EQ(box.ToScreen({-50, -50}), Vec2(515, 1175));
    EXPECT_EQ(box.FromScreen({515, 1175}), Vec2(-50, -50));

    scaler.m_mode = CanvasScaler::Mode::Match;
    scaler.m_match = 1;
    Step();
    // A match of 1 follows the height alone: 1200 pixels for 1920 units is 0.625, and 540 / 0.625
    // gives a width of 864.
    EXPECT_EQ(m_root.GetRect().Size(), Vec2(864, 1920));
}

TEST_F(CanvasTest, ANestedCanvasLiftsItsObjectAndNeedsARaycasterToBeHit) {
    Image& button = AddBox(m_root, Red);
    Image& dimming = AddBox(m_root, Green);
    EXPECT_EQ(Shown(Middle).G, 255);
    EXPECT_EQ(Canvas::HitTest(Middle), &dimming);

    auto& lifted = button.Owner().Add<Canvas>(1000);
    EXPECT_EQ(Shown(Middle).R, 255);
    // The nested canvas already draws on top, but without its own Raycaster its box is skipped,
    // and the hit falls to the later sibling.
    EXPECT_EQ(Canvas::HitTest(Middle), &dimming);
    button.Owner().Add<Raycaster>();
    EXPECT_EQ(Canvas::HitTest(Middle), &button);
    EXPECT_EQ(button.GetRect().Size(), Vec2(100));

    lifted.RemoveNow();
    EXPECT_EQ(Shown(Middle).G, 255);
    EXPECT_EQ(Canvas::HitTest(Middle), &dimming);
}

TEST_F(CanvasTest, GroupSwitchesAreSeparateAndInherited) {
    auto& outer = m_root.AddChild("Outer").Add<CanvasGroup>();
    Image& box = AddBox(outer.Owner(), Red);
    outer.SetAlpha(0.5f);
    box.Owner().Add<CanvasGroup>().SetAlpha(0.5f);
    // Alphas multiply down the tree: 0.5 * 0.5 * 255 is about 64. A nested canvas in between must
    // not break that inheritance.
    EXPECT_NEAR(Shown(Middle).R, 64, 2);
    box.Owner().Add<Canvas>(1);
    box.Owner().Add<Raycaster>();
    EXPECT_NEAR(Shown(Middle).R, 64, 2);

    outer.SetAlpha(0);
    outer.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(box.Owner()));
    // Neither zero alpha nor a group that refuses interaction lets the pointer through; only the
    // raycast switch does.
    EXPECT_EQ(Canvas::HitTest(Middle), &box);
    outer.SetBlocksRaycasts(false);
    EXPECT_EQ(Canvas::HitTest(Middle), nullptr);
    outer.SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(box.Owner()));
    EXPECT_EQ(Canvas::HitTest(Middle), &box);
}

TEST_F(CanvasTest, HitsFollowRotationAndScale) {
    Image& box = AddBox(m_root, Red);
    box.Owner().SetLocalRotation(Math::RotationZ(45));
    // Turned by 45 degrees, the box reaches 70.7 units sideways, so 65 is inside. The point (45,
    // 45) from the centre lies 63.6 along a turned axis, beyond the half side of 50.
    EXPECT_EQ(Canvas::HitTest({165, 100}), &box);
    EXPECT_EQ(Canvas::HitTest({145, 145}), nullptr);
    box.Owner().SetLocalScale(0.0f);
    EXPECT_EQ(Canvas::HitTest(Middle), nullptr);
}

TEST_F(CanvasTest, AClipLimitsDrawingAndHitsAndCullsWhatIsOutside) {
    Object& viewport = m_root.AddChild("Viewport");
    viewport.Add<RectClip>();
    Image& box = AddBox(viewport, Red);
    box.GetRect().SetAnchoredPosition({40, 0});
    // The viewport spans 50 to 150 and the shifted box 90 to 190, so x = 155 is on the box but
    // outside the clip.
    EXPECT_EQ(Shown({145, 100}).R, 255);
    EXPECT_EQ(Shown({155, 100}).R, 0);
    EXPECT_EQ(Canvas::HitTest({145, 100}), &box);
    EXPECT_EQ(Canvas::HitTest({155, 100}), nullptr);

    box.GetRect().SetAnchoredPosition({110, 0});
    m_renderer.Build();
    EXPECT_EQ(m_renderer.List().VertexCount(), 0);
}

TEST_F(CanvasTest, FillsShowTheirPart) {
    struct Case {
        Fill Kind;
        float Amount;
        Vec2 Inside;
        Vec2 Outside;
    };
    Image& box = AddBox(m_root, Red);
    const auto square =
        Sprite::FromSvg("square", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    for (const Ptr<const Sprite> sprite : {Ptr<const Sprite>(), square}) {
        box.SetSprite(sprite);
        // The box spans 50 to 150, so 0.3 from the left ends at x = 80. The round fills start at
        // the top: 0.3 clockwise covers 108 degrees, with the points at 46 and 153.
        // Counterclockwise, 0.9 leaves open the 36 degrees just right of the top, where (110, 140)
        // lies at 14.
        for (const Case& fill :
             {Case{Fill::FromLeft, 0.3f, {75, 100}, {85, 100}}, Case{Fill::FromRight, 0.3f, {125, 100}, {115, 100}},
              Case{Fill::FromBottom, 0.3f, {100, 75}, {100, 85}}, Case{Fill::FromTop, 0.3f, {100, 125}, {100, 115}},
              Case{Fill::Clockwise, 0.3f, {145, 143}, {120, 60}},
              Case{Fill::CounterClockwise, 0.9f, {145, 130}, {110, 140}}}) {
            SCOPED_TRACE(static_cast<int>(fill.Kind));
            box.SetFill(fill.Kind);
            box.SetFillAmount(fill.Amount);
            EXPECT_EQ(Shown(fill.Inside).R, 255);
            EXPECT_EQ(Shown(fill.Outside).R, 0);
        }
    }
}

TEST_F(CanvasTest, AGradientMayStartFromNothing) {
    AddBox(m_root, Red).SetGradient(Color::White().WithAlpha(0), Color::White());
    // A quarter of the way down, the alpha is 0.25, and 0.25 * 255 is about 64.
    EXPECT_NEAR(Shown({100, 125}).R, 64, 6);
    EXPECT_NEAR(Shown({100, 75}).R, 191, 6);
}

TEST_F(CanvasTest, TextIsPreprocessedAgainOnRefreshAndMarkupCanBeOff) {
    Shouting shouting;
    auto& text = m_root.AddChild("Text").Add<Text>("<b>Hey</b>");
    text.SetPreprocessor(&shouting);
    EXPECT_EQ(text.ShownText(), "Hey!");
    shouting.Ending = "?";
    text.Refresh();
    EXPECT_EQ(text.ShownText(), "Hey?");
    text.SetPreprocessor(nullptr);
    text.SetMarkup(false);
    EXPECT_EQ(text.ShownText(), "<b>Hey</b>");
}

TEST_F(CanvasTest, ACopyLooksTheSameUnderAnotherParent) {
    Object& slot = m_root.AddChild("Slot");
    slot.GetRect().SetAnchoredPosition({20, -10});
    Object& card = AddBox(slot, Red).Owner();
    card.GetRect().SetAnchors({0, 0}, {1, 1});
    card.GetRect().SetOffsets({10, 0}, {0, -20});
    card.Add<CanvasGroup>().SetAlpha(0.8f);
    AddBox(card, Green).Owner().SetActive(false);
    Shouting shouting;
    card.AddChild("Name").Add<Text>("Hi", TextStyle{}, Green).SetPreprocessor(&shouting);
    Step();
    const Bitmap original = m_renderer.Screenshot();

    // The card stretches over a slot of 100 by 100 but its copy sits under a root of 200 by 200,
    // so carrying over the anchors and offsets unchanged would alter its size. The slot goes
    // before the second screenshot, so only the copy can produce the same pixels.
    CopyAppearance(card, m_root);
    slot.DestroyNow();
    Step();
    EXPECT_TRUE(m_renderer.Screenshot().Pixels == original.Pixels);
}

} // namespace
