/*
 * Plays a battle up to a chosen stage, cuts the connection around one more action, and checks that
 * the client recovers to the right screen with the counts the server has saved. Each stage pairs a
 * lead-up with a last action, and the kind of loss decides whether the server hears of that
 * action. Cut returns once the client has joined again, so the checks after it see a live
 * connection. A battle that is still possible is then won, and the counts are compared again.
 */
#include "game/systems/account.h"
#include "game/ui/battle/flow_fixture.h"

namespace {

using Flow = BattleFlowTest;

// Only Answer lets the last action reach the server; the reply is what gets lost. The order must
// match the names in NameOf, which are picked by number.
enum class Loss { Request, Answer, Server };

// The line goes bad after the lead-up, and breaks after the last action.
struct Stage {
    std::string Name;
    Action LeadUp;
    Action LastAction;
    // The top view afterwards, when the server has not heard of the last action and when it has.
    std::string Unheard;
    std::string Heard;
};

void Nothing() {}

void Shoot() {
    Flow::Hero().Shoot({2, 3});
}

void LoseCampaign() {
    Flow::BeginCampaign();
    Flow::Lose();
    Flow::AwaitReach(Flow::Continue);
}

void GiveUp() {
    Flow::Tap("Give Up");
    Flow::Tap(Flow::Confirm);
}

void CancelSearch() {
    Flow::Search();
    Flow::Tap(Flow::CancelSearch);
}

void Leave() {
    Flow::Tap("Pause");
    Flow::Tap("Exit");
    Flow::Tap(Flow::Confirm);
}

// Captures the view and not its characters, so the name must outlive the action, as a string
// literal does.
Action Tapping(std::string_view name) {
    return [name] { Flow::Tap(name); };
}

// The two views differ only where hearing of the action moves things on: an Attack lost on its way
// stays at BattleBeginView, while one whose answer is lost ends in IngameView.
const Stage Stages[] = {
    {"CampaignStart", Nothing, Tapping(Flow::PlayBoss), "IngameView", "IngameView"},
    {"CampaignTurn", Flow::BeginCampaign, Shoot, "IngameView", "IngameView"},
    {"CampaignWin", Flow::BeginCampaign, Flow::Win, "MainView", "MainView"},
    {"CampaignLoss", Flow::BeginCampaign, Flow::Lose, "MainView", "MainView"},
    {"CampaignResultShown", LoseCampaign, Nothing, "LevelResultView", "LevelResultView"},
    {"CampaignRestart", LoseCampaign, Tapping("Restart"), "IngameView", "IngameView"},
    {"Search", Nothing, Flow::Search, "MainView", "BattleBeginView"},
    {"CancelledSearch", Nothing, CancelSearch, "MainView", "MainView"},
    {"NextOpponent", Flow::FindOpponent, Tapping(Flow::NextOpponent), "BattleBeginView", "BattleBeginView"},
    {"Attack", Flow::FindOpponent, Tapping(Flow::Attack), "BattleBeginView", "IngameView"},
    {"GiveUp", Flow::FindOpponent, GiveUp, "BattleBeginView", "MainView"},
    {"RankedTurn", Flow::BeginRanked, Shoot, "IngameView", "IngameView"},
    {"RankedPause", Flow::BeginRanked, Tapping("Pause"), "PauseView", "PauseView"},
    {"RankedWin", Flow::BeginRanked, Flow::Win, "MainView", "MainView"},
    {"RankedForfeit", Flow::BeginRanked, Leave, "MainView", "MainView"},
};

using Case = std::tuple<Stage, Loss>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* Losses[] = {"Request", "Answer", "Server"};
    return fmt::format("{}Loses{}", std::get<Stage>(info.param).Name,
                       Losses[static_cast<int>(std::get<Loss>(info.param))]);
}

class LostConnectionTest : public BattleFlowTest, public testing::WithParamInterface<Case> {
protected:
    void Cut(Loss loss, const Action& lastAction) {
        // Settles the lead-up's traffic first, so that the loss catches the last action alone.
        Sync();
        if (loss == Loss::Answer) {
            MuteServer();
        } else {
            m_server->SetStalled(true);
        }
        lastAction();
        // The action must arrive before the drop, or the server would not have heard of it and the
        // wrong view would be expected.
        if (loss == Loss::Answer) {
            AwaitArrival();
        }

        bool joined = false;
        Tracked waiting;
        // Subscribed before the connection breaks, so that a quick return is not missed.
        InstanceSystem::OnInstanceJoined.Subscribe(&waiting, [&] { joined = true; });
        if (loss == Loss::Server) {
            StopServer();
            AwaitReach(Retry);
            StartServer();
            Tap(Retry);
        } else {
            // The drop comes before the stall is lifted; the other way round, the held request
            // could still get through and count as heard.
            m_server->Drop();
            m_server->SetStalled(false);
        }
        Await([&] { return joined; });
    }

    void ExpectTheServersCounts() {
        Sync();
        Server::Player player;
        WithPlayer([&](Server::Player& saved) { player = saved; });
        EXPECT_EQ(Account::Instance->Profile()->Rating, player.Rating);
        // Equal sizes, together with a match for each saved item, also rule out extra items on the
        // client.
        EXPECT_EQ(Inventory::Instance->Items().size(), player.Items.size());
        for (const Zarn::Protocol::Item& item : player.Items) {
            EXPECT_EQ(Inventory::Instance->GetByID(item.ItemID)->Count, item.Count) << "item type " << item.TypeID;
        }
        for (const Protocol::Campaign& campaign : player.Campaigns) {
            EXPECT_EQ(Campaigns::Instance->Get(campaign.CampaignID)->LastCompleted, campaign.LastCompleted);
        }
    }

private:
    static constexpr std::string_view Retry = "CustomizableButton";
};

TEST_P(LostConnectionTest, EndsOnAScreenThatTakesInputWithTheServersCounts) {
    const auto& [stage, loss] = GetParam();
    stage.LeadUp();
    Cut(loss, stage.LastAction);

    const std::string& expected = loss == Loss::Answer ? stage.Heard : stage.Unheard;
    ASSERT_THAT(SettledViews(), testing::EndsWith(expected));
    ExpectTheServersCounts();

    // A battle that has survived can still be won.
    if (expected == "BattleBeginView") {
        Tap(Attack);
    } else if (expected == "PauseView") {
        Tap("Resume");
    } else if (expected != "IngameView") {
        // MainView and LevelResultView leave no battle to go on with.
        return;
    }
    AwaitTurn();
    Win();
    AwaitReach(Continue);
    EXPECT_TRUE(Shows("Victory"));
    Tap(Continue);
    EXPECT_THAT(SettledViews(), testing::StartsWith("MainView"));
    ExpectTheServersCounts();
}

INSTANTIATE_TEST_SUITE_P(, LostConnectionTest,
                         testing::Combine(testing::ValuesIn(Stages),
                                          testing::Values(Loss::Request, Loss::Answer, Loss::Server)),
                         NameOf);

} // namespace
