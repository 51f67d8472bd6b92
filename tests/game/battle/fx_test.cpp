/*
 * Runs the battle's visual effects in a stepped engine scene and checks what can be seen of them:
 * where instances come from, how they fade, move and turn, and how the camera frames an area. The
 * cases share one pattern: build an object, set the component's public fields, let simulated time
 * pass, then read position, colour or child count. Two cases create their object inactive, so that
 * the component is first enabled with its settings in place. The last test needs no scene and
 * checks curve arithmetic alone.
 */
#include "engine/render/world/camera.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/fx/animation_curve_sampler.h"
#include "game/battle/fx/decal.h"
#include "game/battle/fx/effect_fx.h"
#include "game/battle/fx/effect_pool.h"
#include "game/battle/fx/idle_animations.h"
#include "game/battle/fx/loot_fx.h"
#include "game/battle/game_manager.h"
#include "support/engine_test.h"

namespace {

using BattleFXTest = EngineTest;

TEST_F(BattleFXTest, PoolLendsTheSameInstanceAgainAndRefusesStrangers) {
    auto& pool = Object::Create("Pool").Add<EffectPool>();
    // The lifetime of 0.5 s ends within the 0.6 s stepped below. For a pooled instance that end
    // means going inactive while staying a child of the pool, so the reference to the first child
    // can still be used afterwards.
    const Template<EffectFX> ring("Ring", [](Object& root) { root.Add<EffectFX>().m_destroyAfter = 0.5f; });

    ring->Play({1, 2, 0});
    Object& first = pool.Owner().Child(0);
    EXPECT_EQ(first.Position(), Vec3(1, 2, 0));
    StepSeconds(0.6f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(pool.InUse().empty());

    ring->Play({3, 4, 0});
    EXPECT_EQ(pool.Owner().ChildCount(), 1);
    EXPECT_TRUE(first.IsActive());

    Object& stranger = Object::Create("Stranger");
    pool.Free(stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre("Trying to return non-pooled Stranger into EffectPool"));
}

TEST_F(BattleFXTest, BurstsShareOneInstance) {
    Object& pool = Object::Create("Pool").Add<SharedEffectPool>().Owner();
    // With playOnEnable off, the particles come from Play alone: two plays of a burst of 3 make 6.
    // The shared instance moves to the newer place, x = 2, and must keep the particles of the
    // first burst.
    const Template<ParticleEmitFX> sparks("Sparks", [](Object& root) {
        root.Add<ParticleEmitFX>();
        root.Add<ParticleSystem>(ParticleSettings{.playOnEnable = false, .bursts = {{3}}});
    });

    sparks->Play({1, 0, 0});
    sparks->Play({2, 0, 0});

    ASSERT_EQ(pool.ChildCount(), 1);
    EXPECT_EQ(pool.Child(0).Position().x, 2);
    EXPECT_EQ(pool.Child(0).Get<ParticleSystem>().ParticleCount(), 6);
}

TEST_F(BattleFXTest, DecalStaysThenFadesAndGoes) {
    // The Ref turns false once the object is destroyed, which the last check relies on. The checks
    // fall at 2.9, 3.5 and 4.1 s: still opaque, about half faded, gone.
    const Ref<Object> root = Object::Create("Decal");
    const auto& sprite = root->Add<SpriteRenderer>();
    root->Add<Decal>().m_rotateNode = root;

    StepSeconds(2.9f);
    EXPECT_EQ(sprite.GetColor().A, 1);
    StepSeconds(0.6f);
    EXPECT_NEAR(sprite.GetColor().A, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FALSE(root);
}

TEST_F(BattleFXTest, PingPongGoesThereAndBackInItsDuration) {
    // Created inactive, because the animation must find its start position and fields when it is
    // first enabled. The offset counts from that start: x goes from 5 to 6 in the first half of
    // the 2 s and is back at 5 at the end.
    Object& object = Object::Create("Mover", false);
    object.SetLocalPosition(Vec2(5, 0));
    auto& move = object.Add<LocalMoveAnimation>();
    move.m_type = LocalMoveAnimation::Type::PingPong;
    move.m_toOffset = {1, 0, 0};
    move.m_duration = 2;
    object.SetActive(true);

    StepSeconds(1);
    EXPECT_NEAR(object.LocalPosition().x, 6, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(object.LocalPosition().x, 5, 0.01f);
}

TEST_F(BattleFXTest, CameraShowsTheWholeAreaOnAnyScreen) {
    auto& fitter = Object::Create("Rig").Add<OrthographicCameraFitter>();
    fitter.m_camera = fitter.Owner().Add<CameraRig>();
    fitter.m_area = {8, 12};

    // The size is half the visible height. A square screen is limited by the area's height, 12 / 2
    // = 6. At 500 by 1500 the width limits it: 8 units across need 24 upwards, so 12.
    for (const auto& [screen, size] : {std::pair{Vec2(1000, 1000), 6.0f}, {Vec2(500, 1500), 12.0f}}) {
        Screen::Resize(screen);
        Step();
        EXPECT_FLOAT_EQ(fitter.m_camera->m_orthographicSize, size);
    }
}

TEST_F(BattleFXTest, CameraKeepsTheAreaOnTheScreensLowerEdge) {
    auto& fitter = Object::Create("Rig").Add<OrthographicCameraFitter>();
    // The camera sits on a child so that its local position shows the fitter's shift apart from
    // the rig's own place.
    fitter.m_camera = fitter.Owner().AddChild("Lens").Add<CameraRig>();
    fitter.m_area = {8, 12};
    fitter.m_alignment = {0.5f, 0};
    const Object& lens = fitter.m_camera->Owner();

    // Taller than the area: what is left over lies above it. Wider: on both sides.
    for (const auto& [screen, offset] : {std::pair{Vec2(500, 1500), Vec2(0, 6)}, {Vec2(1500, 1000), Vec2(0)}}) {
        Screen::Resize(screen);
        Step();
        // On the tall screen the half height is 12 but the area's is 6, so the lens rises by 6 and
        // the bottom edge stays at 6 - 12 = -6. On the wide one the height fits exactly and
        // nothing shifts.
        EXPECT_EQ(lens.LocalPosition(), Vec3(offset, 0)) << screen.x << "x" << screen.y;
        const float bottom = lens.Position().y - fitter.m_camera->m_orthographicSize;
        EXPECT_FLOAT_EQ(bottom, -6);
    }
}

TEST_F(BattleFXTest, LootOfALostOrForfeitedLevelStaysWhereItLanded) {
    const Template<> piece("Piece", [](Object& root) { root.Add<SpriteRenderer>(); });
    for (const Protocol::BattleResult result : {Protocol::BattleResult::Lose, Protocol::BattleResult::Forfeit}) {
        auto& loot = Object::Create("Loot").Add<LootFX>();
        loot.m_lootPrefab = piece;
        loot.m_count = 2;
        loot.Spawn();
        // The pieces get a second to land before their place is noted. Three more seconds after
        // the level's end would show any later movement.
        StepSeconds(1);
        const Vec3 landed = loot.Owner().Child(0).Position();

        GameManager::OnLevelEnd.Raise(result);
        StepSeconds(3);
        EXPECT_TRUE(loot.Owner().Child(0).IsActive());
        EXPECT_EQ(loot.Owner().Child(0).Position(), landed);
        loot.Owner().Destroy();
    }
}

TEST_F(BattleFXTest, SwingGoesToEachEndInTurn) {
    auto& swing = Object::Create("Swing").Add<RotateAnimation>();
    // Equal minimum and maximum leave a random draw no choice, and without a start offset the
    // swing begins at a known phase, so the angles can be foretold.
    swing.m_angleMinMax = Vec2(10);
    swing.m_speedMinMax = Vec2(1);
    swing.m_randomizeStartOffset = false;
    const auto angle = [&] { return glm::degrees(glm::eulerAngles(swing.Owner().LocalRotation()).z); };

    // Each leg takes 1 s. The angle is read 0.02 s before the leg ends, and the rest of the second
    // is then stepped so that the next reading falls at the same point of its leg.
    for (const float end : {10.0f, -10.0f, 10.0f}) {
        StepSeconds(0.98f);
        EXPECT_NEAR(angle(), end, 0.2f);
        StepSeconds(0.02f);
    }
}

TEST_F(BattleFXTest, DrawnLooksStayWithinTheirRanges) {
    int flippedY = 0;
    for (int i = 0; i < 40; ++i) {
        Object& object = Object::Create("Stain");
        // Starting at half alpha shows that the tint replaces the whole colour: the gradient's
        // ends are opaque, so alpha must come out as 1.
        auto& sprite = object.Add<SpriteRenderer>(nullptr, 0, Color::White().WithAlpha(0.5f));
        auto& mirror = object.Add<RandomMirror>();
        mirror.m_y = true;
        auto& scale = object.Add<RandomizeScale>();
        scale.m_min = 2;
        scale.m_max = 3;
        auto& tint = object.Add<RandomizeColor>();
        tint.m_gradient = Gradient::Between(Color::Hex(0xff0000), Color::Hex(0x0000ff));
        tint.m_spriteRenderers = {sprite};
        Step();

        EXPECT_FALSE(sprite.m_flipX);
        flippedY += sprite.m_flipY;
        EXPECT_GE(object.LocalScale().x, 2);
        EXPECT_LE(object.LocalScale().x, 3);
        EXPECT_EQ(object.LocalScale().x, object.LocalScale().y);
        EXPECT_EQ(sprite.GetColor().A, 1);
        // Between pure red and pure blue, one channel falls as much as the other rises, so a
        // colour on the gradient has a sum of 1.
        EXPECT_NEAR(sprite.GetColor().R + sprite.GetColor().B, 1, 1e-5f);
    }
    // Over 40 objects both outcomes must turn up. With an even chance, 40 equal draws would come
    // about twice in 2^40 runs.
    EXPECT_GT(flippedY, 0);
    EXPECT_LT(flippedY, 40);
}

TEST_F(BattleFXTest, BlinksAreBriefAndAppearingFadesInEachTime) {
    const Ptr<const Sprite> open =
        Sprite::FromSvg("open", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    const Ptr<const Sprite> shut =
        Sprite::FromSvg("shut", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    Object& face = Object::Create("Face", false);
    // The fade has to end at this 0.8 and not at full opacity, which the exact comparisons below
    // would reveal.
    auto& sprite = face.Add<SpriteRenderer>(open, 0, Color::White().WithAlpha(0.8f));
    auto& blink = face.Add<BlinkAnimation>();
    blink.m_spriteRenderer = sprite;
    blink.m_blinkSprite = shut;
    auto& appear = face.Add<SpriteRendererAppear>();
    appear.m_renderer = sprite;
    face.SetActive(true);

    // Within 3.1 s every blink has begun and ended, and each lasts 0.1 s.
    int shutFrames = 0;
    for (int frame = 0; frame < 3.2f / FrameTime; ++frame) {
        Step();
        shutFrames += sprite.m_sprite == shut;
        if (frame == 0) {
            EXPECT_LT(sprite.GetColor().A, 0.1f);
        }
    }
    EXPECT_GE(shutFrames, 5);
    EXPECT_EQ(sprite.GetColor().A, 0.8f);

    // Enabling again must restart the fade from near zero, and half a second is enough to reach
    // 0.8 once more.
    face.SetActive(false);
    face.SetActive(true);
    Step();
    EXPECT_LT(sprite.GetColor().A, 0.1f);
    StepSeconds(0.5f);
    EXPECT_EQ(sprite.GetColor().A, 0.8f);
}

TEST(AnimationCurveSamplerTest, InvertsTheAreaUnderItsCurve) {
    const IntegrateFunc flat([](float) { return 1.0f; }, 0, 2, 4);
    EXPECT_EQ(flat.Total(), 2);
    EXPECT_EQ(flat.Evaluate(0.75f), 0.75f);

    // Under a line from 0 to 1 the area up to t is t² / 2, and its share of the total is t². A
    // share of 0.25 is therefore reached at t = 0.5.
    EXPECT_NEAR(AnimationCurveSampler(Curve::Between(0, 1), 200).Invert(0.25f), 0.5f, 1e-3f);
    // Out here, the ends can never come within the bisection's precision.
    EXPECT_NEAR(AnimationCurveSampler(Curve{{5000, 1}, {5001, 1}}, 10).Invert(0.3f), 5000.3f, 1e-2f);
}

} // namespace
