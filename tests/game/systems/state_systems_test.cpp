/*
 * Drives the state systems, from account and inventory to quests, offers, campaigns and the battle
 * log, and checks the state, signals, sent messages and badges that come out. Each test starts
 * from the fixture's booted and empty client. Messages go in through Receive or Join, which call
 * the handlers directly; where the socket matters, a test uses Push or drops the connection. Notes
 * hold watched signals and sent messages in one sequence, so a single expected string checks both
 * content and order. The closing test feeds in seeded random messages and then checks that a join
 * leaves only what it carried.
 */
#include "game/data/game_data.h"
#include "game/systems/account.h"
#include "game/systems/badges/badge_feeders.h"
#include "game/systems/badges/social_badges.h"
#include "game/systems/battles/battle_log.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/items/inventory.h"
#include "game/systems/items/item_generators.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"
#include "game/systems/seen_level_blocks.h"
#include "game/systems/social/chats.h"
#include "game/systems/social/guilds.h"
#include "game/systems/state_fixture.h"
#include "game/systems/tutorials.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/store_purchases.h"
#include "zarn/protocol/instance.h"

#include <random>

namespace {

using testing::ElementsAre;

Shared<Protocol::PlayerProfile> ProfileOf(int userID) {
    return MakeShared<Protocol::PlayerProfile>(Protocol::PlayerProfile{.UserID = userID});
}

// The first player is the one that counts as the attacker; the second is left without a profile.
Protocol::BattleLogEntry AttackBy(int userID, int64_t id) {
    return {.ID = id, .Players = {{.Profile = ProfileOf(userID)}, {}}};
}

TEST_F(StateTest, AJoinOverTheSocketRaisesItsEventsInOrderAndReplaysABattleOnce) {
    NotificationBadges::Instance->AddListener("battle_log", &m_listener, [this] { m_notes.push_back("Badge"); });
    Watch(InstanceSystem::OnJoiningInstance, "Joining");
    Watch(Account::OnPlayerLevelChanged, "Level");
    Watch(InstanceSystem::OnInstancePreJoined, "Pre");
    Watch(InstanceSystem::OnInstanceJoined, "Joined");
    Watch(MultiplayerBattles::OnBattleState, "Battle");
    Watch(InstanceSystem::OnInstancePostJoined, "Post");
    // The second pass must give the same notes and a total of 1, not 2, which shows that a join
    // starts from an empty battle log.
    for (int join = 0; join < 2; ++join) {
        Push(Zarn::Protocol::JoiningInstance{});
        Push(Protocol::Account{.Profile = ProfileOf(1)});
        Push(Protocol::BattleLog{{AttackBy(2, 1)}});
        Push(Protocol::BattleState{});
        EXPECT_FALSE(InstanceSystem::Instance->InstanceJoined());
        Push(Zarn::Protocol::InstanceJoined{});
        EXPECT_TRUE(InstanceSystem::Instance->InstanceJoined());
        // The first Badge comes ahead of Joining, before this join's log is in; the second comes
        // with the log. Level follows it although Account was pushed earlier, and Battle waits
        // until after Joined although BattleState was pushed before InstanceJoined.
        EXPECT_EQ(TakeNotes(), "Badge Joining Badge Level Pre Joined Battle Post");
        EXPECT_EQ(BadgeTotal("battle_log"), 1);
    }
}

TEST_F(StateTest, EveryConnectionJoinsAgain) {
    WithPlayer([](Server::Player& player) { player.Items.clear(); });
    // Counted before the drop, so that Await waits for a new join and does not stop at an earlier
    // one.
    const size_t joins = Received<Zarn::Protocol::InstanceJoined>().size();
    m_server->Drop();
    Await([&] { return Received<Zarn::Protocol::InstanceJoined>().size() > joins; });
    EXPECT_EQ(Sent<Zarn::Protocol::JoinInstance>().size(), 2u);
}

TEST_F(StateTest, TheLevelFollowsExperienceAndItsRewardsAreClaimedOneByOne) {
    AddFeeders<AccountBadges>();
    Watch(Account::OnNameChange, "Name");
    Watch(Account::OnRatingChange, "Rating");
    Watch(Account::OnXPChange, "XP");
    Watch(Account::OnPlayerLevelChanged, "Level");
    // With 100 experience the level is 2. The account and the inventory come in separate messages,
    // yet each signal is noted once for the whole join.
    Join({Protocol::Account{.Profile = ProfileOf(1), .LastClaimedLevelReward = 1},
          Zarn::Protocol::Inventory{{{.ItemID = 1, .TypeID = Xp, .Count = 100}, {.ItemID = 2, .TypeID = Gold}}}});
    EXPECT_EQ(TakeNotes(), "Name Rating XP Level");
    EXPECT_EQ(Account::Instance->CurrentLevel()->Level, 2);

    // Item 2 is gold, so its change raises none of the watched signals. Item 1 goes to 199, still
    // level 2, which gives the single XP.
    Receive(Zarn::Protocol::UpdateItemCount{2, 500});
    Receive(Zarn::Protocol::UpdateItemCount{1, 199});
    EXPECT_EQ(TakeNotes(), "XP");
    Receive(Zarn::Protocol::UpdateItemCount{1, 200});
    EXPECT_EQ(TakeNotes(), "XP Level");
    EXPECT_TRUE(Account::Instance->IsPlayerLevelRequirementMet(GameData::PlayerLevels[2]));
    EXPECT_FALSE(Account::Instance->IsPlayerLevelRequirementMet(GameData::PlayerLevels[3]));

    // Level 3 less the last claimed level 1 leaves 2 to claim. The third call in the loop finds
    // nothing left and sends nothing, so only two claims are noted below.
    for (const int unclaimed : {2, 1, 0}) {
        EXPECT_EQ(BadgeTotal("account/unclaimed_level_rewards"), unclaimed);
        Account::Instance->ClaimPlayerLevelReward();
    }
    EXPECT_EQ(TakeNotes(), "ClaimPlayerLevelReward() XP ClaimPlayerLevelReward() XP");
}

TEST_F(StateTest, TheArenaFollowsTheTrainerCampaignAndThenTheRating) {
    Join({Protocol::Account{.Profile = ProfileOf(1)}, Protocol::Campaign{.TypeID = Trainer, .CampaignID = 1}});
    Watch(Account::OnRatingChange, "Rating");
    EXPECT_EQ(Account::Instance->CurrentArena(), ArenaRow::Trainer());
    // The first tier has three levels, so a LastCompleted of 3 ends the trainer campaign. The
    // arena then goes by the rating, and Rating is raised although no new rating has come in.
    Receive(Protocol::UpdateCampaign{.CampaignID = 1, .LastCompleted = 3});
    EXPECT_EQ(Account::Instance->CurrentArena()->ID, 2);
    Receive(Protocol::RatingChange{400});
    EXPECT_EQ(Account::Instance->CurrentArena()->ID, 3);
    EXPECT_EQ(TakeNotes(), "Rating Rating");
}

TEST_F(StateTest, WithoutAnAccountTheStepsThatNeedOneAreSkipped) {
    Watch(InstanceSystem::OnInstanceJoined, "Joined");
    // A handler that throws would end the join, so these messages must pass without an account.
    // The battle log still takes its entry, and the arena stays unset.
    Join({Protocol::Campaign{.TypeID = Trainer, .CampaignID = 1}, Protocol::UpdateCampaign{.CampaignID = 1},
          Protocol::RatingChange{5}, Zarn::Protocol::LinkCredentialResponse{}, Protocol::BattleLog{{AttackBy(2, 1)}}});
    EXPECT_EQ(TakeNotes(), "Joined");
    EXPECT_FALSE(Account::Instance->CurrentArena());
    EXPECT_EQ(BattleLog::Instance->Entries().size(), 1u);
}

TEST_F(StateTest, ACampaignOffersItsLevelsByTierAndWrapsOrEnds) {
    // Built straight from a message, without the Campaigns system. The first tier has 3 levels and
    // the row wraps, so 7 completed lands on index 7 % 3 = 1.
    const Campaign endless({.TypeID = Endless, .LastCompleted = 7});
    EXPECT_EQ(endless.CurrentCampaignLevel(), endless.CurrentCampaignLevels()[1]);
    EXPECT_FALSE(endless.IsCompleted());

    Receive(Protocol::Campaign{.TypeID = Trainer, .LastCompleted = 1, .CampaignID = 1, .EventID = 7});
    EXPECT_FALSE(Campaigns::Instance->Get(CampaignRow::Trainer));
    const auto campaign = Campaigns::Instance->Get(CampaignRow::Trainer, 7);
    // One level completed means index 1, whose preset seed is -1 - 1 = -2.
    EXPECT_EQ(campaign->GetRandomParameters(0).Seed, -2);
    Watch(Campaigns::OnUpdate, "Update");
    Watch(Campaigns::OnReroll, "Reroll");
    Receive(Protocol::UpdateCampaign{.CampaignID = 1, .InnerLevelIndex = 1});
    Receive(Protocol::UpdateCampaign{.CampaignID = 1, .LastCompleted = 1, .TierIndex = 1, .InnerLevelIndex = 1});
    // No arena has this identifier, so the update throws. The campaign must stay as it was: the
    // checks below still see the second tier, whose one level is done, and no third Update is
    // noted.
    EXPECT_ANY_THROW(Receive(Protocol::UpdateCampaign{.CampaignID = 1, .ArenaID = Unknown}));
    EXPECT_EQ(TakeNotes(), "Update Reroll Update");
    EXPECT_TRUE(campaign->IsCompleted());
    EXPECT_FALSE(campaign->CurrentCampaignLevel());
    EXPECT_EQ(campaign->CurrentDifficulty(), 2);
}

TEST_F(StateTest, AWayToPlayIsNewFromWhenItOpensUntilItIsTried) {
    AddFeeders<CampaignBadges>();
    m_endless->NotificationPath = "endless";
    // PlayerLevels[1] is level 2, which takes 100 experience. Set before the join, so the campaign
    // starts out closed.
    m_endless->PlayerLevelRequirement = GameData::PlayerLevels[1];
    const auto add = [](int64_t id, int type) {
        Receive(Zarn::Protocol::AddItem{
            MakeShared<Zarn::Protocol::Item>(Zarn::Protocol::Item{.ItemID = id, .TypeID = type, .Count = 1})});
    };
    Join({Protocol::Campaign{.TypeID = Endless, .CampaignID = 1}});
    add(1, Xp);
    add(2, Creature);
    add(3, Creature);
    EXPECT_EQ(BadgeTotal("/"), 0);

    Receive(Zarn::Protocol::UpdateItemCount{1, 100});
    // This third Creature stack makes as many as the deck's MaxSize, and 100 experience meets the
    // campaign's level, so both ways to play now show as new.
    add(4, Creature);
    EXPECT_EQ(BadgeTotal("endless/campaign/1"), 1);
    EXPECT_EQ(BadgeTotal("play/play/multiplayer/ranked"), 1);

    // Progress on the campaign and an item that counts losses mark the two ways as tried, which
    // takes their badges away.
    Receive(Protocol::UpdateCampaign{.CampaignID = 1, .Progress = 0.5f});
    add(5, Losses);
    EXPECT_EQ(BadgeTotal("/"), 0);
}

TEST_F(StateTest, SeedsAndThemesComeFromTheStoredState) {
    // Repeats the draw expected of the campaign: one number from a generator seeded with the given
    // value picks among the fixture's 16 themes.
    const auto themeOf = [](int seed) { return GameData::Themes[Zarn::Xoshiro128(seed).Range(0, 16)]; };
    m_endless->SeedMode = CampaignRow::SeedModeType::AutoIncrement;
    Campaign campaign({.TypeID = Endless, .LastCompleted = 2, .EventID = 7, .InnerLevelIndex = 1});
    // 524291 is 0x80000 + 3. With the theme mode left at its default, the theme is the first in
    // the level's list.
    EXPECT_EQ(campaign.GetRandomParameters(0).Seed, 524291);
    EXPECT_EQ(campaign.GetRandomParameters(0).ThemeData, GameData::Themes[0]);
    m_endless->ThemeMode = CampaignRow::ThemeModeType::RandomPerEvent;
    EXPECT_EQ(campaign.GetRandomParameters(0).ThemeData, themeOf(7));
    m_endless->ThemeMode = CampaignRow::ThemeModeType::RandomPerLevel;
    // The seed for the theme has the event in its upper half: 7 * 65536 + 3 = 458755.
    EXPECT_EQ(campaign.GetRandomParameters(0).ThemeData, themeOf(458755));
    // LastCompleted now has the bit 0x80000 itself. The seed contains it once; a plain sum with
    // the 0x80000 seen above would give 0x100001.
    campaign.LastCompleted = 0x80000;
    EXPECT_EQ(campaign.GetRandomParameters(0).Seed, 0x80001);
}

TEST_F(StateTest, EachSystemHasItsOwnRuleForARepeatedAdd) {
    // Sends a message twice and names what became of the record with identifier 0, the default. A
    // refusal must throw std::invalid_argument and keep the first record; a replacement must leave
    // one record that is new both in the list and when looked up. Other exceptions go through and
    // fail the test.
    const auto addsTwice = [](const Zarn::Message& message, const auto& state) {
        Receive(message);
        const auto first = state.Find(0);
        try {
            Receive(message);
        } catch (const std::invalid_argument&) {
            return state.Find(0) == first ? "refused" : "broken";
        }
        return state.size() == 1 && state.All()[0] != first && state.Find(0) != first ? "replaced" : "broken";
    };
    EXPECT_STREQ(addsTwice(Protocol::Event{}, Events::Instance->State()), "replaced");
    EXPECT_STREQ(addsTwice(Protocol::Quest{}, Quests::Instance->State()), "replaced");
    EXPECT_STREQ(addsTwice(Protocol::ItemGenerator{.TypeID = Known}, ItemGenerators::Instance->State()), "replaced");
    EXPECT_STREQ(addsTwice(Protocol::Campaign{}, Campaigns::Instance->State()), "refused");
    EXPECT_STREQ(addsTwice(Protocol::Offer{.PlacementID = Known}, Offers::Instance->State()), "refused");
    EXPECT_STREQ(addsTwice(Protocol::Minigame{}, Minigames::Instance->State()), "refused");
}

TEST_F(StateTest, AnEventsContentLosesItsBadgePathWithItButStillSends) {
    Join({Protocol::Event{.EventID = 7, .TypeID = Known},
          Protocol::Quest{.QuestID = 1, .TypeID = Known, .EventID = 7, .State = Protocol::QuestState::Completed},
          Protocol::Offer{.OfferID = 2, .PlacementID = Known, .EventID = 7, .OfferTypeID = Known},
          Protocol::Campaign{.TypeID = Trainer, .CampaignID = 3, .EventID = 7},
          Protocol::Minigame{.MinigameID = 4, .TypeID = Known, .EventID = 7}});
    const auto event = Events::Instance->Get(7);
    const auto quest = Quests::Instance->Get(1);
    const auto offer = Offers::Instance->Get(2);
    const auto campaign = Campaigns::Instance->Get(3);
    const auto paths = [&] {
        return std::array{quest->NotificationPath(), offer->NotificationPath(), campaign->NotificationPath()};
    };
    // The paths start at the event and not at the rows' own paths, which are daily, shop and play.
    EXPECT_THAT(paths(), ElementsAre("events/event/7/quest/1", "events/event/7/offer/2", "events/event/7/campaign/3"));
    EXPECT_EQ(Minigames::Instance->Get(GameData::Minigames[Known], 7)->Event, event);
    EXPECT_FALSE(Minigames::Instance->Get(GameData::Minigames[Known], std::nullopt));

    // The event held above is updated in place. Its new type has no row, and Data must be set all
    // the same.
    Receive(Protocol::EventChanged{MakeShared<Protocol::Event>(Protocol::Event{.EventID = 7, .TypeID = Unknown})});
    EXPECT_EQ(event->TypeID, Unknown);
    EXPECT_TRUE(event->Data);
    // Marking an event seen from inside its own removal must not send anything, as the notes at
    // the end show.
    Events::OnRemove.Subscribe(&m_listener, [](const Shared<Event>& removed) { removed->SetSeen(); });
    Receive(Protocol::RemoveEvent{7});
    EXPECT_THAT(paths(), testing::Each(std::nullopt));
    quest->SetSeen();
    quest->Claim();
    offer->SetSeen();
    EXPECT_EQ(TakeNotes(), "SetQuestSeen(QuestID=1) ClaimQuest(QuestID=1) SetOfferSeen(OfferID=2)");
}

TEST_F(StateTest, ContentWithoutItsEventOrRowGetsNoBadgeAndCostsTheRestNone) {
    AddFeeders<EventBadges, OfferBadges, QuestBadges>();
    // Just quest 3 and offer 3 can be badged. The others name event 7, which is not sent, or type
    // 99, which has no row. An entry that threw would end the join before the last offer.
    Join({Protocol::Event{.EventID = 6, .TypeID = Unknown},
          Protocol::Quest{.QuestID = 1, .TypeID = Known, .EventID = 7},
          Protocol::Quest{.QuestID = 2, .TypeID = Unknown},
          Protocol::Quest{.QuestID = 3, .TypeID = Known, .State = Protocol::QuestState::Completed},
          Protocol::Offer{.OfferID = 1, .PlacementID = Known, .EventID = 7, .OfferTypeID = Known},
          Protocol::Offer{.OfferID = 2, .PlacementID = Known, .OfferTypeID = Unknown},
          Protocol::Offer{.OfferID = 3, .PlacementID = Known, .OfferTypeID = Known}});
    EXPECT_EQ(BadgeTotal("daily"), 2); // New, and to be claimed.
    EXPECT_EQ(BadgeTotal("shop"), 1);
    EXPECT_EQ(BadgeTotal("/"), 3);

    Receive(Protocol::RemoveQuest{3});
    Offers::Instance->Get(3)->SetSeen();
    EXPECT_EQ(BadgeTotal("/"), 0);
}

TEST_F(StateTest, AQuestIsClaimedOnceAndOnlyWhenCompleted) {
    Receive(Protocol::Quest{.QuestID = 1, .TypeID = Known});
    Watch(Quests::OnUpdate, "Update");
    const auto quest = Quests::Instance->Get(1);
    // No quest feeder is attached here, so the badge is put in by hand; it must be gone by the
    // end.
    NotificationBadges::Instance->Set("daily/quest/1", {NotificationBadgeType::Claim, 1});
    // Sends nothing, since the quest is not completed. Of the two calls after completion, the
    // second sends nothing either.
    quest->Claim();
    Receive(Protocol::QuestProgressChanged{1, {4, 2}, 1});
    Receive(Protocol::QuestStateChanged{1, Protocol::QuestState::Completed});
    quest->Claim();
    quest->Claim();
    EXPECT_EQ(TakeNotes(), "Update Update ClaimQuest(QuestID=1)");
    EXPECT_THAT(quest->Progress, ElementsAre(4, 2));
    EXPECT_EQ(BadgeTotal("daily"), 0);
}

TEST_F(StateTest, OffersAreShownUntilSoldOutAndSeenOnce) {
    // Offer 1 may be bought once and has not been yet. Offer 2 has no limit set, so 9 purchases do
    // not hide it.
    Receive(Protocol::Offers{{
        {.OfferID = 1, .PlacementID = Known, .PurchaseLimit = 1, .OfferTypeID = Known},
        {.OfferID = 2,
         .PlacementID = Known,
         .PurchasedCount = 9,
         .Flags = Protocol::OfferFlags::Seen,
         .OfferTypeID = Known},
        {.OfferID = 3, .PlacementID = Known, .OfferTypeID = Unknown},
    }});
    const auto shown = [](int id) { return Offers::Instance->Get(id)->ShouldShow(); };
    EXPECT_THAT((std::array{shown(1), shown(2), shown(3)}), ElementsAre(true, true, false));
    // Brings the purchased count to the limit of 1. Being sold out hides the offer but does not
    // make it seen, so it is still marked below.
    Receive(Protocol::OfferStateChanged{1, 1});
    EXPECT_FALSE(shown(1));
    // An offer of an unknown row was never shown, and is not marked.
    Offers::Instance->SetAllSeen();
    Offers::Instance->SetAllSeen();
    EXPECT_EQ(TakeNotes(), "SetOfferSeen(OfferID=1)");
}

TEST_F(StateTest, OnlyAFailedPurchaseOfAKnownProductIsCancelled) {
    using Store = Zarn::StorePurchases;
    const Zarn::IAPRow product{.ID = 5};
    // The first three reports must send nothing: one is still processing, one completed without a
    // failure, and one failed without naming a product.
    Store::OnProgress.Raise(&product, Store::State::Processing, std::nullopt);
    Store::OnProgress.Raise(&product, Store::State::Completed, std::nullopt);
    Store::OnProgress.Raise(nullptr, Store::State::Completed, Store::FailureReason::ProductUnavailable);
    Store::OnProgress.Raise(&product, Store::State::Completed, Store::FailureReason::UserCancelled);
    EXPECT_EQ(TakeNotes(), "CancelPendingPurchase(IAPID=5)");
}

TEST_F(StateTest, MatchmakingIsHeldDuringAJoinAndForgottenWhenItEnds) {
    Watch(InstanceSystem::OnInstanceJoined, "Joined");
    Watch(MultiplayerBattles::OnOpponentFound, "Opponent");
    Watch(MultiplayerBattles::OnBattleState, "Battle");
    Watch(MultiplayerBattles::OnMatchmakingError, "Error");
    Watch(MultiplayerBattles::OnMatchmakingCancelled, "Cancelled");
    // Both messages are held until the join ends, and the battle then takes the place of the
    // opponent, so Opponent is not raised. With the opponent alone, the next join does raise it.
    Join({Protocol::OpponentFound{}, Protocol::BattleState{}});
    EXPECT_EQ(TakeNotes(), "Joined Battle");
    Join({Protocol::OpponentFound{}});
    EXPECT_EQ(TakeNotes(), "Joined Opponent");
    Receive(Protocol::MatchmakingError{});
    EXPECT_EQ(TakeNotes(), "Error Cancelled");
    EXPECT_FALSE(MultiplayerBattles::Instance->OpponentFound());
    Receive(Protocol::BattleState{});
    Receive(Protocol::MultiplayerBattleResults{});
    EXPECT_EQ(TakeNotes(), "Battle");
    EXPECT_FALSE(MultiplayerBattles::Instance->BattleState());
}

TEST_F(StateTest, TheBattleLogCountsNewAttacksByOthers) {
    // Entry 12 is the player's own attack and 13 has no profile, so 11 and 10 count. The page is
    // sent twice, and repeats must not count again. It is also out of order, and the oldest is
    // still 10.
    const Protocol::BattleLog page{{AttackBy(2, 11), AttackBy(1, 12), AttackBy(3, 10), {.ID = 13, .Players = {{}}}}};
    Join({Protocol::Account{.Profile = ProfileOf(1)}, page, page});
    EXPECT_EQ(BadgeTotal("battle_log"), 2);
    EXPECT_EQ(BattleLog::Instance->GetOldest(), 10);
    BattleLog::Instance->SetSeen();
    // 12 and not 13: the entry without a profile does not move the mark, while the player's own
    // does.
    EXPECT_EQ(BattleLog::Instance->LastSeenBattleID(), 12);
    EXPECT_EQ(BadgeTotal("battle_log"), 0);
    // Entry 9 is new to the log but older than the last seen 12, so only 14 counts.
    Receive(Protocol::BattleLog{{AttackBy(2, 9), AttackBy(2, 14)}});
    EXPECT_EQ(BadgeTotal("battle_log"), 1);
}

TEST_F(StateTest, TutorialsAndSeenBlocksTellTheServerOnlyWhatIsNew) {
    Join({Protocol::Tutorials{{1}}, Protocol::SeenLevelBlocks{{4}}});
    EXPECT_FALSE(Tutorials::Instance->IsAllCompleted());
    Tutorials::Instance->DebugCompleteAllTutorials();
    EXPECT_TRUE(Tutorials::Instance->IsAllCompleted());
    // Asks for 4464, the low 16 bits of 70000: completed tutorials are matched on those bits,
    // while the message still carries the full identifier.
    EXPECT_TRUE(Tutorials::Instance->IsCompleted(70'000 - 65'536));
    EXPECT_FALSE(SeenLevelBlocks::Instance->SetSeen(4));
    EXPECT_TRUE(SeenLevelBlocks::Instance->SetSeen(5));
    EXPECT_EQ(TakeNotes(), "CompleteTutorial(TutorialID=70000) SetLevelBlockSeen(TypeID=5)");
}

// Draws from so few identifiers that most are repeated or unknown. Braces fix the order of the draws.
Zarn::Message RandomStateMessage(std::mt19937& random) {
    namespace Framework = Zarn::Protocol;
    using namespace Protocol;
    // Three of the ten entries are 1, so messages often hit the same record. The ends of the int
    // range bring in overflow cases.
    const auto n = [&] { return std::array{0, 1, 1, 1, 2, 3, 10, -1, INT32_MAX, INT32_MIN}[random() % 10]; };
    const auto item = [&] { return Framework::Item{n(), n(), n(), n(), n(), n()}; };
    const auto event = [&] { return Protocol::Event{n(), n()}; };
    const auto quest = [&] { return Protocol::Quest{n(), n(), {n()}, n(), n()}; };
    const auto offer = [&] {
        return Protocol::Offer{.OfferID = n(), .PlacementID = n(), .EventID = n(), .OfferTypeID = n()};
    };
    const auto campaign = [&] {
        return Protocol::Campaign{.TypeID = n(), .LastCompleted = n(), .CampaignID = n(), .TierIndex = n()};
    };
    namespace Wire = Protocol::Guilds;
    const auto member = [&] { return Wire::Member{.UserID = n(), .Role = static_cast<Wire::Member::RoleType>(n())}; };
    const auto gift = [&] { return Wire::Gift{.GiftID = n(), .GiftTypeID = n()}; };
    const auto group = [&] { return Protocol::ChatGroup{n(), static_cast<int16_t>(n()), n()}; };
    const auto line = [&] { return ChatMessage{.MessageID = n(), .UserID = n()}; };
    // All of these messages are built on each call and one is then picked, so a call uses up many
    // draws. InstanceJoined is in twice, which makes it twice as likely as JoiningInstance.
    const std::vector<Zarn::Message> choices{
        Framework::JoiningInstance{},
        Framework::InstanceJoined{},
        Framework::InstanceJoined{},
        Protocol::Account{.Profile = n() ? ProfileOf(1) : nullptr, .LastClaimedLevelReward = n()},
        RatingChange{static_cast<float>(n())},
        Framework::LinkCredentialResponse{},
        Framework::Inventory{{item(), item()}},
        Framework::AddItem{MakeShared<Framework::Item>(item())},
        Framework::UpdateItem{MakeShared<Framework::Item>(item())},
        Framework::UpdateItemCount{n(), n()},
        Framework::RemoveItem{n()},
        Protocol::Events{{event(), event()}},
        event(),
        EventChanged{},
        RemoveEvent{n()},
        Protocol::Quests{{quest(), quest()}},
        quest(),
        QuestStateChanged{n(), QuestState::Completed},
        RemoveQuest{n()},
        Protocol::Offers{{offer()}},
        offer(),
        OfferStateChanged{n(), n()},
        RemoveOffer{n()},
        ProceedWithIAP{n()},
        Protocol::Campaigns{{campaign()}},
        campaign(),
        UpdateCampaign{.CampaignID = n(), .LastCompleted = n(), .ArenaID = n(), .InnerLevelIndex = n()},
        RemoveCampaign{n()},
        Protocol::Minigame{n(), n(), n()},
        UpdateMinigame{n(), n()},
        RemoveMinigame{n()},
        Protocol::ItemGenerator{n(), n()},
        RemoveItemGenerator{n()},
        Protocol::BattleLog{{AttackBy(2, n())}},
        OpponentFound{},
        BattleState{},
        Protocol::Tutorials{{1}},
        Protocol::SeenLevelBlocks{{n()}},
        Wire::Guild{n(), n() ? MakeShared<Wire::Settings>() : nullptr, {member(), member()}},
        Wire::Left{},
        Wire::MemberJoined{n() ? MakeShared<Wire::Member>(member()) : nullptr},
        Wire::MemberChanged{.UserID = n(), .Role = member().Role},
        Wire::MemberLeft{n()},
        Wire::DonationRequests{{{.RequestID = n(), .UserID = n(), .Count = n(), .MyCount = n()}}},
        Wire::DonationRequestChanged{n(), n(), n()},
        Wire::HelpRequests{{{.RequestID = n(), .UserID = n()}}},
        Wire::HelpRequestChanged{n(), n(), n()},
        Wire::Gifts{{gift(), gift()}},
        Wire::GiftChanged{n(), n(), n()},
        Wire::GiftRemoved{n()},
        ChatGroups{{group(), group()}},
        AddChatGroup{MakeShared<Protocol::ChatGroup>(group())},
        RemoveChatGroup{n()},
        ChatHistory{n(), {line(), line()}, n()},
        ReceiveChatMessage{n(), n() ? MakeShared<ChatMessage>(line()) : nullptr},
        RemoveChatMessage{n(), n()},
        RemoveChatMessages{n(), n()},
        PlayerBlocked{n()},
        PlayerUnblocked{n()},
    };
    return choices[random() % choices.size()];
}

template <class Record>
std::vector<int64_t> Types(const RecordTable<Record>& table) {
    std::vector<int64_t> types;
    for (const Shared<Record>& record : table) {
        types.push_back(record->TypeID);
    }
    return types;
}

TEST_F(StateTest, AJoinAfterAnyStreamOfMessagesLeavesExactlyWhatItStreamed) {
    AddFeeders<AccountBadges, CampaignBadges, EventBadges, InventoryBadges, OfferBadges, QuestBadges, GuildBadges,
               ChatBadges>();
    // The generator's output is fixed by the standard, so the seed gives the same draws on each
    // run.
    std::mt19937 random(1);
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 200; ++i) {
            // Receive lets exceptions through, so Guard is what keeps a refused message from
            // ending the test. State carries over from one message to the next within a round.
            Log::Guard([&] { Receive(RandomStateMessage(random)); });
        }
        m_log.TakeErrors();
        // The join is chosen to leave no badge: the item is already seen, the reward of level 1 is
        // claimed, and types 21 to 25 have no rows.
        const Zarn::Protocol::Item gold{.ItemID = 1, .TypeID = Gold, .Flags = Zarn::Protocol::ItemFlags::Seen};
        Join({Protocol::Account{.Profile = ProfileOf(8), .LastClaimedLevelReward = 1},
              Zarn::Protocol::AddItem{MakeShared<Zarn::Protocol::Item>(gold)}, Protocol::Event{1, 21},
              Protocol::Quest{1, 22}, Protocol::Campaign{23}, Protocol::Minigame{1, 24},
              Protocol::Offer{.OfferID = 1, .PlacementID = Known, .OfferTypeID = 25}});
        EXPECT_EQ(Account::Instance->Profile()->UserID, 8);
        EXPECT_EQ(Account::Instance->CurrentLevel()->Level, 1);
        EXPECT_EQ(Account::Instance->CurrentArena(), ArenaRow::Trainer());
        EXPECT_THAT(Types(Inventory::Instance->Items()), ElementsAre(Gold));
        EXPECT_THAT(Types(Events::Instance->State()), ElementsAre(21));
        EXPECT_THAT(Types(Quests::Instance->State()), ElementsAre(22));
        EXPECT_THAT(Types(Campaigns::Instance->State()), ElementsAre(23));
        EXPECT_THAT(Types(Minigames::Instance->State()), ElementsAre(24));
        EXPECT_THAT(Types(Offers::Instance->State()), ElementsAre(25));
        // The join carried nothing for the systems checked from here on, so a record found in them
        // would be left over from the random messages.
        EXPECT_TRUE(ItemGenerators::Instance->State().empty());
        EXPECT_TRUE(BattleLog::Instance->Entries().empty());
        EXPECT_EQ(BattleLog::Instance->UnseenCount() + BadgeTotal("/"), 0);
        EXPECT_TRUE(Tutorials::Instance->State().empty() && SeenLevelBlocks::Instance->State().empty());
        EXPECT_FALSE(MultiplayerBattles::Instance->BattleState() || MultiplayerBattles::Instance->OpponentFound());
        EXPECT_FALSE(Guilds::Instance->Guild());
        const Chats& chats = *Chats::Instance;
        EXPECT_TRUE(chats.Groups().empty() && chats.Messages().empty() && chats.BlockedPlayers().empty());
    }
}

} // namespace
