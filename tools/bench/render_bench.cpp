/*
 * Times a frame of 3000 circling projectiles, each with a sprite and a trail, from moving them to
 * building the draw list. The scene is made once; each iteration then turns the positions, steps
 * the frame loop and builds, in that order, so that the list is built from the new positions.
 */
#include "engine/async/random.h"
#include "engine/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/line_renderer.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/object.h"

#include <benchmark/benchmark.h>

namespace {

// A frame of moving the projectiles and building the draw list; no pixels are made.
void Draw3000ProjectilesWithTrails(benchmark::State& state) {
    constexpr float FrameTime = 1.0f / 60;
    const Ptr<const Sprite> ball =
        Sprite::FromSvg("ball", R"(<svg width="30" height="30"><circle cx="15" cy="15" r="15" fill="#fff"/></svg>)");
    Object::Create("Camera").Add<Camera>();
    Object& volley = Object::Create("Volley");
    for (int i = 0; i < 3000; ++i) {
        Object& projectile = volley.AddChild("Projectile");
        projectile.SetLocalPosition(Math::Normalized(Random::InsideUnitCircle()) * Random::Range(1.5f, 2.5f));
        projectile.Add<TrailRenderer>(LineStyle{.startWidth = 0.2f, .endWidth = 0, .endColor = Color::Clear()}, 0.15f);
        projectile.Add<SpriteRenderer>(ball, 1);
    }

    Renderer renderer;
    const Quat turn = Math::RotationZ(6);
    for (auto _ : state) {
        for (Object* projectile : volley.Children()) {
            // Each projectile is turned about the volley's origin instead of turning the volley
            // once, so all 3000 positions change. A turn keeps the distance, so they stay between
            // 1.5 and 2.5 from the centre however many iterations run.
            projectile->SetLocalPosition(turn * projectile->LocalPosition());
        }
        FrameLoop::Step(FrameTime);
        renderer.Build();
    }
    state.counters["vertices"] = renderer.List().VertexCount();
    state.counters["batches"] = renderer.List().BatchCount();
    FrameLoop::Shutdown();
}
BENCHMARK(Draw3000ProjectilesWithTrails)->Unit(benchmark::kMillisecond);

} // namespace
