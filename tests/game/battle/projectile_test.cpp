/*
 * Checks how shots fly, hit and spread their effects, and how a volley is aimed, released and
 * ended. Most tests place blocks on an open field and send single shots straight through the
 * spawner with Fire. The volley tests instead put their own projectile rows into the loadout with
 * Load and go through the hero, by Shoot or by pointer events. The fixture owns the rows made on
 * the way, since blocks, shots and cards refer to them while the battle runs.
 */
#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/line_renderer.h"
#include "engine/scene/scenes.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/fx/feedback_labels.h"
#include "game/battle/hero/loadout.h"
#include "game/battle/hero/trajectory.h"
#include "game/systems/battles/campaigns.h"
#include "game/tutorial/tutorial_manager.h"

#include <deque>

namespace {

using testing::ElementsAre;
using EffectType = EffectRow::EffectType;

// An open field, on which tests put blocks and fire shots of their own.
class ProjectileTest : public ArenaTest {
protected:
    // The order matters: tutorials are done with before the field opens, and the volley is started
    // and removed so that shots fired by hand find a turn in progress. Columns are one unit wide
    // with column 3 centred on x = 0, so a shot at x = 2 meets column 5. A block's row number is
    // the height of its lower edge.
    void SetUp() override {
        ArenaTest::SetUp();
        // The first one would take the pointer.
        TutorialManager::Instance->CompleteAllTutorials();
        BeginOpenField();
        // A volley opens the turn for projectiles; this one is called off before its first release.
        Spawner().SpawnSequence({0, 5});
        Spawner().RemoveAll();
    }

    // Copies the rows into the fixture's deques, whose elements stay in place as more are added,
    // so the returned pointer lasts for the whole test. The prefab is taken from a shipped
    // projectile to give the shot a body.
    Ptr<const ProjectileRow> Kind(ProjectileRow row, std::vector<ProjectileStatRow> levels) {
        Zarn::Table<ProjectileStatRow> stats;
        for (ProjectileStatRow& level : levels) {
            stats.push_back(&m_shotStats.emplace_back(std::move(level)));
        }
        row.Stats = stats;
        row.Prefab = GameData::Projectiles.front()->Prefab;
        return &m_shots.emplace_back(std::move(row));
    }

    // Skips loadout and volley. The direction may have any length but zero, since it is normalised
    // here. The shot just spawned is the last in the spawner's list.
    Ref<Projectile> Fire(Vec2 from, Vec2 direction, std::vector<EffectValue> onHit = {}, ProjectileRow row = {}) {
        const Ptr<const ProjectileRow> kind = Kind(std::move(row), {{.Level = 1, .OnHit = std::move(onHit)}});
        Spawner().Spawn(*kind, *kind->Stats.front(), from, glm::normalize(direction));
        return Spawner().Projectiles().back();
    }

    // Gives the cards in the loadout these projectiles.
    void Load(const std::vector<Ptr<const ProjectileRow>>& kinds) {
        // Equips as many shipped cards as there are kinds, so the game data must hold at least
        // that many. An empty list leaves the hero without projectiles.
        Equip({GameData::ProjectileItems.begin(), GameData::ProjectileItems.begin() + kinds.size()});
        for (size_t i = 0; const Shared<InventoryItem>& card : Loadout::Cards(InventoryContextRow::LoadoutProjectile)) {
            // The card gets a changed copy of its row, because the original belongs to the game
            // data that other tests share.
            ProjectileItemRow& row = m_cards.emplace_back(*card->Data.As<ProjectileItemRow>());
            row.Projectile = kinds[i++];
            card->Data = &row;
        }
        // Comes last so that the spawner prepares the replaced rows and not the shipped ones.
        Spawner().PrepareProjectiles();
    }

    // Input arrives in screen coordinates, so the world point is projected through the camera
    // first. The step lets the game handle the event before the test goes on.
    static void Point(HostEvent::Type type, Vec2 world) {
        const Vec2 screen = Camera::Main()->WorldToScreen(Vec3(world, 0));
        Input::Feed({.type = type, .x = screen.x, .y = screen.y});
        Step();
    }

    static inline const EffectRow Damage{.Type = EffectType::ProjectileDamage};
    // A block whose stats give no HP cannot be destroyed.
    static inline const LevelBlockStatRow Indestructible{};
    static inline const Vec2 Up{0, 1};

    std::deque<ProjectileRow> m_shots;
    std::deque<ProjectileStatRow> m_shotStats;
    std::deque<ProjectileItemRow> m_cards;
};

TEST_F(ProjectileTest, FlatBouncesAreBentToFiveDegreesAtTheSameSpeed) {
    // Shots meet the right wall. From 3 degrees a plain bounce would leave at 177, which is bent
    // to 175; a level shot, which would return at 180, also takes 175. At 30 degrees the bounce is
    // steep enough and stays at 150.
    for (const auto& [before, after] : {std::pair{3.0f, 175.0f}, {-3.0f, -175.0f}, {0.0f, 175.0f}, {30.0f, 150.0f}}) {
        const Ref<Projectile> shot = Fire({3, 3}, Math::RotationZ(before) * Vec3(1, 0, 0));
        Step(5);
        EXPECT_NEAR(Math::AngleOf(shot->Velocity()), after, 1e-3f) << before;
        EXPECT_NEAR(glm::length(shot->Velocity()), Spawner().m_force, 1e-4f);
    }
}

TEST_F(ProjectileTest, NothingGetsThroughASolidRowAtAnyFrameRate) {
    for (int column = 0; column < Level::Width; ++column) {
        Place(column, 4, Indestructible);
    }
    // Two loose blocks below the row add corners and gaps for the shots to bounce in.
    Place(2, 2, Indestructible);
    Place(3, 1, Indestructible);
    for (const float step : {1.0f / 120, 1.0f / 30, 1.0f / 10}) {
        for (int i = 0; i < 200; ++i) {
            // Piercing must not help against blocks that cannot be destroyed. The directions run
            // from straight up to four across for one up.
            Fire({Random::Range(-3.0f, 3.0f), -0.5f}, {Random::Range(-4.0f, 4.0f), 1}, {}, {.Pierce = true});
        }
        for (float time = 0; time < 2; time += step) {
            FrameLoop::Step(step);
            for (const Ref<Projectile>& shot : Spawner().Projectiles()) {
                // The row's lower edge is at 4 and the walls are at 3.5 to either side. A shot's
                // centre must stay a radius away, with 0.001 allowed for rounding.
                ASSERT_LT(shot->Owner().Position().y, 4.001f - Projectile::Radius);
                ASSERT_LT(std::abs(shot->Owner().Position().x), 3.501f - Projectile::Radius);
            }
        }
    }
}

TEST_F(ProjectileTest, PiercingShotSpendsItsDamageOnceOnEachBlock) {
    const Ref<LevelBlock> weak = Place(3, 1, {.HP = 4});
    const LevelBlock& strong = Place(3, 3, {.HP = 100});
    // With ConsumeDamage the 10 points are a supply: the weak block uses up 4, the strong one
    // takes the other 6 and drops to 94, and the shot is spent.
    const Ref<Projectile> spent = Fire({0, 0}, Up, {{&Damage, 10}}, {.Pierce = true, .ConsumeDamage = true});
    const LevelBlock& pierced = Place(5, 1, {.HP = 100});
    Place(5, 7, Indestructible);
    // Without ConsumeDamage the block takes the full 10, and just once although the shot overlaps
    // it for several frames. The solid block above then turns the shot back.
    const Ref<Projectile> bounced = Fire({2, 0}, Up, {{&Damage, 10}}, {.Pierce = true});

    StepSeconds(0.6f);

    EXPECT_FALSE(weak);
    EXPECT_EQ(strong.Health(), 94);
    EXPECT_FALSE(spent);
    EXPECT_EQ(pierced.Health(), 90);
    EXPECT_LT(bounced->Velocity().y, 0);
}

TEST_F(ProjectileTest, ShieldStopsHitsFromBelowOnlyAndThoseDoNotCount) {
    LevelBlock& block = Place(3, 3, {.HP = 100});
    block.AddEffect(*Effect({.Type = EffectType::Shield}), 0);

    // MaxHits of 1 would remove this shot at its first hit. It must bounce back instead, because a
    // hit stopped by the shield does not count.
    const Ref<Projectile> below = Fire({0, 2}, Up, {{&Damage, 1}}, {.MaxHits = 1});
    const Ref<Projectile> above = Fire({0, 5}, -Up, {{&Damage, 10}}, {.MaxHits = 1});
    Fire({-1.5f, 3.5f}, {1, 0}, {{&Damage, 20}});
    Step(8);

    // 100 less 10 from above and 20 from the side; the 1 from below is missing.
    EXPECT_EQ(block.Health(), 70);
    EXPECT_LT(below->Velocity().y, 0);
    EXPECT_FALSE(above);
}

TEST_F(ProjectileTest, ChainGoesOnWithoutItsFirstBlockOrItsProjectile) {
    const Ref<LevelBlock> first = Place(1, 1, {.HP = 5});
    std::vector<const LevelBlock*> rest;
    for (int column = 2; column < 7; ++column) {
        rest.push_back(&Place(column, 1, {.HP = 100}));
    }
    const EffectRow* chain = Effect({.Type = EffectType::ProjectileChainDamage, .Count = 3});
    // The first block has 5 health and dies of the 10, and the shot ends with its only hit. Both
    // are gone after one step, so the chain must carry on without them.
    const Ref<Projectile> shot = Fire({-2, 0.8f}, Up, {{chain, 10}}, {.MaxHits = 1});

    Step();
    EXPECT_FALSE(first || shot);
    EXPECT_EQ(rest[0]->Health(), 100);
    StepSeconds(1);

    std::vector<float> healths;
    std::ranges::transform(rest, std::back_inserter(healths), &LevelBlock::Health);
    // The Count of 3 covers the next three blocks and leaves out the one that was struck first.
    EXPECT_THAT(healths, ElementsAre(90, 90, 90, 100, 100));
}

TEST_F(ProjectileTest, AreaSpreadsFromTheStruckCellOfALargeBlock) {
    // Covers columns 2 and 3 and rows 2 and 3. The shot at x = 0 strikes column 3, so one cell to
    // each side means columns 2 to 4 of row 2. Column 1 touches the block but is out of reach, and
    // the block itself is hurt once although two of its cells lie in range.
    const LevelBlock& large = Place(2, 2, {.HP = 100}, 2);
    const LevelBlock& near = Place(4, 2, {.HP = 100});
    const LevelBlock& far = Place(1, 2, {.HP = 100});
    const LevelBlock& higher = Place(4, 3, {.HP = 100});
    const EffectRow* blast = Effect(
        {.Type = EffectType::ProjectileAreaDamage, .RangeLeft = 1, .RangeRight = 1, .RangeTop = 0, .RangeBottom = 0});

    Fire({0, 1.5f}, Up, {{blast, 10}});
    Step(5);

    EXPECT_THAT((std::array{large.Health(), near.Health(), far.Health(), higher.Health()}),
                ElementsAre(90, 90, 100, 100));
}

TEST_F(ProjectileTest, ShardsLeaveAtTheLevelThatTheValueNames) {
    Place(3, 3, Indestructible);
    const EffectRow* heal = Effect({.Type = EffectType::HealHero});
    // Only level 2 heals, so the healing proves that the effect's value of 2 was taken as the
    // shards' level.
    const Ptr<const ProjectileRow> shard = Kind({.MaxHits = 1}, {{.Level = 1}, {.Level = 2, .OnHit = {{heal, 5}}}});
    const EffectRow* shatter = Effect({.Type = EffectType::SpawnProjectile, .Projectile = shard, .Count = 3});
    Hero().OnTakeDamage(12);
    const float health = Hero().Save().Health;

    // The second effect removes the shot itself, which leaves just the three shards in the list.
    Fire({0, 2.8f}, Up, {{shatter, 2}, {Effect({.Type = EffectType::RemoveProjectile}), 0}});
    Step();
    ASSERT_EQ(Spawner().Projectiles().size(), 3u);
    for (const Ref<Projectile>& piece : Spawner().Projectiles()) {
        EXPECT_LE(piece->Velocity().y, 0);
    }

    // Walls in the cell where the shards are, so that each soon hits something. They are placed
    // only now because the shot had to come through here.
    for (const auto& [column, height] : {std::pair{2, 2}, {4, 2}, {2, 1}, {3, 1}, {4, 1}}) {
        Place(column, height, Indestructible);
    }
    StepSeconds(0.3f);
    // Three shards heal 5 each, 15 in all, but the hero ends up no higher than the 12 lost.
    EXPECT_EQ(Hero().Save().Health, health + 12);
}

TEST_F(ProjectileTest, VolleyKeepsEachCardsInterval) {
    Load({Kind({.SpawnInterval = 5}, {{.Level = 1, .Count = 3}}),
          Kind({.SpawnInterval = 10}, {{.Level = 1, .Count = 2}})});
    Hero().Shoot({0, 5});

    std::vector<int> releases;
    for (int step = 1; step <= 40; ++step) {
        // One fixed step per frame, the unit in which SpawnInterval is counted.
        FrameLoop::Step(Time::FixedDelta);
        // Growing the list fills the new places with the current step, which notes when each shot
        // appeared. This works as long as no shot leaves within the 40 steps.
        releases.resize(Spawner().Projectiles().size(), step);
    }
    // The first card releases at 1, 6 and 11. Its interval of 5 also leads to the second card at
    // 16, whose own interval of 10 gives 26.
    EXPECT_THAT(releases, ElementsAre(1, 6, 11, 16, 26));
}

TEST_F(ProjectileTest, VolleyFollowsTheCampaignsCardLevel) {
    Load({Kind({.SpawnInterval = 1}, {{.Level = 1, .Count = 1}, {.Level = 3, .Count = 7}})});
    // Static because the campaign keeps a pointer to the row, and the battle may still use it
    // after the test's body has ended.
    static CampaignRow row;
    row = *CampaignRow::Trainer;
    row.CardLevelOverride = 3;
    // A copy, so that the override does not reach the campaign that the account holds.
    const auto campaign = MakeShared<Campaign>(*Campaigns::Instance->Get(CampaignRow::Trainer));
    campaign->Data = &row;

    Game().PrepareCampaign(campaign, 0);
    Hero().Shoot({3, 1});
    Step(12);

    // Seven shots are the count of level 3; the equipped card's own level 1 would give one.
    EXPECT_EQ(Spawner().Projectiles().size(), 7u);
}

TEST_F(ProjectileTest, EmptyVolleyEndsTheTurn) {
    // With nothing to release, no shot can come back to end the turn, so the volley has to end it
    // by itself.
    Load({});
    Hero().Shoot({0, 5});
    Step(2);
    EXPECT_EQ(Game().CurrentTurn(), 2);
}

TEST_F(ProjectileTest, PointerAimsAndFiresAndTheHeroFollowsTheFirstShotBack) {
    Load({Kind({.SpawnInterval = 1}, {{.Level = 1, .Count = 1}})});
    const Trajectory& line = *Hero().m_aimTrajectory;

    Point(HostEvent::Type::PointerDown, {0, 4});
    // Straight up, the main line ends a radius below the ceiling at 10, and the assist line shows
    // the next 4 units on the way back.
    EXPECT_NEAR(line.m_trajectoryMain->Points().back().y, 10 - Projectile::Radius, 1e-3f);
    EXPECT_NEAR(line.m_trajectoryAssist->Points().back().y, 6 - Projectile::Radius, 1e-3f);

    Point(HostEvent::Type::PointerMove, {0, -0.8f});
    Point(HostEvent::Type::PointerUp, {0, -0.8f});
    EXPECT_TRUE(Hero().ReadyToShoot()) << "a release below the hero calls the shot off";

    // Aims for ten frames, then slips far to the left just before the release. The shot must go
    // where it was aimed before the slip.
    Point(HostEvent::Type::PointerDown, {1, 9.5f});
    Step(10);
    Point(HostEvent::Type::PointerMove, {-3, 2});
    Point(HostEvent::Type::PointerUp, {-3, 2});
    EXPECT_FALSE(Hero().ReadyToShoot());
    StepSeconds(4);
    EXPECT_EQ(Game().CurrentTurn(), 2);
    // The aim moves 1 across for 9.5 up. Ten units up and ten down make about 20 / 9.5 = 2.1
    // across, which is where the hero goes.
    EXPECT_NEAR(Hero().Owner().Position().x, 2.1f, 0.05f) << "the slip at the release does not count";
}

TEST_F(ProjectileTest, HeroStepsAsideOnlyForIndestructibleBlocks) {
    Place(3, -1, Indestructible);
    Place(5, -1, {.HP = 10});
    // The solid block spans -0.5 to 0.5, and the hero is put on the nearer side, a full unit from
    // its centre; dead centre goes left. The block at x = 2 can be destroyed, so 2.2 is left
    // alone.
    for (const auto& [wanted, taken] : {std::pair{0.4f, 1.0f}, {-0.1f, -1.0f}, {0.0f, -1.0f}, {2.2f, 2.2f}}) {
        EXPECT_EQ(Hero().AvoidObstacles({wanted, 0, 0}).x, taken);
    }
}

TEST_F(ProjectileTest, PraiseReplacesItself) {
    std::vector<LevelBlock*> blocks;
    // One point of health each, so every hit below destroys a block.
    for (int i = 0; i < 20; ++i) {
        blocks.push_back(&Place(i % Level::Width, i / Level::Width, {.HP = 1}));
    }
    std::vector<int> shownAt;
    Ref<FeedbackLabel> last;
    for (int count = 1; LevelBlock * block : blocks) {
        block->OnHit(1);
        // A label other than the last one seen means new praise, noted with the number of blocks
        // destroyed so far.
        if (auto* label = Scenes::Find<FeedbackLabel>(); last != label) {
            last = label;
            shownAt.push_back(count);
        }
        ++count;
    }
    EXPECT_THAT(shownAt, ElementsAre(10, 20));
    // The label from the tenth block must have made way for the one from the twentieth, which in
    // turn goes by itself within 2 s.
    EXPECT_EQ(Scenes::FindAll<FeedbackLabel>().size(), 1u);
    StepSeconds(2);
    EXPECT_FALSE(last);
}

} // namespace
