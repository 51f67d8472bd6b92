/*
 * Runs particle systems for a set number of frames and checks how many particles exist or what
 * colour they leave on the screen. Counts are read from the system itself; positions and fading
 * are read from one pixel of a screenshot on the row through the screen's centre. The expected
 * numbers rest on 60 steps making one second.
 */
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The red of the screen at this many pixels to the right of its centre.
    int RedAt(int x) {
        const glm::ivec2 center(Screen::Size / 2.0f);
        return m_renderer.Screenshot().At(center.x + x, center.y).R;
    }

    Renderer m_renderer;
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndRateOncePerRun) {
    struct Case {
        ParticleSettings Settings;
        int After150Frames;
    };
    // 150 frames are 2.5 seconds, and a run lasts one second where no duration is given. The first
    // case adds 3 + 4 + 5 = 12; the looping one bursts at 0, 1 and 2 seconds, giving 9; a rate of
    // 10.5 makes 10 whole particles. A loop of no length bursts just once instead of without end.
    const Case cases[] = {
        {{.bursts = {{3}, {4, 0.5f}, {5, 1}}, .lifetime = {9}}, 12},
        {{.loop = true, .bursts = {{3}}, .lifetime = {9}}, 9},
        {{.duration = 0, .loop = true, .bursts = {{3}}, .lifetime = {9}}, 3},
        {{.rate = 10.5f, .lifetime = {9}}, 10},
        {{.loop = true, .rate = 1000, .maxParticles = 20, .lifetime = {9}}, 20},
        {{.bursts = {{3}}, .lifetime = {2}}, 0},
        {{.playOnEnable = false, .bursts = {{3}}, .lifetime = {9}}, 0},
    };
    for (const Case& test : cases) {
        auto& system = Object::Create("Particles").Add<ParticleSystem>(test.Settings);
        Step(150);
        EXPECT_EQ(system.ParticleCount(), test.After150Frames) << &test - cases;
    }
}

TEST_F(ParticleSystemTest, ALowerQualityMakesAShareOfTheParticles) {
    // High comes last, so the global level is left there.
    for (const auto& [level, made] : {std::pair(Quality::Low, 5), {Quality::Medium, 10}, {Quality::High, 20}}) {
        Quality::SetLevel(level);
        auto& system = Object::Create("Particles").Add<ParticleSystem>(ParticleSettings{.lifetime = {9}});
        // Emitted one by one, so the share must add up across calls: a quarter of one particle,
        // rounded each time, could never give 5.
        for (int i = 0; i < 20; ++i) {
            system.Emit(1);
        }
        EXPECT_EQ(system.ParticleCount(), made) << level;
        system.Owner().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, OnlyWorldSpaceParticlesStayBehind) {
    // Half the screen's height as the orthographic size makes one world unit one pixel.
    Object::Create("Camera").Add<Camera>().m_orthographicSize = Screen::Size.y / 2;
    for (const bool worldSpace : {false, true}) {
        Object& emitter = Object::Create("Particles");
        emitter.Add<ParticleSystem>(ParticleSettings{.worldSpace = worldSpace, .size = {20}}).Emit(1);
        emitter.SetPosition(Vec2(100, 0));
        EXPECT_EQ(RedAt(0), worldSpace ? 255 : 0);
        EXPECT_EQ(RedAt(100), worldSpace ? 0 : 255);
        emitter.DestroyNow();
    }
}

TEST_F(ParticleSystemTest, UnderACanvasTheyFlyInItsUnitsAndFadeWithIt) {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Raycaster>();
    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    canvas.AddChild("Particles")
        .Add<ParticleSystem>(ParticleSettings{.direction = {0}, .speed = {200}, .size = {10}})
        .Emit(1);
    Step(30);
    // Half a second at a speed of 200 gives 100 units, and half of 255 over black rounds to 128.
    EXPECT_EQ(RedAt(100), 128);
    EXPECT_EQ(RedAt(0), 0);
    EXPECT_EQ(Canvas::HitTest(Screen::Size / 2.0f), nullptr);
}

} // namespace
