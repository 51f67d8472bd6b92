#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/generator/level_generator.h"
#include "zarn/core/utils/random_picks.h"

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Seeded battles on the shipped levels, with random cards, aim and frame rates. PELLMOOR_SOAK_BATTLES sets how many.
class SoakTest : public ArenaTest {
protected:
    static constexpr float MaxGameSeconds = 1200;

    void Play(int seed) {
        // Logging in takes any number of frames, and a seed's battle must not depend on when the fixed steps fall.
        FrameLoop::Step(1.25f * Time::FixedDelta - std::fmod(Time::Now(), Time::FixedDelta));
        Random::Seed(seed);
        Zarn::Xoshiro128::Default() = Zarn::Xoshiro128(seed);
        const float step = 1 / std::lerp(10.0f, 120.0f, std::pow(Random::Value(), 3.0f));
        Equip(Zarn::Extensions::TakeRandom(GameData::ProjectileItems, 4), Random::Range(1, 6));
        const LevelRow& level = *Zarn::Extensions::GetRandom(GameData::Levels);
        // A level that draws from the pool of cards needs a difficulty.
        const auto difficulty = level.Layout || level.Blocks ? std::nullopt : std::optional(Random::Range(1.0f, 4.0f));
        Begin(level, LevelGenerator::GenerateLayout(level, *level.Theme.front(), nullptr, seed, difficulty));

        for (float time = 0; !Game().Ended(); time += step) {
            ASSERT_LT(time, MaxGameSeconds) << "it does not end";
            if (Hero().ReadyToShoot()) {
                Shoot();
            }
            FrameLoop::Step(step);
            ASSERT_NO_FATAL_FAILURE(CheckProjectiles());
            ++m_frames;
        }
        m_wins += Hero().IsAlive();
        // Half of the battles are left in the middle of their ending.
        for (int frame = seed % 2 ? 2 : 70; frame > 0; --frame) {
            FrameLoop::Step(0.1f);
        }
        Game().ReturnHome();
        for (int frame = 0; frame < 30; ++frame) {
            FrameLoop::Step(0.1f);
        }
    }

    void Shoot() {
        const std::vector<LevelBlock*> blocks = Game().Level()->ActiveBlocks();
        m_standing.assign(blocks.begin(), blocks.end());
        Hero().Shoot(Hero().Owner().Position() + Math::RotationZ(Random::Range(-85.0f, 85.0f)) * Vec3(0, 1, 0));
    }

    // One that got through a wall is removed at once, so the traces of removed ones are looked at too.
    void CheckProjectiles() const {
        for (const Object* object : Game().BlocksRoot().Children()) {
            if (object->Find<Projectile>() || object->Find<ProjectileDisappearFX>()) {
                ASSERT_LT(std::abs(object->Position().x), Level::Width / 2.0f);
                ASSERT_LT(object->Position().y, Game().m_moving->Position().y + Game().ArenaHeight() - 1);
            }
        }
        for (const Ref<Projectile>& projectile : Spawner().Projectiles()) {
            const bool pierces = std::ranges::any_of(GameData::Projectiles, [&](Ptr<const ProjectileRow> row) {
                return row->Pierce && row->Prefab.GetAsset() == projectile->Owner().SourceTemplate();
            });
            for (const Ref<LevelBlock>& block : m_standing) {
                if (block && !(pierces && block->IsDestroyable())) {
                    const auto& box = block->Owner().Get<BoxCollider>();
                    ASSERT_FALSE(box.IsEnabled() && box.Contains(projectile->Owner().Position()))
                        << block->Owner().Name();
                }
            }
        }
    }

    // Those that stood when the volley left. One that is spawned later may well land on a projectile.
    std::vector<Ref<LevelBlock>> m_standing;
    int m_wins = 0;
    int64_t m_frames = 0;
};

TEST_F(SoakTest, EveryBattleEndsCleanly) {
    const char* setting = std::getenv("PELLMOOR_SOAK_BATTLES");
    const int battles = setting ? std::atoi(setting) : 2;
    const size_t roots = Scenes::Roots().size();
    // What the fixture records is dropped after each battle, or it would show as growth.
    Log::OnMessage.Unsubscribe(&m_log);

    for (int seed = 1; seed <= battles; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Play(seed));
        m_received.Clear();
        ASSERT_THAT(log.TakeErrors(), testing::IsEmpty());
        ASSERT_EQ(Game().BlocksRoot().ChildCount(), 0);
        ASSERT_EQ(Scenes::Roots().size(), roots);
        if (seed % 25 == 0) {
            fmt::print("{} battles, {} won, {} frames, heap {} KiB\n", seed, m_wins, m_frames, HeapBytes() / 1024);
        }
    }
}

} // namespace
