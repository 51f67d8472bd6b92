/*
 * Tests what is drawn in the world: the camera and its rigs, sorting, sprites, text, lines and
 * trails. Most tests place objects under one root and read single pixels through Seen(), which
 * renders a new screenshot at each call, so a changed field shows without a step. Movement over
 * time needs Step(), with 60 steps to a second. The randomised test compares vertex lists instead,
 * from a renderer that keeps its list and from the same one with keeping off.
 */
#include "engine/render/renderer.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/line_renderer.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

#include <random>

namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);

// Ten pixels to a world unit, with the origin in the middle of the screen.
class WorldTest : public EngineTest {
protected:
    WorldTest() { Screen::Resize({100, 100}); }
    ~WorldTest() override { Screen::Resize(m_screenSize); }

    // With no sprite this is a plain square of 2 by 2 units, covering -1 to 1 around its parent's
    // origin.
    static SpriteRenderer& Square(Object& parent, Color color, int order = 0) {
        auto& square = parent.AddChild("Square").Add<SpriteRenderer>(nullptr, order, color);
        square.m_size = Vec2(2);
        return square;
    }

    // As 0xRRGGBB.
    int Seen(Vec2 world = {0, 0}) {
        // The camera counts y from the bottom and the bitmap counts rows from the top, hence 99 -
        // y: the origin is at 50, 50 and is read from row 49.
        const glm::ivec2 point(m_camera.WorldToScreen({world, 0}));
        const Pixel pixel = m_renderer.Screenshot().At(point.x, 99 - point.y);
        return pixel.R << 16 | pixel.G << 8 | pixel.B;
    }

    // Initialised before the constructor's body resizes the screen, so it holds the earlier size,
    // which the destructor puts back.
    const Vec2 m_screenSize = Screen::Size;
    Camera& m_camera = Object::Create("Camera").Add<Camera>();
    Object& m_world = Object::Create("World");
    Renderer m_renderer;
};

TEST_F(WorldTest, TheCameraConvertsBothWaysEvenWhenTilted) {
    m_camera.Owner().SetPosition(Vec3(1, 2, -10));
    // The point is 2 units right of the camera, at 50 + 20 = 70. The next one is 5 units above it,
    // at the very top of the view.
    EXPECT_EQ(m_camera.WorldToScreen({3, 2, 0}), Vec2(70, 50));
    EXPECT_EQ(m_camera.WorldToViewport({1, 7, 0}), Vec2(0.5f, 1));

    m_camera.Owner().SetRotation(Quat(Vec3(-0.4f, 0, 0.3f)));
    const Vec3 point = {3, -1, 0};
    // A screen point fits a whole line in the world; the test point has z = 0 because that is the
    // plane the camera converts back to.
    EXPECT_NEAR(glm::distance(m_camera.ScreenToWorld(m_camera.WorldToScreen(point)), point), 0, 1e-4);
}

TEST_F(WorldTest, TheCameraCutsToItsFirstRigAndBlendsToLaterOnes) {
    Object& near = m_world.AddChild("Near");
    near.SetPosition(Vec2(0, 4));
    near.Add<CameraRig>();
    Step();
    EXPECT_EQ(m_camera.Owner().Position().y, 4);

    Object& far = m_world.AddChild("Far");
    far.SetPosition(Vec2(0, 24));
    far.Add<CameraRig>().m_orthographicSize = 9;
    // Half of a two-second blend: y is halfway from 4 to 24, so 14, and the size halfway from 5 to
    // 9, so 7.
    Step(60);
    EXPECT_NEAR(m_camera.Owner().Position().y, 14, 0.01);
    EXPECT_NEAR(m_camera.m_orthographicSize, 7, 0.01);

    far.SetActive(false);
    Step();
    // The blend back starts where the camera is now, not at the far rig, so one frame later it has
    // hardly moved.
    EXPECT_NEAR(m_camera.Owner().Position().y, 14, 0.02);
    Step(121);
    EXPECT_EQ(m_camera.Owner().Position().y, 4);
}

TEST_F(WorldTest, SortsByOrderThenDepthThenHierarchy) {
    SpriteRenderer& red = Square(m_world, Red);
    SpriteRenderer& green = Square(m_world, Green);
    // Switching red off and on makes it the latest one enabled. Green must still cover it, as the
    // order in the tree decides and not the order of enabling.
    red.Owner().SetActive(false);
    red.Owner().SetActive(true);
    EXPECT_EQ(Seen(), 0x00ff00);
    // The camera looks from negative z, so -1 is nearer than green's 0.
    red.Owner().SetPosition(Vec3(0, 0, -1));
    EXPECT_EQ(Seen(), 0xff0000);
    green.m_sortingOrder = 1;
    EXPECT_EQ(Seen(), 0x00ff00);
    green.SetEnabled(false);
    EXPECT_EQ(Seen(), 0xff0000);
}

TEST_F(WorldTest, ASortingGroupSortsAsOne) {
    Square(m_world, Blue, 5);
    Object& owner = Square(m_world, Green, 100).Owner();
    Square(owner, Red, 50);
    // Inside the group 100 and 50 only order green over red. Against blue's 5 the whole group
    // counts as 4 and lies below, then as 6 and lies above.
    auto& group = owner.Add<SortingGroup>(4);
    EXPECT_EQ(Seen(), 0x0000ff);
    group.m_sortingOrder = 6;
    EXPECT_EQ(Seen(), 0x00ff00);
}

// Where and in what colour each vertex is, in the order drawn.
std::vector<std::tuple<float, float, Pixel>> Drawn(Renderer& renderer) {
    // Reads the list as last built, so Build() has to come first.
    std::vector<std::tuple<float, float, Pixel>> drawn;
    for (const Vertex& vertex : renderer.List().Finish().Vertices) {
        drawn.emplace_back(vertex.X, vertex.Y, vertex.Tint);
    }
    return drawn;
}

// Growing, pruning, moving, hiding, reordering and regrouping a tree at random: after every frame the kept list of
// renderers draws exactly what one collected from nothing does.
TEST_F(WorldTest, AKeptListDrawsAsAFreshOneThroughEveryChange) {
    // Fixed seeds repeat the same changes on each run, and the failure message names the seed and
    // the frame to stop at.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        const auto chance = [&](int outOf) { return random() % outOf == 0; };
        const auto pick = [&](std::vector<Ref<Object>>& objects) -> Object& {
            // Drops objects destroyed since the last pick. The root is never destroyed, so the
            // list cannot become empty and the modulo below is never by zero.
            std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
            return *objects[random() % objects.size()];
        };
        const auto add = [&](Object& parent) -> Object& {
            Object& child = parent.AddChild("Square");
            child.SetLocalPosition(Vec3(random() % 7 - 3.0f, random() % 7 - 3.0f, chance(3) ? -0.5f : 0));
            const Color color = Color::Hex(random() & 0xffffff);
            // One object in four gets two renderers, so that ties within a single object are
            // covered too; their sizes of 1 and 2 tell them apart.
            const int count = chance(4) ? 2 : 1;
            for (int i = 0; i < count; ++i) {
                child.Add<SpriteRenderer>(nullptr, static_cast<int>(random() % 3), color).m_size = Vec2(1 + i);
            }
            return child;
        };
        m_world.DestroyChildrenNow();
        std::vector<Ref<Object>> objects{m_world};
        std::vector<Ref<Component>> components;
        for (int frame = 0; frame < 150; ++frame) {
            // Counts down from 0 to 3 through zero, which makes one to four changes per frame.
            for (int change = random() % 4; change >= 0; --change) {
                Object& object = pick(objects);
                switch (random() % 12) {
                case 0:
                case 1: objects.emplace_back(add(object)); break;
                case 2: objects.emplace_back(add(add(object))); break;
                case 3:
                    // Pruning waits until more than 30 objects are listed, so the tree has grown
                    // before whole branches start to go. It happens either at once or through the
                    // deferred call.
                    if (&object != &m_world && objects.size() > 30) {
                        chance(2) ? object.DestroyNow() : object.Destroy();
                    }
                    break;
                case 4:
                    if (&object != &m_world) {
                        object.SetActive(!object.IsActive());
                    }
                    break;
                case 5:
                    if (auto* renderer = object.Find<SpriteRenderer>()) {
                        renderer->SetEnabled(!renderer->IsEnabled());
                    }
                    break;
                case 6: object.SetSiblingIndex(static_cast<int>(random() % 4)); break;
                case 7:
                    // A parent inside the object itself would close a loop in the tree.
                    if (Object& parent = pick(objects); &object != &m_world && !parent.IsWithin(object)) {
                        object.SetParent(&parent, Keep::World);
                    }
                    break;
                case 8: components.emplace_back(object.Add<SortingGroup>(static_cast<int>(random() % 3))); break;
                case 9:
                    // Groups also vanish along with their objects, so dead references go first,
                    // and an empty list must be ruled out before the modulo.
                    if (std::erase_if(components, [](const Ref<Component>& group) { return !group; });
                        !components.empty()) {
                        components[random() % components.size()]->RemoveNow();
                    }
                    break;
                case 10:
                    if (auto* renderer = object.Find<WorldRenderer>()) {
                        renderer->m_sortingOrder = static_cast<int>(random() % 3);
                    }
                    break;
                default:
                    // Reached for 11 alone. The rectangle is not used: asking for it is itself the
                    // change being tried. Otherwise just the depth changes, which reorders without
                    // moving anything sideways.
                    if (chance(8) && object.ChildCount() == 0) {
                        object.GetRect();
                    } else {
                        object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), chance(2) ? -0.5f : 0));
                    }
                    break;
                }
            }
            Step();
            m_renderer.Build();
            const auto kept = Drawn(m_renderer);
            m_renderer.SetKeeping(false);
            m_renderer.Build();
            // Stops at the first difference, as the frames after it would only repeat the same
            // mismatch.
            ASSERT_EQ(kept, Drawn(m_renderer)) << "seed " << seed << ", frame " << frame;
            m_renderer.SetKeeping(true);
        }
    }
}

TEST_F(WorldTest, SpritesFlipAroundTheirPivotAndLightUpEvenWhereDark) {
    auto& sprite = m_world.Add<SpriteRenderer>(Sprite::FromSvg(
        "test",
        R"(<svg width="400" height="200" data-pivot="0 0.5"><rect width="200" height="200" fill="#00f"/></svg>)"));
    EXPECT_EQ(Seen({1, 0}), 0x0000ff);
    sprite.m_flipX = true;
    sprite.m_highlight = {0.5f, 0.5f, 0.5f};
    sprite.m_multiply = {0.2f, 0.2f, 0.2f};
    // Multiplied first, then lightened: blue gives 1 * 0.2 + 0.5 = 0.7, which is b3, while red and
    // green give 0 + 0.5, which is 80. Black parts light up too, as the highlight is added.
    EXPECT_EQ(Seen({-1, 0}), 0x8080b3);
    EXPECT_EQ(Seen({-3, 0}), 0);
    EXPECT_EQ(Seen({1, 0}), 0);
}

TEST_F(WorldTest, TextWithNoBoxStaysOnOneLineAtItsOrigin) {
    // The space between the blocks is a place to wrap; if it did, the second block would leave the
    // row that is read at 2.8.
    m_world.Add<WorldText>("█ █", TextStyle{.size = 2, .align = TextAlign::Left});
    EXPECT_EQ(Seen({0.7f, 0}), 0xffffff);
    EXPECT_EQ(Seen({2.8f, 0}), 0xffffff);
    EXPECT_EQ(Seen({-0.7f, 0}), 0);
}

TEST_F(WorldTest, LinesKeepTheirWidthRoundCorners) {
    auto& line = m_world.Add<LineRenderer>(LineStyle{.startWidth = 1, .endWidth = 1});
    // The repeated point makes a segment with no length and so no direction, which must not spoil
    // the corner.
    const Vec3 points[] = {{-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 3, 0}};
    line.SetPoints(points);
    // This is 0.495 from the corner, just inside the half width of 0.5. A corner cut off straight
    // would not reach it.
    EXPECT_EQ(Seen({0.35f, -0.35f}), 0xffffff);
    EXPECT_EQ(Seen({-2, 0.65f}), 0);

    line.m_dotSpacing = 2;
    // Dots lie 2 apart along the path, and the corner is 3 along it. One unit up is at 4, on a
    // dot; two units up is at 5, in the gap.
    EXPECT_EQ(Seen({0, 1}), 0xffffff);
    EXPECT_EQ(Seen({0, 2}), 0);
}

TEST_F(WorldTest, ATrailFollowsItsObjectAndDrawsInWhenItStops) {
    auto& trail = m_world.Add<TrailRenderer>(LineStyle{.startWidth = 1, .endWidth = 1}, 0.5f);
    // Moves 8 units in one second, from -4 to 4. Half a second of trail is 4 units long, so it
    // ends near 0.
    for (int frame = 0; frame <= 60; ++frame) {
        m_world.SetPosition(Vec2(frame * 8.0f / 60 - 4, 0));
        Step();
        m_renderer.Build();
    }
    EXPECT_EQ(Seen({0.3f, 0}), 0xffffff);
    EXPECT_EQ(Seen({-0.3f, 0}), 0);
    EXPECT_LE(trail.PointCount(), 32);
    // A quarter of a second at rest takes 2 units off the tail, which now ends near 2.
    Step(15);
    EXPECT_EQ(Seen({1.7f, 0}), 0);
    EXPECT_EQ(Seen({2.3f, 0}), 0xffffff);

    // Switching the object off and on must forget the old points, although 3 was still covered a
    // moment ago.
    m_world.SetActive(false);
    m_world.SetActive(true);
    EXPECT_EQ(Seen({3, 0}), 0);
}

TEST_F(WorldTest, AScreenshotIsAPngOrAnError) {
    m_renderer.SaveScreenshot(m_dataFolder.Path() / "shot.png");
    EXPECT_THAT(Files::Read(m_dataFolder.Path() / "shot.png").value(), testing::StartsWith("\x89PNG"));
    // A missing folder is not created; the caller gets an exception.
    EXPECT_THROW(m_renderer.SaveScreenshot(m_dataFolder.Path() / "absent" / "shot.png"), std::runtime_error);
}

} // namespace
