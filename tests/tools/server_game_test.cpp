/*
 * Runs the client's game systems, without screens, against the server and checks that both agree
 * on costs, rewards and progress. A test usually sets counts or player fields on the server, sends
 * a request with Ask and then reads the client's inventory, account or battle state. Where
 * something has to last, RestartBoth replaces server and client, so that the values read
 * afterwards must come from what the server stored. Several tests send the same request twice to
 * show that it takes effect once.
 */
#include "content/content.h"
#include "engine/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/items/inventory.h"
#include "game/systems/seen_level_blocks.h"
#include "platform/services/phone.h"
#include "protocol/leaderboards.h"
#include "server/rules/belongings.h"
#include "support/client_test.h"
#include "zarn/core/bootstrap.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/base_account.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/rest_client.h"
#include "zarn/net/services/gaming_services.h"
#include "zarn/net/services/store_purchases.h"
#include "zarn/protocol/protocol_text_serializer.h"
#include "zarn/protocol/purchases.h"

namespace {

using Protocol::BattleResult;
using Zarn::Connection;
using GameState = Protocol::BattleState::GameState;

// Expands to one entry for each type, in the order in which the types are given.
template <class... T>
std::vector<Zarn::BootstrapConfig::Entry> EntriesFor() {
    return {Zarn::BootstrapConfig::Add<T>...};
}

// The client's connection and state without its screens, on the shipped sheets.
class ServerGameTest : public ClientTest {
protected:
    void SetUp() override { Boot(); }

    void StartClient() override {
        InstallContent();
        Scenes::Reset();
        // A single scene that builds nothing is enough, because the tests talk to the systems
        // directly.
        Scenes::Register("Empty", [](Object&) {});
        Zarn::BootstrapConfig config;
        config.Entries =
            EntriesFor<Zarn::EnvSelector, Zarn::RestClient, Zarn::BaseAccount, Connection, Zarn::StorePurchases,
                       Zarn::InitGameData, Zarn::InitGamingServices, NotificationBadges, InstanceSystem, Account,
                       Inventory, Campaigns, MultiplayerBattles, SeenLevelBlocks>();
        Zarn::BootstrapConfig::Install(config);
        StartGame();
    }

    // Returns after the Sync, so the caller can check the answer on the next line.
    void Ask(const Zarn::ProtocolStruct auto& message) {
        Connection::Send(message);
        Sync();
    }
    void RestartBoth() {
        // The client goes down before its server is replaced, which also drops its state. Nothing
        // that it remembered can then make a later check pass.
        FrameLoop::Shutdown();
        StartServer();
        Boot();
    }
    // Sets a count on the server by spending all that is held and giving the new number. The
    // closing Sync brings the client's inventory up to date.
    void SetCount(Ptr<const ItemRow> row, int count) {
        m_server->ForEachSession([&](Server::Session& session) {
            Server::Belongings belongings(session);
            // The row is looked up again by ID in the session's own tables, since the caller
            // passes the client's row.
            const Ptr<const ItemRow> item = session.Tables().Items[row->ID];
            belongings.TrySpend(Price(item, belongings.Count(*item)));
            belongings.Give(*item, count);
        });
        Sync();
    }
    static int Count(Ptr<const ItemRow> item) { return Inventory::Instance->Count(item); }
    static Campaign& Adventure() { return *Campaigns::Instance->Get(CampaignRow::Adventure); }

    // Reports the end of a level and returns the newest result. It does not start the level, so a
    // test can also report an end that has no start.
    Protocol::CampaignBattleResults End(int level, BattleResult result, float progress = 1) {
        Ask(Protocol::EndCampaignLevel{Adventure().CampaignID, level, progress, result, 0});
        return Received<Protocol::CampaignBattleResults>().back();
    }
};

TEST_F(ServerGameTest, ACampaignLevelIsPaidForAndRewardedOnceAndSurvivesARestart) {
    EXPECT_EQ(Inventory::Instance->FreeStacks(InventoryContextRow::LoadoutLevelBlock), 0);
    const int points = Count(CurrencyItemRow::ActionPoint), gold = Count(CurrencyItemRow::Gold);
    Ask(Protocol::StartCampaignLevel{Adventure().CampaignID, 0});
    // A lost level gives no rewards, but the progress reached is kept.
    EXPECT_TRUE(End(1, BattleResult::Lose, 0.5f).Rewards.empty());
    EXPECT_EQ(Adventure().Progress, 0.5f);

    Ask(Protocol::StartCampaignLevel{Adventure().CampaignID, 0});
    EXPECT_FALSE(End(1, BattleResult::Win).Rewards.empty());
    // The same win without a new start: it is answered, but the rewards are not given again.
    EXPECT_TRUE(End(1, BattleResult::Win).Rewards.empty());
    SeenLevelBlocks::Instance->SetSeen(3);
    Sync();

    RestartBoth();
    EXPECT_EQ(Adventure().LastCompleted, 1);
    // Two starts cost one action point each, and the repeated end costs nothing.
    EXPECT_EQ(Count(CurrencyItemRow::ActionPoint), points - 2);
    EXPECT_GT(Count(CurrencyItemRow::Gold), gold);
    // False means that the block was already marked as seen, so the mark set before the restart
    // was stored.
    EXPECT_FALSE(SeenLevelBlocks::Instance->SetSeen(3));
}

TEST_F(ServerGameTest, ARefusedSpendUndoesThePrediction) {
    const auto endless = Campaigns::Instance->Get(CampaignRow::Infinite);
    const int cost = endless->Data->RerollCost->Count;
    // Enough for one reroll and one gold short of two. At a cost of 10 the player has 19: the
    // first reroll leaves 9, the second is refused and the count must return to 9. The same two
    // checks therefore hold for both attempts.
    SetCount(CurrencyItemRow::Gold, 2 * cost - 1);
    // Without gems the server cannot make up for the missing gold, so the refusal is certain.
    SetCount(CurrencyItemRow::Gem, 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Inventory::Instance->PredictSpend(CurrencyItemRow::Gold, cost);
        Ask(Protocol::RerollCampaignLevel{endless->CampaignID});
        EXPECT_EQ(Count(CurrencyItemRow::Gold), cost - 1);
        EXPECT_EQ(endless->InnerLevelIndex, 1);
    }
    SetCount(CurrencyItemRow::ActionPoint, 0);
    Ask(Protocol::StartCampaignLevel{Adventure().CampaignID, 0});
    // With neither action points nor gems the start was refused, so the reported win comes back as
    // a loss.
    EXPECT_EQ(End(1, BattleResult::Win).Result, BattleResult::Lose);
}

// What the shortage view offers: the missing gold or action points are paid in gems, after the client's own prediction.
TEST_F(ServerGameTest, WhatAPriceLacksIsPaidInTheCurrencyThatItConvertsTo) {
    const auto endless = Campaigns::Instance->Get(CampaignRow::Infinite);
    const ItemAmount reroll = *endless->Data->RerollCost;
    // Exactly one short, so that only a single unit has to be converted. At a cost of 10, the 9
    // held are spent and the gems pay for 1.
    SetCount(reroll.Item, reroll.Count - 1);
    SetCount(CurrencyItemRow::ActionPoint, 0);
    SetCount(CurrencyItemRow::Gem, 100);
    bool paid = false;
    // Runs the client's prediction first, as the game would. The counts checked below are those
    // after the server's answer.
    Inventory::Instance->TryPredictSpend(
        Price(reroll), [&] { paid = true; }, nullptr, true);
    ASSERT_TRUE(paid);
    Ask(Protocol::RerollCampaignLevel{endless->CampaignID});
    EXPECT_EQ(endless->InnerLevelIndex, 1);
    EXPECT_EQ(Count(reroll.Item), 0);
    const int gems = 100 - Inventory::GetConversionCost(Price(reroll.Item, 1))->Total(CurrencyItemRow::Gem);
    EXPECT_EQ(Count(CurrencyItemRow::Gem), gems);

    Ask(Protocol::StartCampaignLevel{Adventure().CampaignID, 0});
    // The win stands because the start was paid for in gems; an unpaid start would turn it into a
    // loss.
    EXPECT_EQ(End(1, BattleResult::Win).Result, BattleResult::Win);
    EXPECT_LT(Count(CurrencyItemRow::Gem), gems);

    // Short of the conversion currency too: nothing is taken.
    SetCount(reroll.Item, 0);
    SetCount(CurrencyItemRow::Gem, 0);
    Ask(Protocol::RerollCampaignLevel{endless->CampaignID});
    // Still 1 from the reroll that was paid for above, so this one was refused.
    EXPECT_EQ(endless->InnerLevelIndex, 1);
}

TEST_F(ServerGameTest, ActionPointsRefillUpToTheirLimit) {
    const ItemGeneratorRow& row = *ItemGeneratorRow::ActionPoint;
    SetCount(row.Item, 0);
    // The second round goes on from the first. With a Count of 1 and a MaxCount of 5, two beats
    // lead from 0 to 2, and a thousand beats stop at 5.
    for (const auto& [beats, expected] : {std::pair(2, 2 * row.Count), std::pair(1000, row.MaxCount)}) {
        const TimeSpan away = TimeSpan::FromSeconds(row.Interval * beats);
        const int before = Count(row.Item);
        // Moves the last refill into the past instead of waiting. The test relies on the first
        // generator being the one for action points.
        WithPlayer([&](Server::Player& player) { player.Generators[0].LastTimestamp += -away; });
        // Waits for any change and not for the expected number, so the whole refill has to arrive
        // in one step and a wrong count fails at once.
        Await([&] { return Count(row.Item) != before; });
        EXPECT_EQ(Count(row.Item), expected);
    }
}

TEST_F(ServerGameTest, UpgradesAndLevelRewardsAreGivenOnlyWhenEarned) {
    const auto card = Inventory::Instance->GetByIndex(InventoryContextRow::LoadoutProjectile, 0);
    // No duplicates have been collected yet, so the level must stay at 1.
    Ask(Zarn::Protocol::UpgradeItem{card->ItemID});
    EXPECT_EQ(card->Level, 1);
    // Exactly the cost of one upgrade, so that the count must end at 0.
    SetCount(card->Data, card->UpgradeData->DupeCost);
    Ask(Zarn::Protocol::UpgradeItem{card->ItemID});
    EXPECT_EQ(card->Level, 2);
    EXPECT_EQ(card->Count, 0);

    const int gold = Count(CurrencyItemRow::Gold);
    // Just enough experience for the second level. The second claim finds nothing left to claim,
    // and the last claimed level stays at 2.
    SetCount(CurrencyItemRow::Xp, GameData::PlayerLevels[1]->LowerBound);
    Ask(Protocol::ClaimPlayerLevelReward{});
    Ask(Protocol::ClaimPlayerLevelReward{});
    EXPECT_EQ(Account::Instance->LastClaimedLevelReward(), 2);
    EXPECT_GT(Count(CurrencyItemRow::Gold), gold);
}

TEST_F(ServerGameTest, ARankedBattleIsResumedAfterARestartAndSettledOnce) {
    const int gold = Count(CurrencyItemRow::Gold);
    Ask(Protocol::FindOpponent{});
    Ask(Protocol::FindOpponent{});
    // Two searches but one payment: the first opponent is free and only the next one costs gold.
    EXPECT_EQ(Count(CurrencyItemRow::Gold), gold - Account::Instance->CurrentArena()->NextOpponentCost->Count);
    // Copied, because the restart below tears down the client that holds it.
    const auto match = *MultiplayerBattles::Instance->OpponentFound();
    Ask(Protocol::StartMultiplayerBattle{});
    EXPECT_EQ(MultiplayerBattles::Instance->BattleState()->Game->Blocks.size(), match.Defenders->Defenders.size());
    // Only the server can bring turn 4 back after the restart, since the client starts afresh.
    Ask(Protocol::ReportMultiplayerBattleProgress{MakeShared<GameState>(GameState{.CurrentTurn = 4})});

    RestartBoth();
    EXPECT_EQ(MultiplayerBattles::Instance->BattleState()->Game->CurrentTurn, 4);
    Ask(Protocol::EndMultiplayerBattle{BattleResult::Win});
    // The second end must change nothing: the rating equals a single WinDelta and one attack win
    // is counted.
    Ask(Protocol::EndMultiplayerBattle{BattleResult::Win});
    EXPECT_EQ(Account::Instance->Profile()->Rating, match.WinDelta);
    EXPECT_NE(Account::Instance->CurrentArena(), ArenaRow::Trainer());
    EXPECT_EQ(Count(StatisticsItemRow::AttackWin), 1);
    Ask(Protocol::GetPlayerProfile{match.Profile->UserID});
    EXPECT_EQ(Received<Protocol::PlayerProfile>().at(0).UserName, match.Profile->UserName);
}

TEST_F(ServerGameTest, EveryoneOnTheLeaderboardHasAProfileThatStaysTheSame) {
    Ask(Protocol::GetLeaderboard{});
    // A copy, since the loop clears the received messages.
    const std::vector<Protocol::LeaderboardEntry> entries = Received<Protocol::Leaderboard>().at(0).Entries;
    ASSERT_GT(entries.size(), 10u);
    std::set<std::string> countries;
    for (const Protocol::LeaderboardEntry& entry : entries) {
        Ask(Protocol::GetPlayerProfile{entry.UserID});
        Ask(Protocol::GetPlayerProfile{entry.UserID});
        const auto profiles = Received<Protocol::PlayerProfile>();
        ASSERT_EQ(profiles.size(), 2u) << entry.UserName.value_or("");
        EXPECT_EQ(profiles[0].UserID, entry.UserID);
        EXPECT_EQ(profiles[0].UserName, entry.UserName);
        EXPECT_EQ(profiles[0].CountryCode, entry.CountryCode);
        EXPECT_FALSE(profiles[0].Items.empty());
        // Comparing the serialized text covers the whole profile and not just the fields named
        // above.
        EXPECT_EQ(Zarn::ProtocolTextSerializer().Serialize(profiles[0], {}),
                  Zarn::ProtocolTextSerializer().Serialize(profiles[1], {}));
        countries.insert(entry.CountryCode.value_or(""));
        // Each round expects exactly two profiles, so those of this entry must not remain for the
        // next.
        m_received.Clear();
    }
    EXPECT_GT(countries.size(), 3u);
}

TEST_F(ServerGameTest, AMatchEndsByCancelForfeitOrTimeout) {
    Ask(Protocol::FindOpponent{});
    Ask(Protocol::CancelMatchmaking{});
    EXPECT_FALSE(MultiplayerBattles::Instance->OpponentFound());

    Ask(Protocol::FindOpponent{});
    Ask(Protocol::ForfeitMultiplayerBattle{});
    Ask(Protocol::FindOpponent{});
    // Puts the start of the battle an hour back, so that the server's time limit has passed
    // without the test waiting for it.
    WithPlayer([](Server::Player& player) { player.Match->BattleStartsAt += TimeSpan::FromHours(-1); });
    // Three matches but two results, because a cancelled search ends without one.
    Await([&] { return Received<Protocol::MultiplayerBattleResults>().size() == 2; });
    const auto results = Received<Protocol::MultiplayerBattleResults>();
    EXPECT_EQ(results[0].Result, BattleResult::Forfeit);
    EXPECT_EQ(results[1].Result, BattleResult::Timeout);
    // The rating started at 0, and neither the forfeit nor the timeout pushes it below that.
    EXPECT_EQ(Account::Instance->Profile()->Rating, 0);
}

TEST_F(ServerGameTest, NamesAreChecked) {
    using Status = Protocol::SetUserNameResponse::ValidationStatus;
    // The accepted name comes first, so the profile check at the end also shows that the refused
    // ones did not replace it. Its letters outside ASCII must pass, both in the check and through
    // storage.
    for (const auto& [name, status] : {std::pair("Väinö", Status::Success),
                                       {"ab", Status::FailedLength},
                                       {"abc ", Status::FailedTrim},
                                       {"a<b>", Status::FailedCharacters}}) {
        Ask(Protocol::SetUserName{name});
        EXPECT_EQ(Received<Protocol::SetUserNameResponse>().back().Status, status) << name;
    }
    RestartBoth();
    EXPECT_EQ(Account::Instance->Profile()->UserName, "Väinö");
}

TEST_F(ServerGameTest, ASignInBelongsToOneAccountAndLeadsBackToIt) {
    using namespace Zarn::Protocol;
    using Result = LinkCredentialResponse::LinkResult;
    const auto signIn = MakeShared<AccountCredentials>();
    signIn->Apple = MakeShared<AccountCredentials::AppleCredential>();
    signIn->Apple->IdentityToken = "stand-in:ann";
    // Another player already owns the sign-in that the token stands for, which is what makes the
    // first attempt a conflict.
    m_server->WithWorld([](Server::World& world) { world.CreatePlayer("").AppleID = "ann"; });
    // Without force the link is refused and the owner keeps it; with force it moves to the current
    // account.
    for (const bool force : {false, true}) {
        Ask(LinkCredential{signIn, force});
        EXPECT_EQ(Received<LinkCredentialResponse>().back().Result, force ? Result::Success : Result::Conflict);
    }

    const int userID = Zarn::BaseAccount::UserID();
    bool signedIn = false;
    // Creating an account with a sign-in that is already linked must lead to the linked account. A
    // newly made one would show up as a different ID after the restart.
    Zarn::BaseAccount::Instance->CreateAccount(signIn, [&] { signedIn = true; }, {});
    Await([&] { return signedIn; });
    RestartBoth();
    EXPECT_EQ(Account::Instance->Profile()->UserID, userID);
}

TEST_F(ServerGameTest, APendingPurchaseIsFinishedOnceAndOneThatWasCutOffAtTheNextStart) {
    using Response = Zarn::Protocol::PurchaseProductResponse;
    AppStore& store = Phone::Services().Store;
    const int gems = Count(CurrencyItemRow::Gem);
    Zarn::StorePurchases::Instance->Purchase(GameData::IAPs[0]);
    // A pending answer, delivered by hand before the server's own, must leave the transaction
    // open. The real answer arrives with the Sync and closes it.
    Connection::Deliver(Response{store.OpenTransactions().at(0).ID, Response::PurchaseStatus::Pending});
    EXPECT_EQ(store.OpenTransactions().size(), 1u);
    Sync();
    EXPECT_TRUE(store.OpenTransactions().empty());
    const int pouch = Count(CurrencyItemRow::Gem) - gems;
    EXPECT_GT(pouch, 0);
    // Sends the very same request again, as a client that missed the answer would.
    Ask(Sent<Zarn::Protocol::PurchaseProduct>().back());
    EXPECT_EQ(Received<Response>().back().Status, Response::PurchaseStatus::Duplicate);

    StopServer();
    // No server is there to answer, so the transaction stays open until the next start takes it
    // up.
    Zarn::StorePurchases::Instance->Purchase(GameData::IAPs[0]);
    RestartBoth();
    Await([&] { return store.OpenTransactions().empty(); });
    // Two purchases of the same product are credited. A third pouch would mean that the duplicate
    // was paid out as well.
    EXPECT_EQ(Count(CurrencyItemRow::Gem), gems + 2 * pouch);
}

} // namespace
