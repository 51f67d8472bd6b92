/*
 * Prepares a player on the server, opens the play view and offers the steps from which battle
 * tests are built. Tap and PressBack feed host input events and step the client after each, and
 * the helpers for starting a battle are chained from Tap and the waiting functions. SetUp changes
 * the player on the server first and rejoins afterwards, so the client starts from the changed
 * data. Win and Lose are the exceptions that act on the game directly.
 */
#pragma once

#include "drive/driver.h"
#include "engine/input/input.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/ui/home/home_fixture.h"

// A player who has finished the training and has the play view open. Tests act as the player does, by the pointer.
class BattleFlowTest : public HomeTest {
public:
    static constexpr std::string_view PlayBoss = "Boss Fight/Levels/Level 1/Offer/Play";
    static constexpr std::string_view Attack = "Opponent Content/Panel/Buttons/Attack";
    static constexpr std::string_view NextOpponent = "Opponent Content/Panel/Buttons/Next";
    static constexpr std::string_view CancelSearch = "Searching/Cancel";
    static constexpr std::string_view Confirm = "CustomizableButton";
    static constexpr std::string_view Continue = "Buttons/Continue";

    static GameManager& Game() { return *GameManager::Instance; }
    static Player& Hero() { return *Player::Instance; }
    // Looks at the present moment only and doesn't wait; use AwaitReach where the object may still
    // be on its way.
    static bool Shows(std::string_view name) { return !Drive::Driver::FindAll(name).empty(); }

    // Throws instead of asserting, because a fatal assertion would only return from this helper
    // and let the calling test go on.
    static void AwaitReach(std::string_view name) {
        if (!StepUntil([name] { return Drive::Driver::Reach(name).has_value(); })) {
            throw std::runtime_error(fmt::format("{} is out of reach", name));
        }
    }
    static void Tap(std::string_view name) {
        AwaitReach(name);
        for (const auto type : {HostEvent::Type::PointerDown, HostEvent::Type::PointerUp}) {
            // The point is looked up again for the release, since the step after the press may
            // have moved the target. If the target has gone by then, value() throws and the test
            // fails.
            const Vec2 point = Drive::Driver::Reach(name).value();
            Input::Feed({.type = type, .x = point.x, .y = point.y});
            Step();
        }
    }
    // Unlike Tap, this waits for nothing, so a test can press the key while the screen takes no
    // input.
    static void PressBack() {
        for (const auto type : {HostEvent::Type::KeyDown, HostEvent::Type::KeyUp}) {
            Input::Feed({.type = type, .key = Key::Escape});
            Step();
        }
    }

    // The views from the bottom up, once the screen takes input; or else what keeps it from doing so.
    static std::string SettledViews() {
        const bool settled = StepUntil([] { return !Drive::Driver::InputObstacle(); });
        // Either way the result is a string, so a comparison with the expected views fails with
        // the obstacle in its message.
        return settled ? Drive::Driver::ViewStacks() : *Drive::Driver::InputObstacle();
    }

    // The view alone isn't enough: it can be up before the hero is ready to shoot.
    static void AwaitTurn() {
        Await([] { return Shows("IngameView") && Hero().ReadyToShoot(); });
    }
    static void BeginCampaign() {
        Tap(PlayBoss);
        AwaitTurn();
    }
    static void Search() {
        Tap("TAB_VERSUS");
        Tap("Find Opponent");
    }
    static void FindOpponent() {
        Search();
        AwaitReach(Attack);
        StepSeconds(0.5f);
    }
    static void BeginRanked() {
        FindOpponent();
        Tap(Attack);
        AwaitTurn();
    }
    static void Win() { Game().LevelEnded(Protocol::BattleResult::Win); }
    // Goes through the hero's own damage handling, with a blow of a thousand million, rather than
    // announcing the result as Win does.
    static void Lose() { Hero().OnTakeDamage(1e9f); }

protected:
    void SetUp() override {
        HomeTest::SetUp();
        WithPlayer([trainer = CampaignRow::Trainer->ID, xp = CurrencyItemRow::Xp->ID](Server::Player& player) {
            // The result of the search is used unchecked, so the player must already have the
            // training campaign.
            std::ranges::find(player.Campaigns, trainer, &Protocol::Campaign::TypeID)->LastCompleted = 3;
            // Old experience items are removed first, so that the player ends up with one entry of
            // exactly 30 and not a second one beside it. The new item takes the next free ID by
            // raising LastItemID.
            std::erase_if(player.Items, [xp](const auto& item) { return item.TypeID == xp; });
            player.Items.push_back({.ItemID = ++player.LastItemID, .TypeID = xp, .Count = 30});
            player.LastClaimedLevelReward = 2;
        });
        Rejoin();
        Tap("Battle");
        AwaitReach(PlayBoss);
    }

    // The server goes on handling what it gets, but its answers are lost.
    void MuteServer() { m_server->ForEachSession(&Server::Session::Mute); }
};
