/*
 * Checks that a renderer which keeps drawing data from frame to frame gives exactly what a build
 * from nothing gives. The fixture sets up a small scene; Frame() advances it and builds with
 * keeping on, Fresh() builds with keeping off, and both return plain copies that can be compared.
 * Two tests cover cases of their own, a world sprite with open fields and an atlas whose pixels
 * were dropped, while a table of named changes runs through one parameterised test. Fresh() does
 * not step the scene, so a comparison means something only when both look at the same moment.
 */
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

// Long enough for every size to count as steady and be drawn pixel for pixel.
constexpr int SettlingFrames = 15;

// The attributes go into the svg tag itself, which is how a test asks for a sliced border or
// another unit size on the same shape.
Ptr<const Sprite> Square(std::string_view attributes = "") {
    return Sprite::FromSvg(
        "square",
        fmt::format(R"(<svg width="24" height="24" {}><rect width="24" height="24" rx="8" fill="#fff"/></svg>)",
                    attributes));
}

// A copy of what a picture holds, the textures aside.
struct Drawing {
    // Copies into vectors of its own, so that a drawing taken earlier stays as it was while the
    // renderer builds later frames.
    explicit Drawing(const Picture& picture)
        : Width(picture.Width), Height(picture.Height), Background(picture.Background),
          Vertices(picture.Vertices.begin(), picture.Vertices.end()),
          Indices(picture.Indices.begin(), picture.Indices.end()),
          Batches(picture.Batches.begin(), picture.Batches.end()) {}

    // Compares floats exactly, with no tolerance. Texture contents are left out, but texture
    // indices and U and V count, so a glyph or sprite that moved to another place in the atlas
    // makes two drawings differ.
    bool operator==(const Drawing& other) const {
        const auto sameVertex = [](const Vertex& a, const Vertex& b) {
            return a.X == b.X && a.Y == b.Y && a.Tint == b.Tint && a.U == b.U && a.V == b.V;
        };
        // The ranges count as well as the clip: the same triangles split into batches differently
        // are not equal.
        const auto sameBatch = [](const Batch& a, const Batch& b) {
            return a.TextureIndex == b.TextureIndex && a.Clip == b.Clip && a.FirstVertex == b.FirstVertex &&
                   a.VertexCount == b.VertexCount && a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount;
        };
        return Width == other.Width && Height == other.Height && Background == other.Background &&
               std::ranges::equal(Vertices, other.Vertices, sameVertex) && Indices == other.Indices &&
               std::ranges::equal(Batches, other.Batches, sameBatch);
    }

    int Width;
    int Height;
    Pixel Background;
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Batch> Batches;
};

// A canvas with a sliced panel, an icon, a text, a faded group and a clipped list, under a second canvas.
class KeptDrawingTest : public EngineTest {
public:
    // The member initialisers have already made the camera and the canvas when this body runs; it
    // fills in the pointers that the changes use later.
    KeptDrawingTest() {
        Screen::Resize({300, 400});
        m_canvas.Add<Canvas>();
        m_panel = &Place(m_canvas.AddChild("Panel"), {20, 20}, {200, 120}).Add<Image>(Square(R"(data-border="8")"));
        m_icon =
            &Place(m_panel->Owner().AddChild("Icon"), {10, 10}, {40, 40}).Add<Image>(Square(), Color::Hex(0x4cd964));
        m_text = &Place(m_panel->Owner().AddChild("Label"), {60, 10}, {120, 40})
                      .Add<Text>("Still", TextStyle{.size = 20, .outline = 2});
        Object& faded = Place(m_canvas.AddChild("Faded"), {20, 160}, {200, 60});
        m_group = &faded.Add<CanvasGroup>();
        m_group->SetAlpha(0.5f);
        Place(faded.AddChild("Bar"), {0, 0}, {200, 20}).Add<Image>(nullptr, Color::Hex(0xff5d5d));
        m_list = &Place(m_canvas.AddChild("List"), {20, 240}, {200, 100});
        m_list->Add<RectClip>();
        // The rows start at 0, 30, 60 and 90 and are 26 high, so the last one ends at 116 and the
        // list, 100 high, cuts 16 off it.
        for (int i = 0; i < 4; ++i) {
            Place(m_list->AddChild("Row"), {0, 30.0f * i}, {200, 26}).Add<Image>(nullptr, Color::Hex(0x4f8cff));
        }
        Object& overlay = Object::Create("Overlay");
        overlay.Add<Canvas>();
        Place(overlay.AddChild("Badge"), {200, 120}, {40, 40}).Add<Image>(Square(), Color::Hex(0xffc53d));
        // Turned, so that it is drawn from a soft rasterisation whose size the quality chooses.
        m_icon->Owner().SetLocalRotation(Math::RotationZ(10));
    }
    // The level is global and the "Quality" change lowers it, so it is put back for the tests that
    // follow.
    ~KeptDrawingTest() override { Quality::SetLevel(Quality::High); }

    // The rectangle from its parent's bottom left corner.
    static Object& Place(Object& object, Vec2 corner, Vec2 size) {
        // With both anchors on one point the size delta is the whole size, and with the pivot at
        // 0, 0 the anchored position is that of the corner.
        RectTransform& rect = object.GetRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return object;
    }

    // Static and public, as the changes below are plain lambdas outside the class.
    static Object& AddWorldSprite() {
        Object& object = Object::Create("World Sprite");
        object.SetLocalPosition(Vec3(-1, 1, 0));
        object.Add<SpriteRenderer>(Square());
        return object;
    }

    // Steps before building, so a change made just before the call is in the drawing returned.
    Drawing Frame() {
        Step();
        m_renderer.Build();
        return Drawing(m_renderer.List().Finish());
    }

    // What the same scene gives when nothing is kept.
    Drawing Fresh() {
        // Keeping is switched back on before returning, or the frames after this one would no
        // longer test it.
        m_renderer.SetKeeping(false);
        m_renderer.Build();
        Drawing fresh(m_renderer.List().Finish());
        m_renderer.SetKeeping(true);
        return fresh;
    }

    // Built by a lambda called on the spot, since the background can be set only once the
    // component exists. Members initialise in the order declared, so the camera comes before the
    // canvas.
    Object& m_camera = []() -> Object& {
        Object& camera = Object::Create("Camera");
        camera.Add<Camera>().m_background = Color::Hex(0x2a2060);
        return camera;
    }();
    Object& m_canvas = Object::Create("Canvas");
    Image* m_panel;
    Image* m_icon;
    Text* m_text;
    CanvasGroup* m_group;
    Object* m_list;
    Renderer m_renderer;
};

// Its settings are open fields, which nobody is told of.
TEST_F(KeptDrawingTest, AWorldSpriteIsDrawnAnewInEveryFrame) {
    auto& sprite = AddWorldSprite().Get<SpriteRenderer>();
    for (int i = 0; i < SettlingFrames; ++i) {
        Frame();
    }
    const Drawing before = Frame();
    // Written straight to the field with no setter, so only reading the sprite anew can show the
    // new size.
    sprite.m_size = Vec2(2, 1);
    const Drawing after = Frame();
    EXPECT_EQ(after, Fresh());
    // Without this the test would also pass if the size had no effect on the drawing.
    EXPECT_FALSE(after == before);
}

// As a window does whose graphics card keeps the atlas: its pages are held only until they are copied there.
TEST_F(KeptDrawingTest, AScreenshotIsTheSameOnceThePagesAreOnlyOnTheCard) {
    for (int i = 0; i < SettlingFrames; ++i) {
        Frame();
    }
    const Bitmap before = m_renderer.Screenshot();
    Frame();
    Atlas& atlas = m_renderer.List().GetAtlas();
    // Empties the lists of changes as a finished copy to the card would. The assertion after the
    // discard makes sure that pixels really are missing, as otherwise the screenshot would prove
    // nothing.
    for (Texture& texture : atlas.Textures()) {
        texture.Changed.clear();
    }
    atlas.DiscardPixels();
    ASSERT_FALSE(atlas.HasAllPixels());

    // The screenshot has to bring the pixels back by itself. Comparing inside EXPECT_TRUE keeps a
    // failure from printing both bitmaps.
    EXPECT_TRUE(m_renderer.Screenshot().Pixels == before.Pixels);
    EXPECT_TRUE(atlas.HasAllPixels());
    EXPECT_EQ(Frame(), Fresh());
}

// The name ends up in the test's name, so it must be unique and made of letters and digits; Make
// gets the running fixture and alters its scene.
struct Change {
    const char* Name;
    std::function<void(KeptDrawingTest&)> Make;
};

// GoogleTest finds this by its name and argument type; without it a failure would print the struct
// as raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

// Adds the parameter to the fixture. A case is then called, for example,
// KeptDrawingTest/EachChange.ShowsAsAFrameBuiltAnewWould/Move.
class EachChange : public KeptDrawingTest, public testing::WithParamInterface<Change> {};

// After a still frame each kind of change shows at once and after it settles, exactly as a frame built from nothing.
TEST_P(EachChange, ShowsAsAFrameBuiltAnewWould) {
    for (int i = 0; i < SettlingFrames; ++i) {
        Frame();
    }
    const Drawing still = Frame();
    // An assertion rather than an expectation: if the still frame is already wrong, nothing after
    // the change could be blamed on the change.
    ASSERT_EQ(still, Fresh());

    GetParam().Make(*this);
    const Drawing changed = Frame();
    EXPECT_EQ(changed, Fresh());
    EXPECT_FALSE(changed == still) << "the change shows in nothing drawn";
    // Something being resized may be drawn differently until its size counts as steady, so the
    // comparison is repeated after that switch.
    for (int i = 0; i < SettlingFrames; ++i) {
        Frame();
    }
    EXPECT_EQ(Frame(), Fresh());
}

// To cover another setter, add an entry whose effect reaches the vertices, batches, background or
// size; otherwise the check against the still frame fails.
INSTANTIATE_TEST_SUITE_P(
    KeptDrawingTest, EachChange,
    testing::Values(
        Change{"Move",
               [](KeptDrawingTest& test) {
                   test.m_icon->GetRect().SetAnchoredPosition({14, 12});
               }},
        Change{"MoveParent",
               [](KeptDrawingTest& test) {
                   // The icon and the label are children of the panel and have to move along,
                   // though nothing is set on them.
                   test.m_panel->GetRect().SetAnchoredPosition({30, 25});
               }},
        Change{"Resize",
               [](KeptDrawingTest& test) {
                   test.m_panel->GetRect().SetSizeDelta({220, 130});
               }},
        Change{"Rotate", [](KeptDrawingTest& test) { test.m_icon->Owner().SetLocalRotation(Math::RotationZ(30)); }},
        Change{"Scale", [](KeptDrawingTest& test) { test.m_icon->Owner().SetLocalScale(1.5f); }},
        Change{"Colour", [](KeptDrawingTest& test) { test.m_icon->SetColor(Color::Hex(0xffc53d)); }},
        Change{"Alpha", [](KeptDrawingTest& test) { test.m_text->SetAlpha(0.25f); }},
        Change{"GroupAlpha", [](KeptDrawingTest& test) { test.m_group->SetAlpha(0.9f); }},
        Change{"Text", [](KeptDrawingTest& test) { test.m_text->SetText("Moving"); }},
        Change{"TextStyle", [](KeptDrawingTest& test) { test.m_text->SetStyle({.size = 24, .outline = 2}); }},
        Change{"Sprite", [](KeptDrawingTest& test) { test.m_icon->SetSprite(Square(R"(data-units="50")")); }},
        Change{"NoSprite", [](KeptDrawingTest& test) { test.m_icon->SetSprite(nullptr); }},
        Change{"Fill", [](KeptDrawingTest& test) { test.m_icon->SetFillAmount(0.4f); }},
        Change{"Gradient",
               [](KeptDrawingTest& test) { test.m_panel->SetGradient(Color::White(), Color::Hex(0x6c4cf0)); }},
        Change{"Disable", [](KeptDrawingTest& test) { test.m_icon->SetEnabled(false); }},
        Change{"Deactivate", [](KeptDrawingTest& test) { test.m_panel->Owner().SetActive(false); }},
        Change{"Order", [](KeptDrawingTest& test) { test.m_panel->Owner().MoveToLast(); }},
        Change{"Reparent", [](KeptDrawingTest& test) { test.m_icon->Owner().SetParent(test.m_list); }},
        Change{"Add",
               [](KeptDrawingTest& test) {
                   KeptDrawingTest::Place(test.m_canvas.AddChild("New"), {240, 20}, {40, 40}).Add<Image>();
               }},
        Change{"Destroy", [](KeptDrawingTest& test) { test.m_list->Child(0).DestroyNow(); }},
        Change{"Unclip", [](KeptDrawingTest& test) { test.m_list->Get<RectClip>().SetEnabled(false); }},
        Change{"ScrollInClip",
               [](KeptDrawingTest& test) {
                   // Moves the first row from 0 to 90, onto the fourth, where the clip at 100 now
                   // cuts it too.
                   test.m_list->Child(0).GetRect().SetAnchoredPosition({0, 90});
               }},
        Change{"CanvasOrder", [](KeptDrawingTest& test) { test.m_canvas.Get<Canvas>().SetSortingOrder(1); }},
        Change{"Background", [](KeptDrawingTest& test) { test.m_camera.Get<Camera>().m_background = Color::Black(); }},
        Change{"WorldSprite", [](KeptDrawingTest&) { KeptDrawingTest::AddWorldSprite(); }},
        Change{"Screen",
               [](KeptDrawingTest&) {
                   Screen::Resize({320, 420});
               }},
        Change{"Quality", [](KeptDrawingTest&) { Quality::SetLevel(Quality::Low); }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.Name); });

} // namespace
