/*
 * Follows battle log entries from the server's record to the cards that show them. AddDefence
 * writes an attack straight into the server's player, and a rejoin brings it to the client, where
 * the recap view opens by itself. From there the tests check how a card turns the attacker's
 * result into the player's, how it expands and folds, and how closing the recap marks entries as
 * seen. One test hands a card incomplete entries directly, and the last lets the server make up
 * the attack.
 */
#include "game/ui/home/home_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "game/systems/account.h"
#include "game/systems/battles/battle_log.h"
#include "game/ui/battle/matchmaking/opponent_labels.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/events/battle_log.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/data/text_localizer.h"

namespace {

Protocol::BattleLogPlayerEntry Side(int userID, float delta) {
    return {.Profile = MakeShared<Protocol::PlayerProfile>(
                Protocol::PlayerProfile{.UserID = userID, .UserName = "Someone", .CountryCode = "FI", .Rating = 100}),
            .RatingDelta = delta};
}

class BattleLogTest : public HomeTest {
protected:
    // The view must already be in the scene; the indicator stands for a request that has not been
    // answered.
    static bool IsAsking() { return Ptr(Scenes::Find<BattleLogUI>())->m_loadingIndicator->IsActive(); }

    int Own() const { return Account::Instance->Profile()->UserID; }

    // A bot attack on the player, kept by the server, as the bots' own would be.
    void AddDefence(int64_t id, Protocol::BattleResult result, float delta, DateTime when = Clock::UtcNow()) {
        WithPlayer([&](Server::Player& player) {
            // The attacker comes first and the player second, and the result is told from the
            // attacker's side: Lose means that the player held. The two deltas mirror each other.
            player.BattleLog.push_back({.ID = id,
                                        .Timestamp = when,
                                        .Result = result,
                                        .Progress = 0.4f,
                                        .Players = {Side(-7, -delta), Side(player.UserID, delta)}});
            // Kept equal to the newest ID in the log, so calls should pass rising IDs.
            player.LastBattleLogID = id;
        });
    }

    template <class T>
    static std::vector<T*> Under(const Object& parent) {
        // Looks at the direct children one by one and takes at most one component from each, so
        // the result keeps the order of the list on the screen.
        std::vector<T*> found;
        for (Object* child : parent.Children()) {
            if (T* component = child->Find<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }
};

TEST(BattleLogLabelTest, ExpandsAlongASmoothCurveAndStopsAtItsTarget) {
    struct Case {
        float start, target, elapsed, height;
    };
    // Each case gives start, target, elapsed seconds and expected height. Half of the 0.3 seconds
    // is half of the way in both directions, 170 of 340, and time beyond the end stays at the
    // target.
    for (const auto& [start, target, elapsed, height] : std::initializer_list<Case>{
             {0, 340, 0, 0}, {0, 340, 0.15f, 170}, {0, 340, 0.3f, 340}, {0, 340, 0.9f, 340}, {340, 0, 0.15f, 170}}) {
        EXPECT_NEAR(BattleLogLabel::HeightAt(start, target, elapsed), height, 0.01f) << elapsed;
    }
}

TEST_F(BattleLogTest, ALostAttackOnThePlayerShowsAsTheirWonDefenceAndTheRecapSumsTheTrophies) {
    AddDefence(1, Protocol::BattleResult::Lose, 12);
    AddDefence(2, Protocol::BattleResult::Win, -20);
    Rejoin();
    Await([] { return Zarn::ViewManager::IsTopmostAll<RecapView>(); });
    Step(2);

    RecapView& recap = The<RecapView>();
    const auto cards = Under<BattleLogLabel>(*recap.m_entryParent);
    ASSERT_EQ(cards.size(), 2u);
    // Both battles took place on the same day, so they share one stamp, and it stands above them.
    EXPECT_EQ(Under<TimeStampLabel>(*recap.m_entryParent).size(), 1u);
    EXPECT_EQ(recap.m_entryParent->Children().front()->Find<TimeStampLabel>() != nullptr, true);
    // Newest first: the lost defence, then the one the attacker lost.
    EXPECT_FALSE(cards[0]->m_contentWin->IsActive());
    BattleLogLabel& won = *cards[1];
    EXPECT_TRUE(won.m_contentWin->IsActive());
    EXPECT_FALSE(won.m_contentLose->IsActive());
    EXPECT_EQ(won.m_textTitleP1->TextID(), "MI_DEFENSE");
    EXPECT_EQ(won.m_textTitleP2->TextID(), "MI_ATTACK_NOUN");
    EXPECT_EQ(won.m_icon->GetSprite(), won.m_defenseSprite);
    // 12 won and 20 lost make -8.
    EXPECT_EQ(recap.m_trophyChange->m_textDelta->ShownText(), TrophyLabel::FormatDelta(-8));

    recap.Close();
    // The view takes some frames to close, and only after that are the battles counted as seen.
    Await([&] { return !recap.Owner().IsActiveInHierarchy(); });
    EXPECT_EQ(BattleLog::Instance->UnseenCount(), 0);
    EXPECT_EQ(BattleLog::Instance->LastSeenBattleID(), 2);
}

TEST_F(BattleLogTest, ACardExpandsAndASecondClickReversesItFromWhereItIs) {
    AddDefence(1, Protocol::BattleResult::Lose, 12);
    Rejoin();
    Await([] { return Zarn::ViewManager::IsTopmostAll<RecapView>(); });
    // The recap opens by itself after the rejoin and has to be out of the way before the full log
    // is shown.
    The<RecapView>().Close();
    Await([] { return !The<RecapView>().Owner().IsActiveInHierarchy(); });
    Zarn::View::Create<BattleLogView>().Show();
    // The list is built once the server has sent the log it was asked for.
    Await([] { return !IsAsking(); });
    BattleLogLabel& card = *Ptr(Scenes::Find<BattleLogLabel>());

    card.OnClick();
    // A third of the 0.3 seconds, so the card is caught partway and the second click comes while
    // it is still moving.
    StepSeconds(0.1f);
    const float midway = card.m_layoutElement->PreferredHeight();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, BattleLogLabel::ExpandedHeight);
    EXPECT_TRUE(card.m_expandContent->IsActive());

    card.OnClick();
    Step();
    // Had the reversal begun at the full height, one frame after the click the card would be
    // taller than midway.
    EXPECT_LE(card.m_layoutElement->PreferredHeight(), midway);
    StepSeconds(0.5f);
    EXPECT_EQ(card.m_layoutElement->PreferredHeight(), 0);
    // The content is switched off only when the card has closed completely; until then it has to
    // stay visible.
    EXPECT_FALSE(card.m_expandContent->IsActive());
}

TEST_F(BattleLogTest, AnEntryWithoutAnOpponentShowsNoSecondPlayerOrDeck) {
    BattleLogLabel& card = The<RecapView>().m_entryPrefab.Instantiate(The<MainView>().Owner());
    // Left over from an earlier use of the card; Prepare must clear the second deck even when it
    // has nothing to put there.
    card.m_deckParent2->AddChild("Stale");
    card.Prepare({.ID = 5, .Result = Protocol::BattleResult::Win, .Players = {Side(Own(), 10)}});
    Step();
    EXPECT_FALSE(card.m_player2ProfileLabel->Owner().IsActive());
    EXPECT_TRUE(card.m_deckParent2->Children().empty());
    EXPECT_TRUE(card.m_contentWin->IsActive());
    // The player is the first in the list here, which makes the battle their own attack.
    EXPECT_EQ(card.m_icon->GetSprite(), card.m_attackSprite);
    // Neither call has an opponent to work with; the test passes if both return without doing
    // harm.
    card.ShowOpponentProfile();
    card.Revenge();

    // With no players at all the card must not reach for the first one either.
    card.Prepare({.ID = 6, .Result = Protocol::BattleResult::Win});
    EXPECT_FALSE(card.m_player2ProfileLabel->Owner().IsActive());
}

TEST_F(BattleLogTest, ABotStrikesBackAfterAnAttackAndTheServerPushesTheDefence) {
    float rating = 0;
    WithPlayer([&](Server::Player& player) {
        player.Rating = 400;
        // A moment in the past makes the bot's attack due the next time that the server looks.
        player.NextDefenceAt = Clock::UtcNow() - TimeSpan::FromSeconds(1);
    });
    Await([] { return !BattleLog::Instance->Entries().empty(); });
    // Read only after the entry has arrived, when the server has already changed the rating.
    WithPlayer([&](Server::Player& player) { rating = player.Rating; });
    const auto entry = *BattleLog::Instance->Entries().begin();
    ASSERT_EQ(entry->Players.size(), 2u);
    // Second place marks the player as the one attacked.
    EXPECT_EQ(entry->Players[1].Profile->UserID, Own());
    // The delta in the log must be the very change made to the rating.
    EXPECT_FLOAT_EQ(400 + entry->Players[1].RatingDelta, rating);
    EXPECT_EQ(BattleLog::Instance->UnseenCount(), 1);
}

} // namespace
