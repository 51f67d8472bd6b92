/*
 * Times two kinds of per-frame work without any drawing: circle casts against a field of boxes,
 * and a frame loop step that advances a thousand animators. Both create their objects and inputs
 * before the allocation counter starts, and shut the frame loop down after the timed loop.
 */
#include "bench/allocation_counter.h"
#include "engine/animation/animator.h"
#include "engine/async/random.h"
#include "engine/frame_loop.h"
#include "engine/physics/physics.h"

namespace {

void Cast3000CirclesAt60Boxes(benchmark::State& state) {
    for (int i = 0; i < 60; ++i) {
        Object& block = Object::Create("Block");
        // Seven columns from x -3 to 3, with rows 1.5 apart from y -6 up. The row is a
        // whole-number division: box 59 is in column 3 and row 8, at (0, 6), and that last row
        // holds only four boxes.
        block.SetPosition(Vec2(i % 7 - 3, i / 7 * 1.5f - 6));
        block.Add<BoxCollider>(Vec2(0.9f));
    }
    std::vector<std::pair<Vec2, Vec2>> casts(3000);
    for (auto& [origin, direction] : casts) {
        // Drawn before the timing, so that random numbers cost nothing in it and each iteration
        // repeats the same casts.
        origin = Random::InsideUnitCircle() * Vec2(3.5f, 7);
        direction = Random::InsideUnitCircle();
    }
    std::array<CastHit, 10> hits;
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            for (const auto& [origin, direction] : casts) {
                benchmark::DoNotOptimize(Physics::CircleCast(origin, 0.15f, direction, 0.3f, hits));
            }
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(Cast3000CirclesAt60Boxes)->Unit(benchmark::kMicrosecond);

// Every clip is running: a long one once, or a short one over and over.
void FrameOf1000Animators(benchmark::State& state, bool looping) {
    // At 60 frames a second the short clip starts over about every six frames, while the long one
    // would need sixty million to end.
    const float length = looping ? 0.1f : 1e6f;
    AnimationClip clip = AnimationClip("Bob").Scale("", {{0, 1}, {length, 1.1f, Ease::InOutSine}});
    const AnimatorController controller({looping ? clip.Looping() : clip});
    for (int i = 0; i < 1000; ++i) {
        Object::Create("Monster").Add<Animator>(controller);
    }
    FrameLoop::Step(0.25f);
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            FrameLoop::Step(1.0f / 60);
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK_CAPTURE(FrameOf1000Animators, Once, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf1000Animators, Looping, true)->Unit(benchmark::kMicrosecond);

} // namespace
