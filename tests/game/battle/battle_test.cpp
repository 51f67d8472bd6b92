/*
 * Plays whole battles in the client, from start to result, and checks both what the client shows
 * and what it tells the server. A battle starts from a bare layout, from the trainer campaign or
 * as a ranked one, and is then driven by ending turns, killing blocks or hurting the hero. The
 * results that OnLevelEnd reports gather in m_ends in their order, so a missing, doubled or wrong
 * end shows up there. Much of this takes several frames, so a test awaits a condition before it
 * checks what follows from it.
 */
#include "engine/scene/scenes.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/instance_system.h"
#include "game/ui/battle/result/level_result_view.h"
#include "protocol/matchmaking.h"
#include "zarn/protocol/protocol_text_serializer.h"

namespace {

using Protocol::BattleResult;
using Protocol::BattleState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = GameManager::Mode;

// Whole battles in each mode, against the stand-in server.
class BattleTest : public ArenaTest {
protected:
    // Block IDs, the first value of a Defender; level, column and row follow. A slime has to be
    // beaten and a rock does not, so a field that holds only a rock can be won.
    static constexpr int Slime = 1, Rock = 17;

    void SetUp() override {
        ArenaTest::SetUp();
        GameManager::OnLevelEnd.Subscribe(&m_listener, [this](BattleResult result) { m_ends.push_back(result); });
    }

    // Null as long as no result view is found, so the function itself can serve as the condition
    // of an Await.
    static LevelResultView* ShownResult() { return Scenes::Find<LevelResultView>(); }
    static void AwaitTurn() {
        Await([] { return Hero().ReadyToShoot(); });
    }

    // Five rows show at first, which are rows 10 to 14 when the last row of the layout is 14. No
    // campaign is prepared, so the server is not told of the end.
    static void BeginLayout(std::vector<Protocol::Defender> defenders) {
        Begin({.Theme = {GameData::Themes.front()},
               .InitiallyVisibleRows = 5,
               .AdvanceRows = 5,
               .HealthMultiplier = 1,
               .IngameParams = GameData::Levels.front()->IngameParams},
              {std::move(defenders)});
    }

    static void BeginTrainer() {
        Game().PrepareCampaign(CampaignRow::Trainer);
        Game().StartIntro(true);
        AwaitTurn();
    }

    // By way of a restart, which finds the battle that the server has started.
    void BeginRanked() {
        // Both messages go straight over the connection, so the running client does not start the
        // battle itself. The opponent has to be found before the battle can start, and Sync lets
        // the server handle both before the reboot.
        Zarn::Connection::Send<Protocol::FindOpponent>();
        Zarn::Connection::Send<Protocol::StartMultiplayerBattle>();
        Sync();
        Resume();
    }

    void Resume() {
        Reboot();
        // Instance is tested first because Game() dereferences it, and it can be null while the
        // client starts up.
        Await([] { return GameManager::Instance && Game().IsMultiplayerActive(); });
        Scenes::Find<LevelBlockIntroductions>(Inactive::Include)->SetEnabled(false);
        AwaitTurn();
    }

    static void PassTurn() {
        bool passed = false;
        // The lambda refers to a local flag, so it is subscribed on a local listener and not on
        // m_listener, which outlives this call.
        Tracked waiting;
        GameManager::OnAdvanceEnd.Subscribe(&waiting, [&] { passed = true; });
        Game().EndTurn(true);
        Await([&] { return passed; });
    }

    // One text for the whole state lets a single check compare two states, and a failure shows
    // where they differ.
    static std::string StateText() {
        return Zarn::ProtocolTextSerializer().Serialize(
            Protocol::ReportMultiplayerBattleProgress{MakeShared<BattleState::GameState>(Game().GetState())}, {});
    }

    std::vector<BattleResult> m_ends;
};

TEST_F(BattleTest, AdvanceRevealsRowsWithoutBringingTheNearestBlockTooClose) {
    // Each case pairs a layout with the rows that one advance should move. In the first, the slime
    // in row 12 stops after two rows, where row 14 was, long before the one in row 3 could appear.
    // In the last, three rows are enough to reveal the slime in row 7. A slime already in row 14
    // still lets the field move one row, and the rock there holds nothing back.
    const std::tuple<std::vector<Protocol::Defender>, int> cases[] = {
        {{{Slime, 1, 0, 3}, {Slime, 1, 0, 12}, {Rock, 1, 0, 14}}, 2},
        {{{Slime, 1, 0, 9}, {Slime, 1, 0, 10}, {Rock, 1, 0, 14}}, 1},
        {{{Slime, 1, 0, 0}, {Slime, 1, 0, 14}}, 1},
        {{{Slime, 1, 0, 7}, {Slime, 1, 0, 10}, {Rock, 1, 0, 14}}, 3},
    };
    for (const auto& [layout, rows] : cases) {
        BeginLayout(layout);
        ASSERT_EQ(Game().TopRow(), 9);
        PassTurn();
        // The turn number starts at 1 and counts rows moved, not advances: an advance of three
        // rows leads to turn 4.
        EXPECT_EQ(Game().CurrentTurn(), 1 + rows);
        EXPECT_EQ(Game().m_moving->LocalPosition().y, rows);
        for (const LevelBlock* block : Game().Level()->LevelBlocks()) {
            EXPECT_EQ(block->IsShown(), block->Y() > 9 - rows);
        }
    }
}

TEST_F(BattleTest, ClearedFieldAdvancesToTheNextBlockAndTheLastOneWins) {
    int cleared = 0;
    GameManager::OnCleared.Subscribe(&m_listener, [&] { ++cleared; });
    BeginLayout({{Slime, 1, 0, 0}, {Slime, 1, 0, 20}, {Rock, 1, 1, 20}});

    // This kill does not reach the slime in row 0, which is still to come. The field is therefore
    // cleared, but the level is not yet won.
    Game().DebugKillAll();
    Await([] { return !Game().Level()->Empty(); });
    EXPECT_EQ(cleared, 1);
    EXPECT_THAT(m_ends, IsEmpty());

    Game().DebugKillAll();
    Await(&ShownResult);
    EXPECT_THAT(m_ends, ElementsAre(BattleResult::Win));
    // The battle was begun from a bare level, so there is no campaign level whose end could be
    // sent.
    EXPECT_THAT(Sent<Protocol::EndCampaignLevel>(), IsEmpty());
}

TEST_F(BattleTest, WhatADyingBlockSpawnsMustBeBeatenToo) {
    BeginLayout({});
    const EffectRow* split = Effect({.Type = EffectRow::EffectType::SpawnMonster, .Monster = {&BlockKind({.HP = 1})}});
    // The child must count before the win is judged. If the parent's death were judged first, no
    // goal would be left and m_ends would already hold a win.
    Place(3, 5, {.HP = 1, .OnDeath = {{split, 1}}}).TakeDamage(1);
    EXPECT_THAT(m_ends, IsEmpty());

    Game().DebugKillAll();
    EXPECT_THAT(m_ends, ElementsAre(BattleResult::Win));
}

TEST_F(BattleTest, BlocksThatCannotBeMadeAreLeftOutAndALevelWithoutGoalsIsWon) {
    // Three entries fail, each with an error of its own and in layout order: an unknown ID, a
    // level that slimes lack, and column 7, where the last column is 6. Only the rock is placed.
    BeginLayout({{999, 1, 0, 0}, {Slime, 99, 1, 0}, {Slime, 1, 7, 0}, {Rock, 1, 2, 0}});
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("999"), HasSubstr("level 99"), HasSubstr("off the grid")));
    // With no goal on the field, progress is a share of nothing and must still come out as 0.
    EXPECT_EQ(Game().Level()->Progress(), 0);

    PassTurn();
    EXPECT_THAT(m_ends, ElementsAre(BattleResult::Win));
}

TEST_F(BattleTest, CampaignRunsFromIntroToResult) {
    BeginTrainer();
    EXPECT_FALSE(Game().CanRestart());
    Game().DebugKillAll();
    Await(&ShownResult);

    EXPECT_EQ(Sent<Protocol::StartCampaignLevel>().size(), 1);
    const std::vector<Protocol::EndCampaignLevel> ends = Sent<Protocol::EndCampaignLevel>();
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].Level, 1);
    EXPECT_EQ(ends[0].Progress, 1);
    EXPECT_EQ(ends[0].Result, BattleResult::Win);
    EXPECT_EQ(Campaigns::Instance->Get(CampaignRow::Trainer)->LastCompleted, 1);

    ShownResult()->Continue();
    Await([] { return Game().GameMode() == Mode::None; });
}

TEST_F(BattleTest, ResultsOfAnotherBattleAreIgnored) {
    BeginTrainer();
    // Far more damage than the hero has health, so the battle is lost at once and the first Lose
    // enters m_ends.
    Hero().OnTakeDamage(1e9f);
    // One result is pending at the restart, and the server's comes after it.
    Zarn::Connection::Deliver(
        Protocol::CampaignBattleResults{.CampaignID = Game().Campaign()->CampaignID, .Result = BattleResult::Lose});
    Game().Restart();
    Sync();
    // The delivered result and the server's own. Counting them first proves that both arrived, so
    // the check of Ended below cannot pass merely because one was late.
    ASSERT_EQ(Received<Protocol::CampaignBattleResults>().size(), 2);
    Push(Protocol::MultiplayerBattleResults{.Result = BattleResult::Timeout});
    AwaitTurn();
    EXPECT_FALSE(Game().Ended());

    // Its end must wait for an answer of its own.
    Zarn::Connection::RemoveListeners(&Game());
    Hero().OnTakeDamage(1e9f);
    // Had a result of the first battle been kept, the view would open during these seconds. The
    // loss itself is reported without waiting for the server, hence two entries in m_ends.
    StepSeconds(3);
    EXPECT_FALSE(ShownResult());
    EXPECT_THAT(m_ends, ElementsAre(BattleResult::Lose, BattleResult::Lose));
}

TEST_F(BattleTest, RankedBattleResumesFromItsLastAdvance) {
    BeginRanked();
    LevelBlock& block = **std::ranges::find_if(Game().Level()->LevelBlocks(), [](const LevelBlock* block) {
        return block->IsShown() && block->IsDestroyable();
    });
    const Ptr<const EffectRow> poison =
        *std::ranges::find(GameData::Effects, EffectRow::EffectType::DamageOverTime, &EffectRow::Type);
    // More than its row gives it, as under an arena's buff.
    block.SetHealth(5000, 5000);
    block.AddEffect(*poison, 3);
    Hero().OnTakeDamage(7);
    Hero().Shoot({2, 3});
    Await([&] { return !Sent<Protocol::ReportMultiplayerBattleProgress>().empty(); });
    const std::string reported = StateText();
    const Vec3 hero = Hero().Owner().Position();
    const GridCell cell{block.X(), block.Y()};
    const float health = block.Health();
    const size_t shown = Game().Level()->ActiveBlocks().size();
    // The server must have the report before the reboot. The damage that follows comes after the
    // report, so the resumed battle must not know of it.
    Sync();
    block.TakeDamage(100);

    Resume();

    EXPECT_EQ(StateText(), reported);
    EXPECT_LT(glm::distance(Hero().Owner().Position(), hero), 1e-4f);
    EXPECT_EQ(Game().m_moving->LocalPosition().y, Game().CurrentTurn() - 1);
    EXPECT_EQ(Game().Level()->ActiveBlocks().size(), shown);
    // The reboot replaced the blocks, so the earlier reference is of no use and the block is
    // looked up again by the cell noted before.
    LevelBlock& resumed = *Game().Level()->BlockAt(cell);
    EXPECT_TRUE(resumed.HasBuff(poison->Type));
    // A hit of 1 takes exactly 1 off the reported health, so the raised health was not cut back to
    // what the row allows.
    resumed.TakeDamage(1);
    EXPECT_EQ(resumed.Health(), health - 1);
}

TEST_F(BattleTest, RankedBattleEndsOnceAndThenStandsStill) {
    BeginRanked();
    Game().EndTurn(true);
    // The first end counts. The loss after it must change nothing, and the turn begun before it
    // must not lead to a progress report.
    Game().Forfeit();
    Game().LevelEnded(BattleResult::Lose);
    const int turn = Game().CurrentTurn();
    Await(&ShownResult);
    // The same result arrives a second time, which must not end the battle again.
    Push(Received<Protocol::MultiplayerBattleResults>().back());
    Game().EndTurn(true);
    StepSeconds(3);

    EXPECT_THAT(m_ends, ElementsAre(BattleResult::Forfeit));
    EXPECT_EQ(Game().CurrentTurn(), turn);
    EXPECT_EQ(Sent<Protocol::ForfeitMultiplayerBattle>().size(), 1);
    EXPECT_THAT(Sent<Protocol::EndMultiplayerBattle>(), IsEmpty());
    EXPECT_THAT(Sent<Protocol::ReportMultiplayerBattleProgress>(), IsEmpty());
}

TEST_F(BattleTest, ServerEndsARankedBattleByItsClock) {
    BeginRanked();
    // Moves the end on the server's side only, so the client has to learn of it from the server
    // and sends no end of its own.
    WithPlayer([](Server::Player& player) { player.Battle->Info->EndsAt = Clock::UtcNow(); });
    Await(&ShownResult);

    EXPECT_THAT(m_ends, ElementsAre(BattleResult::Timeout));
    EXPECT_THAT(Sent<Protocol::EndMultiplayerBattle>(), IsEmpty());
}

TEST_F(BattleTest, ReconnectionKeepsARankedBattleOnlyWhileTheServerRunsIt) {
    const auto reconnect = [&] {
        bool joined = false;
        Tracked waiting;
        InstanceSystem::OnInstanceJoined.Subscribe(&waiting, [&] { joined = true; });
        m_server->Drop();
        Await([&] { return joined; });
    };
    BeginRanked();
    // Holding the level keeps its address from being reused, so equality below means that the
    // battle was not rebuilt.
    const Shared<Level> level = Game().Level();
    reconnect();
    EXPECT_EQ(Game().Level(), level);

    // The server forgets the battle and its match, so the client has to leave the battle on
    // joining, without reporting a result.
    WithPlayer([](Server::Player& player) {
        player.Battle = nullptr;
        player.Match = nullptr;
    });
    reconnect();
    EXPECT_EQ(Game().GameMode(), Mode::None);
    EXPECT_THAT(m_ends, IsEmpty());
}

} // namespace
