#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/generator/level_generator.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/level_rows.h"
#include "zarn/core/utils/random_picks.h"

#include <bit>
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

// The levels of the campaigns that every player has. Those of events come and go with the live game, and are left
// out so that the recorded battles stay the same when they change.
std::vector<Ptr<const LevelRow>> StandingLevels() {
    std::vector<Ptr<const LevelRow>> levels(GameData::Levels.begin(), GameData::Levels.end());
    for (const Ptr<const EventRow> event : GameData::Events) {
        for (const Ptr<const CampaignRow> campaign : event->Campaigns) {
            for (const Ptr<const CampaignTierRow> tier : campaign->Tiers) {
                for (const Ptr<const CampaignLevelRow> step : tier->CampaignLevels) {
                    std::erase_if(levels,
                                  [&](Ptr<const LevelRow> level) { return std::ranges::count(step->Levels, level); });
                }
            }
        }
    }
    return levels;
}

// Seeded battles on the shipped levels, with random cards, aim and frame rates. PELLMOOR_SOAK_BATTLES sets how many.
class SoakTest : public ArenaTest {
protected:
    static constexpr float MaxGameSeconds = 1200;

    // `fixedStep` replaces the random frame rate. `eachFrame` runs after every frame of the battle.
    void Play(int seed, std::optional<float> fixedStep = std::nullopt, const std::function<void()>& eachFrame = {}) {
        // Logging in takes any number of frames, and a seed's battle must not depend on when the fixed steps fall.
        FrameLoop::Step(1.25f * Time::FixedDelta - std::fmod(Time::Now(), Time::FixedDelta));
        Random::Seed(seed);
        Zarn::Xoshiro128::Default() = Zarn::Xoshiro128(seed);
        const float randomStep = 1 / std::lerp(10.0f, 120.0f, std::pow(Random::Value(), 3.0f));
        const float step = fixedStep.value_or(randomStep);
        Equip(Zarn::Extensions::TakeRandom(GameData::ProjectileItems, 4), Random::Range(1, 6));
        static const std::vector<Ptr<const LevelRow>> levels = StandingLevels();
        const LevelRow& level = *Zarn::Extensions::GetRandom(levels);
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
            Fingerprint();
            ++m_frames;
            if (eachFrame) {
                ASSERT_NO_FATAL_FAILURE(eachFrame());
            }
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

    // Folds what the frame left into m_hash: every projectile's place and speed, every block's cell and health.
    void Fingerprint() {
        const auto mix = [this](auto value) {
            const auto bits = std::bit_cast<std::conditional_t<sizeof(value) == 8, uint64_t, uint32_t>>(value);
            m_hash = (m_hash ^ bits) * 0x100000001b3;
        };
        for (const Ref<Projectile>& projectile : Spawner().Projectiles()) {
            const Vec3 position = projectile->Owner().Position();
            mix(position.x);
            mix(position.y);
            mix(projectile->Velocity().x);
            mix(projectile->Velocity().y);
        }
        for (const LevelBlock* block : Game().Level()->ActiveBlocks()) {
            mix(block->X());
            mix(block->Y());
            mix(block->Health());
        }
        mix(Game().CurrentTurn());
    }

    // Those that stood when the volley left. One that is spawned later may well land on a projectile.
    std::vector<Ref<LevelBlock>> m_standing;
    int m_wins = 0;
    int64_t m_frames = 0;
    uint64_t m_hash = 0xcbf29ce484222325;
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
            fmt::print("{} battles, {} won, {} frames, hash {:016x}, heap {} KiB\n", seed, m_wins, m_frames, m_hash,
                       HeapBytes() / 1024);
        }
    }
}

// The battle is the same on every machine and in every build: these seeds' frames, at a steady 60 a second, end
// where they always have. A change of the flight, the hits or the order of either changes the hash; so does a change of
// the new player's cards in the sample data, which these battles are played with.
TEST_F(SoakTest, FixedStepBattlesEndInTheSameState) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ASSERT_NO_FATAL_FAILURE(Play(seed, 1.0f / 60));
    }
    EXPECT_EQ(m_wins, 3);
    EXPECT_EQ(m_frames, 6754);
    EXPECT_EQ(m_hash, 0xaace23a8b9f3a77c);
}

// Projectiles come and go in every frame, and the drawing keeps the rest of the scene's renderers through that: each
// frame of a battle shows what one built from nothing would.
TEST_F(SoakTest, EachFrameOfABattleDrawsAsIfBuiltAnew) {
    Renderer renderer;
    const auto drawn = [&renderer] {
        renderer.Build();
        std::vector<std::tuple<float, float, Pixel>> vertices;
        for (const Vertex& vertex : renderer.List().Finish().Vertices) {
            vertices.emplace_back(vertex.X, vertex.Y, vertex.Tint);
        }
        return vertices;
    };
    int frame = 0;
    Play(2, 1.0f / 60, [&] {
        const auto kept = drawn();
        renderer.SetKeeping(false);
        ASSERT_EQ(kept, drawn()) << "frame " << frame;
        renderer.SetKeeping(true);
        ++frame;
    });
    EXPECT_GT(frame, 300);
}

} // namespace
