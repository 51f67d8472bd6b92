/*
 * Prepares battles in the ways the game offers, against a found opponent, from a saved state, as
 * practice, from a campaign and from the editor, and checks the scenery, blocks and levels that
 * result. Preparing comes first and StartLevelAndShowUI second; the later tests look at what
 * happens between or after the two, such as leaving, restarting or joining again. Server messages
 * are pushed in as if received, and introductions are counted by listening to the view manager.
 */
#include "engine/scene/scenes.h"
#include "game/battle/arena_fixture.h"
#include "game/battle/generator/level_generator.h"
#include "game/battle/ui/ingame_view.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/systems/seen_level_blocks.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "protocol/matchmaking.h"
#include "protocol/tutorials.h"
#include "zarn/protocol/instance.h"
#include "zarn/ui/view_manager.h"

namespace {

using Protocol::BattleState;
using testing::ElementsAre;
using testing::HasSubstr;

// What each mode builds its battle from, and what it makes of faulty records.
class PreparationTest : public ArenaTest {
protected:
    // Shipped blocks. The slime needs no introduction, and the sentry is made with a shield.
    static constexpr int Slime = 1, Imp = 2, Sentry = 4;

    // The scenery is told by the name of the first object under the theme root, so arenas whose
    // theme prefabs share a name would look alike to these tests.
    static const std::string& Scenery() { return Game().m_themeRoot->Child(0).Name(); }
    static const std::string& SceneryOf(Ptr<const ArenaRow> arena) { return arena->Theme->Prefab.Name(); }
    static Zarn::ViewManager& Views() { return *Zarn::ViewManager::GetByName("Views"); }

    // Prepares a battle at once from a profile that carries just the rating and from the given
    // blocks, each written as ID, level, column and row.
    static void FindOpponent(float rating, std::vector<Protocol::Defender> defenders) {
        Protocol::OpponentFound found{.Profile = MakeShared<Protocol::PlayerProfile>()};
        found.Profile->Rating = rating;
        found.Defenders = MakeShared<Protocol::DefenderLayout>(Protocol::DefenderLayout{std::move(defenders)});
        Game().PrepareMultiplayer(found);
    }
};

TEST_F(PreparationTest, OpponentsRatingPicksTheArenaAndItsBuffOrElseThePlayersOwn) {
    const Ptr<const ArenaRow> top = GameData::Arenas.back();
    const Ptr<const ArenaRow> below = GameData::Arenas.at(GameData::Arenas.size() - 2);
    const float needed = static_cast<float>(*top->TrophyRequirement);
    const float health = *GameData::LevelBlocks[Slime]->StatsAt(1)->HP;

    // The requirement itself already counts as reached, and half a point less falls to the arena
    // below. A rating of -1 fits no arena, which leaves the player's current one.
    const std::pair<float, Ptr<const ArenaRow>> cases[] = {
        {needed, top}, {needed - 0.5f, below}, {-1, Account::Instance->CurrentArena()}};
    for (const auto& [rating, arena] : cases) {
        FindOpponent(rating, {{Slime, 1, 0, 0}});
        EXPECT_EQ(Scenery(), SceneryOf(arena));
        // The arena's buff is a share on top of the health, rounded down: 25 with a buff of 0.1
        // would be 27.5 and so 27. An arena without a buff counts as 0.
        EXPECT_EQ(Game().Level()->BlockAt({0, 0})->MaxHealth(),
                  std::floor(health * (1 + arena->DefenseHPBuff.value_or(0))));
    }
}

TEST_F(PreparationTest, ResumingSkipsWhatTheDataLacksAndKeepsOnlyTheSavedBuffs) {
    // Arena 777, block 888 and buff 999 are unknown IDs. The block and the buff are each reported
    // and skipped, while the arena gives way to the player's own without an error.
    BattleState state;
    state.Info = MakeShared<BattleState::BattleInfo>();
    state.Info->Opponent = MakeShared<Protocol::PlayerProfile>();
    state.Info->Arena = 777;
    state.Game = MakeShared<BattleState::GameState>(BattleState::GameState{
        .CurrentTurn = 2,
        .Blocks = {{.ID = 888, .Level = 1}, {.ID = Sentry, .Level = 1, .X = 1, .Health = 5, .Buffs = {{999}}}},
        .StageCount = 1,
        .TotalBlocks = 5,
        .DestroyedBlocks = 3});
    Game().PrepareMultiplayer(state);

    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("888"), HasSubstr("999")));
    EXPECT_EQ(Scenery(), SceneryOf(Account::Instance->CurrentArena()));
    LevelBlock& sentry = *Game().Level()->BlockAt({1, 0});
    // A new sentry would have its shield. A restored one gets just what was saved, or a shield
    // lost before the break would return.
    EXPECT_FALSE(sentry.HasBuff(EffectRow::EffectType::Shield));

    // The block that was left out does not bar the victory.
    Game().StartLevelAndShowUI();
    // Three of five blocks were destroyed before the save and the sentry is the fourth. The fifth
    // was skipped, so the victory must not wait for it.
    sentry.TakeDamage(5);
    EXPECT_TRUE(Game().Ended());
}

TEST_F(PreparationTest, PracticeFieldsTheCardsOfTheDefenceDeckOnly) {
    const Ptr<const LevelBlockItemRow> card = GameData::LevelBlockItems.front();
    // Delivers an item as the server would. Both items below are the same card, so only context
    // and level tell them apart.
    const auto give = [&](int id, int level, Ptr<const InventoryContextRow> context) {
        const Zarn::Protocol::Item item{
            .ItemID = id, .TypeID = card->ID, .Context = context->ID, .Index = id, .Count = 1, .Level = level};
        Zarn::Connection::Deliver(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(item)});
    };
    give(100, 3, InventoryContextRow::LoadoutLevelBlock);
    give(101, 2, InventoryContextRow::ItemLevelBlock);
    Game().PreparePractise();

    const int copies = card->LevelBlock->StatsAt(3)->Count;
    const std::vector<BattleState::BlockState> blocks = Game().GetState().Blocks;
    // Were the card outside the deck fielded too, its copies would raise the count by ID above
    // those of level 3.
    EXPECT_EQ(std::ranges::count(blocks, card->LevelBlock->ID, &BattleState::BlockState::ID), copies);
    EXPECT_EQ(std::ranges::count(blocks, 3, &BattleState::BlockState::Level), copies);

    // Level 99 and card -1 do not exist and add no blocks, and the blank theme adds none either,
    // so the first pair alone makes up the layout.
    const std::vector<Protocol::ItemLevelPair> pairs = {{card->ID, 3}, {card->ID, 99}, {-1, 1}};
    EXPECT_EQ(LevelGenerator::GenerateLayout(pairs, ThemeRow()).Defenders.size(), copies);
}

TEST_F(PreparationTest, CampaignBattleStartsAnewAtARestartAndGoesWithItsCampaign) {
    TutorialManager::Instance->CompleteAllTutorials();
    Game().PrepareCampaign(CampaignRow::Adventure);
    Game().StartLevelAndShowUI();
    // Noted before the blocks are killed, since the restarted level is compared with it.
    const size_t blocks = Game().Level()->LevelBlocks().size();
    StepSeconds(1);
    Game().DebugKillAll();
    Game().EndTurn(true);
    StepSeconds(0.7f);

    // The restart comes 0.7 s after a turn was ended, and must still lead to turn 1 with the field
    // back at height 0 and a hero free to shoot.
    Game().Restart();
    StepSeconds(3);
    // One message for the first start and one for the restart: each attempt is announced to the
    // server.
    EXPECT_EQ(Sent<Protocol::StartCampaignLevel>().size(), 2);
    EXPECT_EQ(Game().Level()->LevelBlocks().size(), blocks);
    EXPECT_EQ(Game().CurrentTurn(), 1);
    EXPECT_EQ(Game().m_moving->LocalPosition().y, 0);
    EXPECT_TRUE(Hero().ReadyToShoot());

    // When the server takes the campaign away, the running battle has to end and leave the main
    // view on top.
    Push(Protocol::RemoveCampaign{Game().Campaign()->CampaignID});
    EXPECT_EQ(Game().GameMode(), GameManager::Mode::None);
    EXPECT_TRUE(Views().IsTopmost<MainView>());
}

// A player who leaves during the intro must not find the battle starting without its view, nor may a restart from
// the result view that comes after the battle's view has gone.
TEST_F(PreparationTest, ABattleLeftDuringItsIntroStartsNothingAndARestartBringsItsViewBack) {
    Game().PrepareCampaign(CampaignRow::Adventure);
    // The battle is left one frame into the intro. The five seconds that follow give anything the
    // intro still had pending time to show itself.
    Game().StartIntro(true);
    Step();
    IngameView::Instance->Close();
    Game().Clear();
    StepSeconds(5);
    EXPECT_FALSE(Game().Level());
    EXPECT_FALSE(IngameView::Instance);

    Game().PrepareCampaign(CampaignRow::Adventure);
    Game().StartLevelAndShowUI();
    IngameView::Instance->Close();
    // This step lets the closed view go before the restart, which then has to open a new one.
    Step();
    Game().Restart();
    StepSeconds(3);
    EXPECT_TRUE(IngameView::Instance);
    EXPECT_TRUE(Hero().ReadyToShoot());
}

TEST_F(PreparationTest, NewKindOfBlockIsIntroducedOnceAndOnlyWhenInSight) {
    TutorialManager::Instance->CompleteCurrentTutorial();
    // Inactive::Include also finds a component that is switched off.
    Scenes::Find<LevelBlockIntroductions>(Inactive::Include)->SetEnabled(true);
    int introductions = 0;
    // Counts introductions as they are pushed, so one that has closed again is still counted.
    Zarn::ViewManager::OnPush.Subscribe(&m_listener, [&](Zarn::View& view) {
        introductions += dynamic_cast<LevelBlockIntroductionView*>(&view) != nullptr;
    });
    const auto begin = [] {
        // The slime needs no introduction, and of the sentry and the imp, nine rows apart, one
        // kind is in sight. That makes one introduction; the second battle has the same blocks and
        // must bring none.
        FindOpponent(0, {{Sentry, 1, 0, 0}, {Imp, 1, 0, 9}, {Slime, 1, 1, 9}, {Imp, 1, 2, 9}});
        Game().StartLevelAndShowUI();
        StepSeconds(4);
    };

    begin();
    ASSERT_EQ(introductions, 1);
    Scenes::Find<LevelBlockIntroductionView>()->Continue();
    StepSeconds(1);
    begin();
    EXPECT_EQ(introductions, 1);
}

// At a re-join the seen kinds are emptied and arrive late; a battle begun meanwhile introduces only what is new to the
// state that the join brings.
TEST_F(PreparationTest, IntroductionsWaitUntilTheJoinIsOver) {
    TutorialManager::Instance->CompleteCurrentTutorial();
    Scenes::Find<LevelBlockIntroductions>(Inactive::Include)->SetEnabled(true);
    int introductions = 0;
    Zarn::ViewManager::OnPush.Subscribe(&m_listener, [&](Zarn::View& view) {
        introductions += dynamic_cast<LevelBlockIntroductionView*>(&view) != nullptr;
    });
    // The action runs between preparing and starting, which is where the join has to begin for
    // this test.
    const auto begin = [](const Action& meanwhile) {
        Game().PrepareEditor(*GameData::Levels.front(), {{{Sentry, 1, 0, 0}, {Imp, 1, 0, 9}, {Slime, 1, 1, 9}}});
        meanwhile();
        Game().StartLevelAndShowUI();
        StepSeconds(4);
    };
    const auto join = [&](std::vector<int32_t> seen) {
        begin([this] {
            Push(Zarn::Protocol::JoiningInstance{});
            Equip({GameData::ProjectileItems.front()});
        });
        // The join is still open here. The seen kinds arrive before InstanceJoined, and
        // introductions may be decided only after that second message.
        EXPECT_EQ(introductions, 0);
        Push(Protocol::SeenLevelBlocks{std::move(seen)});
        Push(Zarn::Protocol::InstanceJoined{});
        StepSeconds(1);
    };

    begin([] {});
    ASSERT_EQ(introductions, 1);
    Scenes::Find<LevelBlockIntroductionView>()->Continue();
    // Copied now, because the next join empties the state that this is read from.
    const std::vector<int32_t> seen(SeenLevelBlocks::Instance->State().begin(),
                                    SeenLevelBlocks::Instance->State().end());
    introductions = 0;
    join(seen);
    EXPECT_EQ(introductions, 0);

    // A join that brings no seen kinds makes the same block new again.
    join({});
    EXPECT_EQ(introductions, 1);
    EXPECT_TRUE(Views().IsTopmost<LevelBlockIntroductionView>());
}

} // namespace
