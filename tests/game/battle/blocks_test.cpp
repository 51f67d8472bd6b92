/*
 * Tests single blocks and their effects on an open field: health, buffs, area effects, spawning,
 * moving, melee, the figures shown on inspection and loot. Each test builds its own rows, places
 * blocks by column and by free rows above the hero, and mostly calls OnTurnEnd on one block
 * directly, so that the other blocks stay idle and the field does not advance. Grid changes can be
 * checked right after the call, while movement on the screen, blows and loot need frames to pass.
 * The sturdy corner block from BeginOpenField is part of the block counts and of the progress.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/scenes.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/blocks/level_object_indicator.h"
#include "game/battle/fx/loot_fx.h"
#include "game/battle/ui/ingame_view.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using EffectType = EffectRow::EffectType;
using BlockType = LevelBlockRow::BlockType;

// Blocks of the test's own making, on an open field.
class BlocksTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        BeginOpenField();
    }

    static float HeroHealth() { return Hero().Save().Health; }
    static size_t BlockCount() { return Game().Level()->LevelBlocks().size(); }
    // The inverse of the height given to Place: rows grow towards the hero, so the result is the
    // number of free rows below the block.
    static int HeightOf(const LevelBlock& block) { return Game().HeroRow() - block.Rect().Bottom(); }

    // Runs only this block's end of turn, again and again; the game's turn does not change.
    static void EndTurns(LevelBlock& block, int turns) {
        while (turns-- > 0) {
            block.OnTurnEnd();
        }
    }

    // An effect that reaches this many cells in every direction.
    const EffectRow* Around(int range, EffectRow row) {
        row.RangeLeft = row.RangeRight = row.RangeTop = row.RangeBottom = range;
        return Effect(std::move(row));
    }
};

TEST_F(BlocksTest, HealthStaysWithinItsBoundsAndTheIndestructibleOnlyReacts) {
    // The fraction is dropped, so the block has 10 health. After 4 damage it has 6, and healing by
    // 100 reports the 4 that it could really take.
    LevelBlock& block = Place(2, 3, {.HP = 10.9f});
    EXPECT_EQ(block.TakeDamage(4).Dealt, 4);
    EXPECT_EQ(block.ChangeHealth(100), 4);
    EXPECT_EQ(block.Health(), 10);

    const LevelBlock::Damage blow = block.TakeDamage(100);
    EXPECT_TRUE(blow.Killed);
    EXPECT_EQ(blow.Dealt, 10);
    // The dead block can still be called in this frame, but it must not be killed a second time.
    EXPECT_FALSE(block.TakeDamage(1).Killed);
    EXPECT_EQ(Game().Level()->BlockAt({block.X(), block.Y()}), nullptr);

    const float before = HeroHealth();
    // Without HP a block is indestructible. A hit deals nothing to it, yet its own effect still
    // costs the hero 2.
    LevelBlock& thorns = Place(3, 3, {.OnProjectileHit = {{Effect({.Type = EffectType::MonsterDamage}), 2}}});
    EXPECT_EQ(thorns.OnHit(5).Dealt, 0);
    EXPECT_EQ(HeroHealth(), before - 2);
    // One of two goals is beaten: the corner block remains, and the thorns do not count.
    EXPECT_EQ(Game().Level()->Progress(), 0.5f);
}

TEST_F(BlocksTest, BlockDiesOnceAndNeverMovesAfterwards) {
    const EffectRow* hurt = Effect({.Type = EffectType::DamageOverTime});
    const EffectRow* jump = Effect({.Type = EffectType::Jump});
    const EffectRow* charge = Effect({.Type = EffectType::Charge});
    int removals = 0;
    LevelBlock::OnRemove.Subscribe(&m_listener, [&] { ++removals; });

    // The first effect already kills the block. The jump, the charge, the second hurt and the one
    // on death then find it dead, and must neither move it nor remove it again.
    Place(2, 5, {.HP = 1, .OnEndTurn = {{hurt, 5}, {jump}, {charge}, {hurt, 5}}, .OnDeath = {{hurt, 5}}}).OnTurnEnd();

    EXPECT_EQ(removals, 1);
    EXPECT_EQ(Game().Level()->DestroyedBlocks(), 1);
    int held = 0;
    // Counts the occupied cells of the whole arena. Only the corner block's cell may be left; a
    // second one would mean that the dead block had taken a new place.
    GridRect{0, Game().TopRow(), Level::Width, Game().ArenaHeight()}.ForEachCell(
        [&](GridCell cell) { held += Game().Level()->BlockAt(cell) != nullptr; });
    EXPECT_EQ(held, 1);
}

TEST_F(BlocksTest, NeighboursShareAnEdgeAndPlacesStayShortOfTheHero) {
    // The large block covers columns 2 and 3 at heights 3 and 4. The blocks at column 4 and at
    // height 2 share an edge with it. The one at column 1 touches only a corner, and the one above
    // is inactive, so neither of these is a neighbour.
    LevelBlock& large = Place(2, 3, {.HP = 1}, 2);
    LevelBlock& beside = Place(4, 4, {.HP = 1});
    LevelBlock& below = Place(3, 2, {});
    Place(1, 2, {.HP = 1});
    Place(2, 5, {.HP = 1}).Owner().SetActive(false);
    const Level& level = *Game().Level();
    EXPECT_THAT(level.GetConnected(large.Rect()), UnorderedElementsAre(&beside, &below));

    const LevelBlockRow& kind = large.Data();
    EXPECT_FALSE(level.IsFree(kind, 1, large.Y()));
    // Moved one column to the left, the block would overlap only its own cells, and these are
    // ignored when it is passed as the last argument.
    EXPECT_TRUE(level.IsFree(kind, 1, large.Y(), 0, 0, &large));
    // Two rows high, it takes the third and second rows before the hero and leaves the nearest one
    // free. One row further down it would take that one too, which is refused.
    EXPECT_TRUE(level.IsFree(kind, 5, Game().HeroRow() - 3));
    EXPECT_FALSE(level.IsFree(kind, 5, Game().HeroRow() - 2));
    // Column 6 is the last, so a block two columns wide fits at column 5 at the most.
    EXPECT_FALSE(level.IsFree(kind, 6, Game().TopRow()));
    EXPECT_TRUE(level.IsFree(kind, 5, Game().TopRow()));
    EXPECT_FALSE(level.IsFree(kind, 5, Game().TopRow() - 1));

    Place(4, 4, {.HP = 1});
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("already occupied")));
    EXPECT_EQ(level.BlockAt({beside.X(), beside.Y()}), &beside);
}

TEST_F(BlocksTest, IntervalAndChanceDecideWhenAnEffectActs) {
    // The column counter lives in the lambda, so each call gets a fresh block in the next column
    // and no earlier effect can disturb it.
    auto turnsOf = [&, column = 1](EffectRow row) mutable {
        row.Type = EffectType::DamageOverTime;
        LevelBlock& block = Place(column++, 3, {.HP = 100, .OnEndTurn = {{Effect(row), 1}}});
        std::vector<int> turns;
        for (int turn = 1; turn <= 6; ++turn) {
            block.OnTurnEnd();
            // A block at full health gains nothing, so a gain means that the effect struck this
            // turn. The same call heals the point again for the next turn.
            if (block.ChangeHealth(1) > 0) {
                turns.push_back(turn);
            }
        }
        return turns;
    };

    // The first turn counts as zero for the interval, and the offset delays the start: interval 3
    // with offset 2 gives turns 3 and 6. Interval 0 acts once, on the turn that the offset picks.
    EXPECT_THAT(turnsOf({.Interval = 2}), ElementsAre(1, 3, 5));
    EXPECT_THAT(turnsOf({.Interval = 3, .IntervalOffset = 2}), ElementsAre(3, 6));
    EXPECT_THAT(turnsOf({.Interval = 0, .IntervalOffset = 1}), ElementsAre(2));
    EXPECT_THAT(turnsOf({.ProcChance = -1}), ElementsAre());
    EXPECT_THAT(turnsOf({.TargetType = BlockType::Environment}), ElementsAre());
}

TEST_F(BlocksTest, BuffsAreRenewedUpwardsOnlyAndWearOff) {
    const auto poison = [&](int turns) {
        // Each call makes a new row, so a renewal cannot depend on both buffs sharing one row.
        return Effect({.Type = EffectType::DamageOverTime, .Refreshable = true, .Duration = turns});
    };
    LevelBlock& block = Place(2, 3, {.HP = 100});
    ASSERT_TRUE(block.AddEffect(*poison(2), 5));
    EXPECT_FALSE(block.AddEffect(*poison(2), 4));
    // Duration and strength are raised separately. Three turns win over two although 4 is weaker
    // than 5, then 6 wins although one turn is shorter. What remains is 3 turns of 6, so 18 health
    // is lost.
    EXPECT_TRUE(block.AddEffect(*poison(3), 4));
    EXPECT_TRUE(block.AddEffect(*poison(1), 6));
    EndTurns(block, 5);
    EXPECT_EQ(block.Health(), 100 - 3 * 6);
    EXPECT_FALSE(block.HasBuff(EffectType::DamageOverTime));

    ASSERT_TRUE(block.AddEffect(*Effect({.Type = EffectType::Shield}), 1));
    // The shield in place is not refreshable, so a stronger one that is cannot renew it. Without a
    // duration it also outlasts the five turns.
    EXPECT_FALSE(block.AddEffect(*Effect({.Type = EffectType::Shield, .Refreshable = true}), 2));
    EndTurns(block, 5);
    EXPECT_TRUE(block.HasBuff(EffectType::Shield));
}

TEST_F(BlocksTest, AreaEffectsCountOnlyTheTargetsThatTheyChange) {
    const auto wounded = [&](int column) -> LevelBlock& {
        LevelBlock& block = Place(column, 4, {.HP = 10});
        block.ChangeHealth(-5);
        return block;
    };
    const EffectRow* heal = Around(1, {.Type = EffectType::HealArea, .Count = 2});
    LevelBlock& healer = Place(3, 3, {.HP = 10, .OnEndTurn = {{heal, 1}}});
    healer.ChangeHealth(-5);
    const std::array near{&wounded(2), &wounded(3), &wounded(4)};
    const LevelBlock& far = wounded(5);
    // Unhurt neighbours within range. If they used up part of the effect's count, the wounded
    // would gain less than expected.
    for (const int column : {2, 3, 4}) {
        Place(column, 2, {.HP = 10});
    }

    EndTurns(healer, 4);

    // Which two are healed each turn is left open, so only the sum is checked: 15 at the start and
    // 4 turns of 2 points make 23. Nobody can be full before the end, as each lacks 5 and gains at
    // most 4.
    EXPECT_EQ(near[0]->Health() + near[1]->Health() + near[2]->Health(), 3 * 5 + 4 * 2);
    EXPECT_EQ(far.Health(), 5);
    EXPECT_EQ(healer.Health(), 5);
}

TEST_F(BlocksTest, MeleeIsMultipliedAndCountsAsAKill) {
    const EffectRow* rage = Effect({.Type = EffectType::MonsterDamageMultiplier});
    const EffectRow* strike = Effect({.Type = EffectType::MonsterDamage});
    LevelBlock& drummer =
        Place(3, 5, {.HP = 1, .OnEndTurn = {{Effect({.Type = EffectType::AddEffect, .Effect = rage}), 3}}});
    // Its ordinary attack is not allowed in melee.
    const Ref<LevelBlock> brute = Place(2, 0, {.HP = 1, .OnReachHero = {{strike, 2}}, .OnEndTurn = {{strike, 1}}});
    LevelBlock& rock = Place(5, 0, {.OnReachHero = {{strike, 2}}});
    const float before = HeroHealth();

    drummer.OnTurnEnd();
    // Its blow of 2 is multiplied by the drummer's 3.
    EXPECT_EQ(brute->GetMeleeDamage(), 6);
    brute->OnTurnEnd();
    rock.OnTurnEnd();
    StepSeconds(0.7f);

    // Only the multiplied blow arrives. The brute's attack at the end of the turn and the
    // indestructible rock's blow would each take more.
    EXPECT_EQ(HeroHealth(), before - 6);
    // The brute dies of its own blow. A Ref turns null when its block is gone, where a plain
    // reference could no longer be used.
    EXPECT_FALSE(brute);
    EXPECT_FALSE(rock.Destroyed());
    EXPECT_EQ(Game().Level()->DestroyedBlocks(), 1);
}

TEST_F(BlocksTest, SpawnsFillTheFreeCellsAndInheritBuffsInPlaceOfTheirOwn) {
    const EffectRow* poison = Effect({.Type = EffectType::DamageOverTime});
    const EffectRow* split = Effect({.Type = EffectType::SpawnMonster,
                                     .Count = 3,
                                     .RangeLeft = 1,
                                     .RangeRight = 1,
                                     .RangeTop = 0,
                                     .RangeBottom = 0,
                                     .Monster = {&BlockKind({.HP = 5, .Buffs = {{poison, 1}}})},
                                     .SpawnInheritsBuffs = true});
    // The effect asks for three children but reaches only the cells to the left and right, so two
    // appear. With the corner block and the parent that makes four.
    LevelBlock& parent = Place(3, 3, {.HP = 50, .Buffs = {{poison, 10}}, .OnEndTurn = {{split, 1.9f}}});

    parent.OnTurnEnd();

    EXPECT_EQ(Game().Level()->TotalBlocks(), 4);
    for (LevelBlock* child : Game().Level()->GetConnected(parent.Rect())) {
        child->OnTurnEnd();
        EXPECT_EQ(child->MaxHealth(), 50);
        // Two losses of the inherited 10 separate 30 from 50. The child's own row, with 5 health
        // and a poison of 1, would give other numbers.
        EXPECT_EQ(child->Health(), 30);
    }
}

TEST_F(BlocksTest, UnboundedSpawnCoversTheArenaAndNoMore) {
    const EffectRow* flood =
        Effect({.Type = EffectType::SpawnMonster, .Count = 500, .Monster = {&BlockKind({.HP = 1})}});
    Place(3, 3, {.HP = 1, .OnEndTurn = {{flood, 1}}}).OnTurnEnd();

    // A count of 500 is cut to the cells there are. The row next to the hero stays free, and the
    // corner block and the parent fill two of the cells counted here.
    EXPECT_EQ(BlockCount(), Level::Width * (Game().ArenaHeight() - 1));
}

TEST_F(BlocksTest, JumpsAndChargesMoveTheBlockAndItsCells) {
    const EffectRow* charge = Effect({.Type = EffectType::Charge});
    LevelBlock& free = Place(1, 7, {.HP = 1, .OnEndTurn = {{charge}}}, 2);
    LevelBlock& hindered = Place(4, 7, {.HP = 1, .OnEndTurn = {{charge}}});
    Place(4, 3, {});
    const GridCell left{free.X(), free.Y()};
    free.OnTurnEnd();
    hindered.OnTurnEnd();
    // The charge ends one row short of the hero, or right above a block in the way: the rock at
    // height 3 stops the other at 4.
    EXPECT_EQ(HeightOf(free), 1);
    EXPECT_EQ(HeightOf(hindered), 4);
    EXPECT_EQ(Game().Level()->BlockAt(left), nullptr);
    EXPECT_EQ(Game().Level()->BlockAt({2, free.Y() + 1}), &free);

    // A range of 1 leaves the frog a single place. Column 7 is off the grid, the row next to the
    // hero is barred and two neighbours are taken, so it must land at column 5, height 2.
    LevelBlock& frog = Place(6, 1, {.HP = 1, .OnEndTurn = {{Around(1, {.Type = EffectType::Jump})}}});
    Place(5, 1, {});
    Place(6, 2, {});
    frog.OnTurnEnd();
    EXPECT_EQ(frog.X(), 5);
    EXPECT_EQ(HeightOf(frog), 2);
    // The grid changes at once, while the picture starts away from its new cell and glides there.
    EXPECT_NE(frog.m_moveParent->LocalPosition(), Vec3(0));
    StepSeconds(1);
    EXPECT_EQ(frog.m_moveParent->LocalPosition(), Vec3(0));
}

TEST_F(BlocksTest, GhostIsSolidEveryOtherTurn) {
    const EffectRow* fade = Effect({.Type = EffectType::EnableGhostMode, .Interval = 2});
    const EffectRow* firm = Effect({.Type = EffectType::DisableGhostMode, .Interval = 2, .IntervalOffset = 1});
    LevelBlock& ghost = Place(3, 3, {.HP = 1, .OnEndTurn = {{fade}, {firm}}});

    // The fading effect acts on turns 1 and 3, the firming one, offset by one, on turn 2.
    for (const bool solid : {false, true, false}) {
        ghost.OnTurnEnd();
        EXPECT_EQ(ghost.Owner().Get<BoxCollider>().IsEnabled(), solid);
    }
}

TEST_F(BlocksTest, InspectionShowsTheDamageFiguresUntilTheNextShot) {
    const EffectValue strike{Effect({.Type = EffectType::MonsterDamage}), 2};
    const EffectValue shot{Effect({.Type = EffectType::SpawnMonsterProjectile}), 3};
    const auto figuresOf = [](LevelBlock& block) { return block.Owner().FindAllInChildren<SimpleDamageIndicator>(); };
    LevelBlock& brute = Place(2, 3, {.HP = 1, .OnReachHero = {strike}});
    LevelBlock& archer = Place(3, 3, {.HP = 1, .OnReachHero = {strike}, .OnEndTurn = {shot}});

    IngameView::Instance->Inspect();
    EXPECT_EQ(figuresOf(brute).size(), 1);
    // One figure for the melee blow and one for the shot.
    EXPECT_EQ(figuresOf(archer).size(), 2);

    Hero().Shoot({0, 5});
    EXPECT_THAT(figuresOf(archer), testing::IsEmpty());
}

TEST_F(BlocksTest, LootWaitsForTheTurnsEndThenReachesTheHeroAndGoes) {
    Place(3, 4, {.HP = 1}).TakeDamage(5);
    const LootFX* loot = Scenes::Find<LootFX>();
    ASSERT_NE(loot, nullptr);
    const Ref<Object> effect = loot->Owner();
    std::vector<Ref<Object>> pieces(effect->Children().begin(), effect->Children().end());
    ASSERT_EQ(pieces.size(), 3u);
    StepSeconds(1);
    const Vec3 landed = pieces[0]->Position();
    StepSeconds(1);
    // The pieces have landed after one second and must lie still for as long as the turn lasts.
    EXPECT_EQ(pieces[0]->Position(), landed);

    // Counted from the turn's end, in frames.
    int frames = -1;
    Tracked listener;
    GameManager::OnTurnEnd.Subscribe(&listener, [&] { frames = 0; });
    Game().EndTurn(true);
    std::vector<float> arrivals(pieces.size(), -1);
    std::vector<float> misses(pieces.size(), -1);
    while (effect && frames < 4 / FrameTime) {
        // A piece is switched off in the very frame in which it arrives, so its distance to the
        // hero is taken from the position before that step.
        std::vector<Vec3> before;
        for (const Ref<Object>& piece : pieces) {
            before.push_back(piece->Position());
        }
        Step();
        frames += frames >= 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // The pieces may vanish together with the effect, so it is asked first, before a piece
            // is dereferenced.
            if (effect && arrivals[i] < 0 && !pieces[i]->IsActive()) {
                arrivals[i] = static_cast<float>(frames) * FrameTime;
                misses[i] = glm::distance(Vec2(before[i]), Vec2(Hero().Owner().Position()));
            }
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A piece that did not arrive still has -1 here and fails this bound.
        EXPECT_GE(arrivals[i], 0.35f) << i;
        EXPECT_LE(arrivals[i], 0.65f + 2 * FrameTime) << i;
        EXPECT_LT(misses[i], 0.25f) << i;
    }
    EXPECT_FALSE(effect);
    EXPECT_NEAR(static_cast<float>(frames) * FrameTime, 2, 2 * FrameTime);
}

} // namespace
