/*
 * Plays through the search for an opponent, ranked and campaign battles, and the ways out of them,
 * checking after each which views are left. Tests act through the fixture's taps, change the
 * server's player to bring deadlines forward, and deliver messages by hand where timing matters.
 * The counts of messages sent show that an action was requested once, or not at all. Matchmaking
 * tests often stall or mute the server first, so that its own answers can't get ahead of the case
 * under test.
 */
#include "engine/async/time.h"
#include "engine/frame_loop.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/level.h"
#include "game/battle/ui/ingame_view.h"
#include "game/battle/ui/level_block_introductions.h"
#include "game/battle/ui/progress_indicator.h"
#include "game/ui/battle/flow_fixture.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/matchmaking/matchmaking_overlay.h"
#include "game/ui/battle/matchmaking/opponent_labels.h"
#include "game/ui/menu/cards/card.h"

using Protocol::BattleResult;
using testing::IsEmpty;
using testing::SizeIs;
using Zarn::Connection;

namespace {

// The bottom of the view stack when no battle or dialog is open. Tests append what should lie on
// top, such as \" IngameView PauseView\".
const std::string AtPlayView = "MainView PlayView";

class MatchmakingTest : public BattleFlowTest {
protected:
    // Leaves the overlay up with the request unanswered. The server is still stalled on return, so
    // a test that needs its answers must call EndStall.
    void SearchInVain() {
        // What is on its way before the stall is still handled.
        AwaitArrival();
        m_server->SetStalled(true);
        Search();
        StepSeconds(2);
        ASSERT_TRUE(Shows("Searching"));
    }

    // The battle that the server has begun, told to no one.
    Protocol::BattleState BeginUnseen() {
        // The requests go straight over the connection instead of through the buttons. The latest
        // state received is returned, so Sync has to come before it is read.
        Connection::Send<Protocol::FindOpponent>();
        Connection::Send<Protocol::StartMultiplayerBattle>();
        Sync();
        return Received<Protocol::BattleState>().back();
    }
};

class InBattleTest : public BattleFlowTest {
protected:
    static void Introduce() {
        const auto isNew = [](const LevelBlock* block) { return static_cast<bool>(block->Data().Introduction); };
        auto& view = Zarn::View::Create<LevelBlockIntroductionView>();
        // The level must have at least one block with an introduction, as the search result is
        // dereferenced unchecked.
        view.Prepare(**std::ranges::find_if(Game().Level()->LevelBlocks(), isNew));
        view.Show();
    }

    void RunOutTheClock() {
        // Moves the deadline on the server, so the end reaches the client the way a real timeout
        // does. The player must be in a battle, and the test has to wait for the end.
        WithPlayer([](Server::Player& player) { player.Battle->Info->EndsAt = Clock::UtcNow(); });
    }
};

TEST_F(MatchmakingTest, TheOpponentIsShownAfterTheOverlaysMinimumTime) {
    FindOpponent();
    Protocol::OpponentFound found = Received<Protocol::OpponentFound>().back();
    const size_t cards = found.Items.size();
    // Added after the cards were counted: an item of an unknown type must get no card, so the
    // count below stays as it was.
    found.Items.push_back({.TypeID = 987654});
    found.Profile->UserName = "Odo";
    found.WinDelta = 12;
    found.LoseDelta = -2.5f;
    const BattleBeginView& view = *BattleBeginView::Instance;

    // Each round shows the overlay anew and delivers at once. It must still be there after 0.4
    // seconds and be gone after 0.6. The buff appears at a rating of 150 but not at 149 or -5. As
    // the same message arrives three times, the single set of cards checked below also shows that
    // earlier ones were cleared away.
    for (const auto& [rating, buffed] : {std::pair(-5.0f, false), {150.0f, true}, {149.0f, false}}) {
        found.Profile->Rating = rating;
        MatchmakingOverlay::Instance->Show();
        Connection::Deliver(found);
        StepSeconds(0.4f);
        EXPECT_TRUE(Shows("Searching"));
        StepSeconds(0.2f);
        EXPECT_FALSE(Shows("Searching"));
        EXPECT_EQ(view.m_buffContent->IsActive(), buffed) << rating;
    }
    EXPECT_EQ(view.m_opponentLabel->m_playerProfileLabel->m_textPlayerName->ShownText(), "Odo");
    EXPECT_THAT(view.m_opponentLabel->m_cardParent->FindAllInChildren<Card>(), SizeIs(cards));
    EXPECT_THAT(view.m_textDeltaWin->ShownText(), testing::EndsWith("+12"));
    EXPECT_THAT(view.m_textDeltaLose->ShownText(), testing::EndsWith("-2.5"));
}

TEST_F(MatchmakingTest, TheNextOpponentIsPaidForUntilTheGoldRunsOut) {
    WithPlayer([gold = CurrencyItemRow::Gold->ID](Server::Player& player) {
        // Enough for one more opponent but not two: the first tap on Next leaves 5 gold, and the
        // second leads to the view for insufficient funds without sending a request.
        std::ranges::find(player.Items, gold, &Zarn::Protocol::Item::TypeID)->Count = 15;
    });
    Rejoin();
    FindOpponent();
    Tap(NextOpponent);
    EXPECT_TRUE(Shows("Searching"));
    AwaitReach(Attack);
    StepSeconds(0.5f);

    const std::vector<Protocol::OpponentFound> found = Received<Protocol::OpponentFound>();
    ASSERT_THAT(found, SizeIs(2));
    EXPECT_EQ(Game().Opponent()->UserID, found[1].Profile->UserID);
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::Gold), 5);
    EXPECT_FALSE(Shows("Give Up"));

    Tap(NextOpponent);
    EXPECT_THAT(SettledViews(), testing::EndsWith("InsufficientFundsView"));
    EXPECT_THAT(Sent<Protocol::FindOpponent>(), SizeIs(2));

    // Nothing can be bought for a battle that has begun.
    WithPlayer([](Server::Player& player) { player.Match->BattleStartsAt = Clock::UtcNow(); });
    AwaitTurn();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");
    EXPECT_EQ(Game().Opponent()->UserID, found[1].Profile->UserID);
}

TEST_F(MatchmakingTest, ACancelledSearchLeadsBackAndCanBeStartedAgain) {
    SearchInVain();
    EndStall();
    Tap(CancelSearch);
    EXPECT_EQ(SettledViews(), AtPlayView);
    EXPECT_FALSE(Game().Level());

    // A second search has to run its full course, which shows that the cancelled one left nothing
    // in its way.
    BeginRanked();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");
}

TEST_F(MatchmakingTest, TheBackKeyCancelsASearch) {
    SearchInVain();
    EndStall();
    PressBack();
    EXPECT_EQ(SettledViews(), AtPlayView);
    EXPECT_THAT(Sent<Protocol::CancelMatchmaking>(), SizeIs(1));
}

// The stalled server has sent no opponent, so there is no level to give up. Confirming must then
// send nothing and still give the view its input back.
TEST_F(MatchmakingTest, NothingIsForfeitedWithoutALevel) {
    SearchInVain();
    BattleBeginView::Instance->Forfeit();
    MatchmakingOverlay::Instance->Hide();
    Tap(Confirm);
    EXPECT_THAT(Sent<Protocol::ForfeitMultiplayerBattle>(), IsEmpty());
    EXPECT_TRUE(BattleBeginView::Instance->InputEnabled());
}

TEST_F(MatchmakingTest, TheAbandonDialogGoesWithACancellationAndWithTheBattlesStart) {
    FindOpponent();
    Tap("Give Up");
    // Sent directly, since the open dialog is what the test is about: the cancellation has to
    // close it without an answer from the player.
    Connection::Send<Protocol::CancelMatchmaking>();
    Sync();
    EXPECT_EQ(SettledViews(), AtPlayView);

    FindOpponent();
    Tap("Give Up");
    // The second way the dialog can become pointless: the battle begins while the question is
    // open. Neither way may count as a forfeit.
    WithPlayer([](Server::Player& player) { player.Match->BattleStartsAt = Clock::UtcNow(); });
    AwaitTurn();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");
    EXPECT_THAT(Sent<Protocol::ForfeitMultiplayerBattle>(), IsEmpty());
}

TEST_F(MatchmakingTest, GivingUpShowsADefeatAndStartsNoOtherSearch) {
    FindOpponent();
    Tap("Give Up");
    // Must come before the confirmation, so that the result arrives only when the test delivers it
    // and the wait in between can be tested.
    MuteServer();
    Tap(Confirm);
    // The player who grows impatient must not be left with a second question.
    StepSeconds(1);
    PressBack();
    // Stands in for the lost answer. The single forfeit and single search counted below show that
    // neither the back key nor the defeat view sent another.
    Connection::Deliver(Protocol::MultiplayerBattleResults{.Result = BattleResult::Forfeit});

    AwaitReach(Continue);
    EXPECT_TRUE(Shows("Defeat"));
    EXPECT_FALSE(Shows("Restart"));
    Tap(Continue);
    EXPECT_EQ(SettledViews(), AtPlayView);
    EXPECT_THAT(Sent<Protocol::ForfeitMultiplayerBattle>(), SizeIs(1));
    EXPECT_THAT(Sent<Protocol::FindOpponent>(), SizeIs(1));
}

TEST_F(MatchmakingTest, ASearchThatFindsARunningBattleJoinsItOnce) {
    const Protocol::BattleState running = BeginUnseen();
    int starts = 0;
    // Subscribed before the state is delivered, so that a second start caused by the repeated
    // message would be counted.
    GameManager::OnLevelStart.Subscribe(&m_listener, [&] { ++starts; });
    SearchInVain();
    // As when the countdown ends just as the player asks for another opponent.
    Connection::Deliver(running);
    Connection::Deliver(running);

    AwaitTurn();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");
    EXPECT_EQ(Game().Opponent()->UserID, running.Info->Opponent->UserID);
    EXPECT_EQ(starts, 1);
}

TEST_F(MatchmakingTest, ABattleStateWithNothingToPlayEndsTheSearch) {
    Protocol::BattleState running = BeginUnseen();
    // The battle's info is still there but its game is not, so the client has nothing to join and
    // must drop the overlay.
    running.Game = nullptr;
    SearchInVain();
    Connection::Deliver(running);
    EXPECT_EQ(SettledViews(), AtPlayView);
}

TEST_F(MatchmakingTest, ARestartedClientShowsItsOpponentWithoutSearching) {
    FindOpponent();
    const int opponent = Game().Opponent()->UserID;
    Reboot();
    AwaitReach(Attack);
    EXPECT_EQ(Game().Opponent()->UserID, opponent);
    // The one request is from before the restart; the opponent shown afterwards came without
    // another.
    EXPECT_THAT(Sent<Protocol::FindOpponent>(), SizeIs(1));
}

TEST_F(InBattleTest, LeavingARankedBattleTakesAConfirmation) {
    BeginRanked();
    Tap("Pause");
    AwaitReach("Exit");
    EXPECT_FALSE(Shows("Restart"));
    Tap("Exit");
    AwaitReach(Confirm);
    // The back key closes just the question. The pause view stays beneath it, with time still
    // stopped, and nothing has been forfeited.
    PressBack();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView PauseView");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Sent<Protocol::ForfeitMultiplayerBattle>(), IsEmpty());

    Tap("Exit");
    Tap(Confirm);
    AwaitReach(Continue);
    EXPECT_TRUE(Shows("Defeat"));
    EXPECT_FALSE(Shows("Restart"));
    Tap(Continue);
    EXPECT_EQ(SettledViews(), AtPlayView);
    EXPECT_THAT(Sent<Protocol::ForfeitMultiplayerBattle>(), SizeIs(1));
}

TEST_F(InBattleTest, ATimeoutEndsThePauseAndItsQuestion) {
    BeginRanked();
    Tap("Pause");
    Tap("Exit");
    AwaitReach(Confirm);
    // The time runs out with two views over the battle, the pause and its question. Both must go,
    // and the unanswered question must not send a forfeit.
    RunOutTheClock();
    Await([] { return Game().Ended(); });
    EXPECT_TRUE(Shows("Timeout"));

    Tap(Continue);
    EXPECT_EQ(SettledViews(), AtPlayView);
    EXPECT_THAT(Sent<Protocol::ForfeitMultiplayerBattle>(), IsEmpty());
}

TEST_F(InBattleTest, ATimeoutTakesTheIntroductionsWithIt) {
    BeginRanked();
    Introduce();
    // Two on top of each other, so that closing just the uppermost would leave one behind and show
    // up in the final view stack.
    Introduce();
    RunOutTheClock();
    Await([] { return Game().Ended(); });

    Tap(Continue);
    EXPECT_EQ(SettledViews(), AtPlayView);
}

TEST_F(InBattleTest, ALostLevelRestartsFromItsFirstTurnForItsEntryCost) {
    const int points = Inventory::Instance->Count(CurrencyItemRow::ActionPoint);
    BeginCampaign();
    const Text& turn = *The<ProgressIndicator>().m_textCurrent;
    // Moves past the first turn, as otherwise a restart that kept the old turn would also show
    // \"1\".
    Game().EndTurn(true);
    Await([&] { return turn.ShownText() != "1"; });
    Lose();
    Tap("Restart");
    AwaitTurn();

    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");
    // The indicator is looked up again, because the restart may have replaced the one that turn
    // refers to.
    EXPECT_EQ(The<ProgressIndicator>().m_textCurrent->ShownText(), "1");
    AwaitReach("Inspect");
    Sync();
    // The 6 points cover both entries, the first start and the restart. Sync comes first so that
    // the server's answer to the restart is in before the count.
    EXPECT_EQ(Inventory::Instance->Count(CurrencyItemRow::ActionPoint), points - 6);
}

TEST_F(InBattleTest, TheControlsFollowTheTurnAndAShotClosesTheDeck) {
    BeginCampaign();
    int inspections = 0;
    IngameView::OnInspect.Subscribe(&m_listener, [&] { ++inspections; });
    // Inspect opens, closes and opens the deck again, which leaves it open for the shot below to
    // close.
    for (const bool open : {true, false, true}) {
        Tap("Inspect");
        EXPECT_EQ(Shows("Deck/Cards"), open);
    }
    EXPECT_EQ(inspections, 3);
    // The deck shows one card for each inventory item in the projectile loadout, and no others.
    EXPECT_EQ(std::ssize(IngameView::Instance->m_deckParent->FindAllInChildren<Card>()),
              std::ranges::count(Inventory::Instance->Items(), InventoryContextRow::LoadoutProjectile->ID,
                                 [](const auto& item) { return item->Context; }));

    Hero().Shoot({2, 3});
    EXPECT_FALSE(Shows("Deck/Cards"));
    EXPECT_FALSE(Shows("Inspect"));
    // After a shot, End Turn takes the place of Inspect, and ending the turn swaps them back.
    Tap("End Turn");
    EXPECT_TRUE(Shows("Inspect"));
    EXPECT_FALSE(Shows("End Turn"));
}

TEST_F(InBattleTest, GoingToTheBackgroundPausesAllButARankedBattle) {
    const auto switchAway = [] {
        FrameLoop::NotifyPause(true);
        FrameLoop::NotifyPause(false);
    };
    BeginCampaign();
    // An introduction already holds the battle, and a pause over it would exit to the wrong view.
    Introduce();
    switchAway();
    Tap("Panel/Continue");
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");

    // With the introduction gone, the same switch does open the pause view. Leaving a campaign
    // level from there asks no question, unlike a ranked battle.
    switchAway();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView PauseView");
    Tap("Exit");
    EXPECT_EQ(SettledViews(), AtPlayView);

    BeginRanked();
    switchAway();
    EXPECT_EQ(SettledViews(), AtPlayView + " IngameView");
}

} // namespace
