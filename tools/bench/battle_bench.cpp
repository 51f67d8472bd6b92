#include "bench/allocation_counter.h"
#include "drive/driver.h"
#include "engine/async/random.h"
#include "engine/frame_loop.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/projectiles/projectile_spawner.h"
#include "game/data/game_data.h"
#include "game/data/rows/level_rows.h"

namespace {

constexpr int BlockCount = 60;

// The real client, in a battle whose blocks are too sturdy to die. They fill the top of the field, around two lanes.
class Battle {
public:
    Battle() : m_driver({.scene = "Home"}) {
        LevelRow level = *GameData::Levels.front();
        level.InitiallyVisibleRows = 10;
        level.HealthMultiplier = 1e6f;
        Protocol::DefenderLayout layout;
        for (int i = 0; i < BlockCount; ++i) {
            const int row = i / 6;
            const int gap = row < 5 ? 2 : 3;
            layout.Defenders.push_back({.ID = 1, .Level = 1, .X = i % 6 + (i % 6 >= gap), .Y = row});
        }
        GameManager::Instance->PrepareEditor(level, layout);
        GameManager::Instance->StartLevelAndShowUI();
        m_driver.StepSeconds(3);
        // A volley opens the turn for projectiles; calling it off keeps that turn from ending.
        Spawner().SpawnSequence({0, 5});
        Spawner().RemoveAll();
    }

    static ProjectileSpawner& Spawner() { return *GameManager::Instance->m_projectileSpawner; }

    static void TopUp(size_t count) {
        const ProjectileRow& spark = *GameData::Projectiles.front();
        while (Spawner().Projectiles().size() < count) {
            const Vec2 position(0, Random::Range(-0.5f, 4.5f));
            Spawner().Spawn(spark, *spark.Stats.front(), position, Math::Normalized(Random::InsideUnitCircle()));
        }
    }

    void Step() { m_driver.Step(); }

private:
    Drive::Driver m_driver;
};

// A whole frame up to its draw list: casts, hits, numbers, sparks, sounds, and replacing the projectiles that came
// back.
void BattleFrame(benchmark::State& state) {
    Battle battle;
    const auto frame = [&] {
        Battle::TopUp(state.range(0));
        battle.Step();
    };
    for (int i = 0; i < 120; ++i) {
        frame();
    }
    const AllocationCounter counter(state);
    for (auto _ : state) {
        frame();
    }
}
BENCHMARK(BattleFrame)->Arg(300)->Arg(3000)->Iterations(600)->Unit(benchmark::kMillisecond);

// Frames of the engine alone, without drawing, in which the projectiles fly, bounce and strike. Those that came back
// are replaced between the frames, untimed and uncounted.
void MoveProjectiles(benchmark::State& state) {
    constexpr float FrameTime = 1.0f / 60;
    const Battle battle;
    for (int i = 0; i < 60; ++i) {
        Battle::TopUp(state.range(0));
        FrameLoop::Step(FrameTime);
    }
    AllocationCounter counter(state);
    for (auto _ : state) {
        state.PauseTiming();
        counter.Pause();
        Battle::TopUp(state.range(0));
        counter.Resume();
        state.ResumeTiming();
        FrameLoop::Step(FrameTime);
    }
}
BENCHMARK(MoveProjectiles)->Arg(0)->Arg(300)->Arg(3000)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
