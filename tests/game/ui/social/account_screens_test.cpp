/*
 * Runs the account, name, profile and settings screens against a test server, checking what each
 * one shows, sends and blocks. A test opens a screen, calls its handlers directly in place of
 * taps, lets the answer arrive and then reads the widgets. Answers come in two ways: from the test
 * server, waited for with Sync or Await, or handed over with Connection::Deliver while the server
 * is stalled, so that the test alone decides what arrives and when.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/render/quality.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/social/guilds.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/social/account/account_settings.h"
#include "game/ui/social/account/account_view.h"
#include "game/ui/social/account/sign_in_button.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/settings/insert_name_dialog.h"
#include "game/ui/social/settings/settings_view.h"
#include "platform/services/phone.h"
#include "support/client_test.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/base_account.h"
#include "zarn/net/services/settings.h"
#include "zarn/ui/view_manager.h"

namespace {

// Every test starts from a booted client with the tutorials completed. The helpers hold the steps
// whose order matters, so tests should go through them rather than repeat the sequence.
class AccountScreensTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        StepSeconds(0.5f);
        TutorialManager::Instance->CompleteAllTutorials();
    }

    template <class T>
    static T& Open() {
        // The reference stays with the caller after the half second of stepping, which gives the
        // view time to finish showing before a test reads it.
        T& view = Zarn::View::Create<T>();
        view.Show();
        StepSeconds(0.5f);
        return view;
    }

    // Cuts the line while the server is ignoring what it is sent, and waits for the next join.
    void LoseTheAnswerTo(const Action& request) {
        bool joined = false;
        Tracked listener;
        // Subscribing comes before the drop so that the join cannot be missed. The callback writes
        // to a local by reference, which is valid here because the function does not return until
        // that flag is set.
        InstanceSystem::OnInstanceJoined.Subscribe(&listener, [&] { joined = true; });
        m_server->SetStalled(true);
        request();
        m_server->Drop();
        // The stall is lifted only after the drop. Earlier, the request could still be answered;
        // left on, the join awaited below would be ignored too.
        m_server->SetStalled(false);
        Await([&] { return joined; });
        Sync();
    }

    // This is the spinner shared by the views of the "Views" manager, not the one InsertNameDialog
    // has of its own.
    static bool IsLoading() { return Zarn::ViewManager::GetByName("Views")->m_loadingIndicator->IsActive(); }
};

TEST_F(AccountScreensTest, ANameIsCheckedLocallyAndThenByTheServer) {
    auto& dialog = Open<InsertNameDialog>();
    EXPECT_FALSE(dialog.m_loadingIndicator->IsActive()) << "nothing is being checked yet";
    EXPECT_FALSE(dialog.m_textWarning->Owner().IsActive());
    // Too short a name is refused on the client, so no SetUserName message goes out.
    dialog.m_inputField->SetText("  a ");
    dialog.Apply();
    EXPECT_EQ(dialog.m_textWarning->TextID(), "NAME_ERROR_LENGTH");
    EXPECT_FALSE(dialog.ValidName());
    EXPECT_TRUE(Sent<Protocol::SetUserName>().empty());

    // This name passes the local check and is sent, so input stays locked until Sync brings the
    // refusal. Starting to edit again clears that refusal, which would otherwise keep ValidName
    // false.
    dialog.m_inputField->SetText("<b>Pip");
    dialog.Apply();
    EXPECT_FALSE(dialog.InputEnabled());
    Sync();
    EXPECT_EQ(dialog.m_textWarning->TextID(), "NAME_ERROR_CHARACTER");
    EXPECT_FALSE(dialog.ValidName()) << "the server's refusal counts too";
    EXPECT_TRUE(dialog.InputEnabled());
    dialog.OnStartEdit();
    EXPECT_TRUE(dialog.ValidName());

    // Surrounding spaces are dropped: " Pip " is stored as "Pip", and success closes the dialog.
    dialog.m_inputField->SetText(" Pip ");
    dialog.Apply();
    Sync();
    EXPECT_EQ(Account::Instance->Profile()->UserName, "Pip");
    EXPECT_FALSE(dialog.IsTopmost());
}

TEST_F(AccountScreensTest, APlayerWithoutANameIsOfferedOneAndCannotLeave) {
    // With no name set, the dialog fills in a suggestion containing a space and hides its close
    // button, leaving a name as the way out.
    Account::Instance->Profile()->UserName.reset();
    const auto& dialog = Open<InsertNameDialog>();
    EXPECT_THAT(dialog.m_inputField->GetText(), testing::HasSubstr(" "));
    EXPECT_FALSE(dialog.m_closeButton->IsActive());
}

TEST_F(AccountScreensTest, AnAnswerThatIsLostDoesNotBlockAScreenForGood) {
    auto& dialog = Open<InsertNameDialog>();
    dialog.m_inputField->SetText("Pip");
    LoseTheAnswerTo([&] { dialog.Apply(); });
    EXPECT_TRUE(dialog.InputEnabled());
    EXPECT_FALSE(dialog.m_loadingIndicator->IsActive());
    dialog.Close();

    const auto& settings = Open<SettingsView>();
    LoseTheAnswerTo([] {
        Scenes::Find<AccountSettings>()->LinkGooglePlayGames();
        // Checked inside the request, before the line is cut, so the later check that loading has
        // ended cannot pass merely because it never began.
        EXPECT_TRUE(IsLoading());
    });
    EXPECT_TRUE(settings.InputEnabled());
    EXPECT_FALSE(IsLoading());

    LoseTheAnswerTo([] { ProfileView::Open(Zarn::BaseAccount::UserID()); });
    // For the profile it is not enough that the wait ends: its content must be showing after the
    // rejoin.
    EXPECT_TRUE(Scenes::Find<ProfileView>()->m_contentDefault->IsActive());
}

TEST_F(AccountScreensTest, AScreenThatIsClosedWhileItWaitsStopsWaiting) {
    auto& settings = Open<SettingsView>();
    // The stall is never lifted here, so closing the view is what ends the wait, not a late
    // answer.
    m_server->SetStalled(true);
    Scenes::Find<AccountSettings>()->LinkGooglePlayGames();
    ASSERT_TRUE(IsLoading());
    settings.Close();
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(settings.InputEnabled());
}

TEST_F(AccountScreensTest, AProfileShowsItsDecksAndSkipsWhatTheDataLacks) {
    m_server->SetStalled(true);
    ProfileView::Open(77);
    const ProfileView& view = *Scenes::Find<ProfileView>();
    // Taking the type from the player's own loadout guarantees an item the data knows, unlike
    // 987654 further down.
    const int spell = Inventory::Instance->GetByIndex(InventoryContextRow::LoadoutProjectile, 0)->TypeID;
    // A profile for user 78 must not fill a view that waits for user 77, so the loading content
    // stays.
    Zarn::Connection::Deliver(Protocol::PlayerProfile{.UserID = 78});
    EXPECT_TRUE(view.m_contentLoading->IsActive());

    // Of the two items only the known one becomes a card, yet the deck parent still has MaxSize
    // children because the remaining slots are filled. Wins and losses add up to the battle count,
    // 3 + 4 = 7. The negative XP checks that such a value does not stop the view from filling.
    Zarn::Connection::Deliver(Protocol::PlayerProfile{
        .UserID = 77,
        .XP = -5,
        .Items = {{spell, 2}, {987654, 1}},
        .Statistics = {{StatisticsItemRow::AttackWin->ID, 3}, {StatisticsItemRow::AttackLose->ID, 4}},
    });
    Step();
    EXPECT_EQ(view.m_attackDeckParent->FindAllInChildren<Card>().size(), 1u);
    EXPECT_EQ(view.m_attackDeckParent->ChildCount(), InventoryContextRow::LoadoutProjectile->MaxSize);
    EXPECT_EQ(view.m_textAttackCount->GetText().ShownText(), "Battles: 7");
    EXPECT_FALSE(view.m_footer->IsActive());
}

// The player may close a profile that the server is slow to send.
TEST_F(AccountScreensTest, AProfileOnItsWayShowsItsSpinnerAndTakesInput) {
    m_server->SetStalled(true);
    ProfileView::Open(77);
    ProfileView& view = *Scenes::Find<ProfileView>();
    StepSeconds(0.5f);
    EXPECT_TRUE(view.m_contentLoading->IsActive());
    EXPECT_TRUE(view.InputEnabled());
    view.Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(view.m_contentLoading->IsActive());
}

TEST_F(AccountScreensTest, OnlyAnOfficerInvitesAndOnlyAnOutsider) {
    namespace Wire = Protocol::Guilds;
    using Zarn::Connection;
    m_server->SetStalled(true);
    ProfileView::Open(77);
    ProfileView& view = *Scenes::Find<ProfileView>();
    StepSeconds(0.5f);
    // Prepares the view afresh for each case, then delivers the player's own guild, with the
    // player as its sole member, ahead of the profile. A null theirGuild stands for someone in no
    // guild.
    const auto offersToInvite = [&](Wire::Member::RoleType role, Shared<Wire::GuildInfo> theirGuild) {
        view.Prepare(77);
        Connection::Deliver(Wire::Guild{.GuildID = 5,
                                        .Settings = MakeShared<Wire::Settings>(),
                                        .Members = {{.UserID = Zarn::BaseAccount::UserID(), .Role = role}}});
        Connection::Deliver(Protocol::PlayerProfile{.UserID = 77, .GuildInfo = std::move(theirGuild)});
        return view.m_footer->IsActive() && view.m_buttonInviteToGuild->IsActive();
    };
    using enum Wire::Member::RoleType;
    EXPECT_FALSE(offersToInvite(Veteran, nullptr));
    EXPECT_FALSE(offersToInvite(Elder, MakeShared<Wire::GuildInfo>(Wire::GuildInfo{.GuildID = 5})));
    // This case has to come last, because the invitations below start from the state it leaves: an
    // Elder looking at a player without a guild.
    EXPECT_TRUE(offersToInvite(Elder, nullptr));

    view.InviteToGuild();
    EXPECT_FALSE(view.InputEnabled());
    // A refusal unlocks input and leaves the player free to try again, which the second invitation
    // does.
    Connection::Deliver(Wire::SendJoinInviteResponse{Wire::SendJoinInviteResponse::ResultCode::InvalidPlayer});
    EXPECT_TRUE(view.InputEnabled());

    view.InviteToGuild();
    // The added invitation for user 77 serves as the answer: it unlocks input and swaps the button
    // for the invited content.
    Connection::Deliver(Wire::JoinInviteAdded{MakeShared<Wire::JoinInvite>(Wire::JoinInvite{.UserID = 77})});
    EXPECT_TRUE(view.InputEnabled() && view.m_contentInvited->IsActive());
    EXPECT_FALSE(view.m_buttonInviteToGuild->IsActive());
}

TEST_F(AccountScreensTest, LevelRewardsAreClaimedOneByOne) {
    WithPlayer([](Server::Player& player) {
        // The XP is written straight into the server's player, with a fresh item ID from the
        // incremented counter. The reboot then makes the client load it.
        player.Items.push_back({.ItemID = ++player.LastItemID,
                                .TypeID = CurrencyItemRow::Xp->ID,
                                .Context = InventoryContextRow::Currency->ID,
                                .Count = 65});
    });
    Reboot();
    // 65 XP gives level 3, so two rewards are waiting. Claim 0 shows "Level 2 reward" and claim 1
    // "Level 3 reward", after which the button goes away.
    ASSERT_EQ(Account::Instance->CurrentLevel()->Level, 3);
    const int gold = Inventory::Instance->Count(CurrencyItemRow::Gold);
    auto& view = Open<AccountView>();
    // The heading names the level whose reward is shown, until the one shown is the next level's.
    for (int claim = 0; claim < 2; ++claim) {
        ASSERT_TRUE(view.m_buttonClaim->IsActive());
        EXPECT_EQ(view.m_textRewardHeading->GetText().ShownText(), fmt::format("Level {} reward", claim + 2));
        view.ClaimXPReward();
        Sync();
    }
    EXPECT_FALSE(view.m_buttonClaim->IsActive());
    EXPECT_EQ(view.m_textRewardHeading->GetText().ShownText(), "Next level reward");
    EXPECT_GT(view.m_rewardParent->ChildCount(), 0);
    EXPECT_GT(Inventory::Instance->Count(CurrencyItemRow::Gold), gold);
}

TEST_F(AccountScreensTest, ASignInThatAnotherAccountHoldsLeadsToThatAccount) {
    int other = 0;
    m_server->WithWorld([&](Server::World& world) {
        Server::Player& player = world.CreatePlayer("key");
        player.UserName = "Elder Pip";
        // Giving the second player the same sign-in name as the phone creates the conflict that
        // brings up the dialog.
        player.PlayGamesID = Phone::Services().SignIn.PlayerName;
        other = player.UserID;
    });
    Open<SettingsView>();
    Scenes::Find<AccountSettings>()->LinkGooglePlayGames();
    Await([] { return Scenes::Find<AccountSyncDialog>() != nullptr; });
    EXPECT_EQ(Scenes::Find<AccountSyncDialog>()->m_textAccountName->GetText(), "Elder Pip");

    Scenes::Find<AccountSyncDialog>()->LogInToExisting();
    // IsStarted is tested first, so the profile is read only once the game has started again under
    // the other account.
    Await([&] { return IsStarted() && Account::Instance->Profile()->UserID == other; });
}

TEST_F(AccountScreensTest, ALinkedSignInShowsAsSignedIn) {
    Open<SettingsView>();
    AccountSettings& section = *Scenes::Find<AccountSettings>();
    EXPECT_FALSE(section.m_apple->Owner().IsActive());
    section.LinkGooglePlayGames();
    // Linking takes a while to finish, so the test waits for the signed-in content before checking
    // that the button can no longer be pressed.
    Await([&] { return section.m_googlePlayGames->m_contentSignedIn->IsActive(); });
    EXPECT_FALSE(section.m_googlePlayGames->m_button->IsInteractable());
    EXPECT_FALSE(IsLoading());
}

TEST_F(AccountScreensTest, SettingsReachTheEngine) {
    Zarn::Settings::Instance->Set("audio.volume.music", -20);
    Zarn::Settings::Instance->Set("audio.volume.sfx", -50);
    Zarn::Settings::Instance->Set("graphics.fps", 30);
    // Quality is read before and after its own setting changes, which shows that the drop to Low
    // comes from that setting and not from the others.
    EXPECT_EQ(Quality::GetLevel(), Quality::High);
    Zarn::Settings::Instance->Set("graphics.quality", 0);
    EXPECT_EQ(Quality::GetLevel(), Quality::Low);
    EXPECT_EQ(AudioMixer::Main().Volume("MusicVolume"), -20);
    // The music volume reaches the mixer unchanged, while an effects setting of -50 gives a gain
    // of 0, which is silence.
    EXPECT_EQ(AudioMixer::Main().Gain(AudioGroup::Effects), 0);
    EXPECT_EQ(Application::TargetFrameRate, 30);
}

} // namespace
