/*
 * Raises the events a player can meet around startup (closed connections, maintenance answers,
 * failed sign-ins and purchases, logged errors) and checks what appears on screen. Most tests run
 * Boot first and then raise one event by hand; two call StartClient instead, because they look at
 * the time before the client has started. Shown and Dismiss both let game time pass, so a test's
 * result depends on the order in which it calls them.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/social/account/login_dialog.h"
#include "game/ui/startup/connection_dialogs.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "platform/services/phone.h"
#include "support/client_test.h"
#include "zarn/debug/debug_menu.h"
#include "zarn/debug/debug_messages.h"
#include "zarn/net/rest_client.h"
#include "zarn/net/services/store_purchases.h"
#include "zarn/protocol/connection.h"

namespace {

using Zarn::Protocol::ConnectionClosed;
using Reason = ConnectionClosed::ReasonCode;

class StartupDialogsTest : public ClientTest {
protected:
    // "title|body|button|community", or empty when no dialog shows.
    static std::string Shown() {
        // Time runs on before the search, so a dialog that needs some frames to appear is still
        // found, and an empty result means that none came within half a second.
        StepSeconds(0.5f);
        const auto* dialog = Scenes::Find<ConnectionErrorDialog>();
        if (!dialog) {
            return {};
        }
        // The label is read only while the button's parent is active, so a dialog without a button
        // leaves the third part empty, as in "T|M||true".
        const Text* button =
            dialog->m_buttonParent->IsActive() ? dialog->m_buttonParent->FindInChildren<Text>() : nullptr;
        return fmt::format("{}|{}|{}|{}", dialog->m_textTitle->GetText(), dialog->m_textBody->GetText(),
                           button ? button->GetText() : "", dialog->m_communityContent->IsActive());
    }

    // Without a dialog this only waits, so cases that expect none can call it too.
    static void Dismiss() {
        if (auto* dialog = Scenes::Find<ConnectionErrorDialog>()) {
            dialog->Close();
        }
        StepSeconds(0.5f);
    }
};

TEST_F(StartupDialogsTest, EachCloseReasonHasItsDialog) {
    Boot();
    // The message text counts for Maintenance but not for Unknown. The cast passes a bare number
    // as the reason and expects the same dialog as Unknown.
    const std::pair<ConnectionClosed, std::string> cases[] = {
        {{.Reason = Reason::Request}, ""},
        {{.Reason = Reason::EnvironmentMismatch}, ""},
        {{.Reason = Reason::Unknown, .Message = "ignored"},
         "MI_CONNECTION_ERROR|MI_FAILED_TO_CONNECT_TO_SERVER|MI_RETRY|false"},
        {{.Reason = static_cast<Reason>(77)}, "MI_CONNECTION_ERROR|MI_FAILED_TO_CONNECT_TO_SERVER|MI_RETRY|false"},
        {{.Reason = Reason::Maintenance, .Message = "Back soon"}, "MI_MAINTENANCE_TITLE|Back soon|MI_RETRY|true"},
        {{.Reason = Reason::UpdateRequired}, "MI_UPDATE_AVAILABLE|MI_DOWNLOAD_LATEST_UPDATE|MI_GO_TO_STORE|true"},
        {{.Reason = Reason::Banned, .Message = ""}, "MI_BANNED_TITLE|MI_BANNED_BODY||false"},
    };
    for (const auto& [message, expected] : cases) {
        Zarn::Connection::OnDisconnection.Raise(message);
        EXPECT_EQ(Shown(), expected);
        // A dialog left open here would be found again by the next case.
        Dismiss();
    }
}

TEST_F(StartupDialogsTest, AMaintenanceAnswerOfAnyShapeGivesADialogThatLaterReportsWaitFor) {
    Boot();
    // A "retry" of false takes the button away. A title of the wrong type gives the same default
    // texts as a body that is not JSON.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"title": "T", "message": "M", "retry": false})", "T|M||true"},
        {R"({"title": 5})", "MI_MAINTENANCE_TITLE|MI_MAINTENANCE_BODY|MI_RETRY|true"},
        {"<html>", "MI_MAINTENANCE_TITLE|MI_MAINTENANCE_BODY|MI_RETRY|true"},
    };
    for (const auto& [body, expected] : cases) {
        // Both reports are pending at once, yet Shown still gives the first one's texts, and a
        // single Dismiss finishes both tasks.
        const Task<> first = Zarn::RestClient::OnServiceUnavailable(body);
        const Task<> second = Zarn::RestClient::OnConnectionError();
        EXPECT_EQ(Shown(), expected);
        EXPECT_FALSE(first.IsDone() || second.IsDone());
        Dismiss();
        EXPECT_TRUE(first.IsDone() && second.IsDone());
    }
}

TEST_F(StartupDialogsTest, ADialogWaitsForTheLogoAndOutlivesTheFirstScene) {
    GiveAccount();
    StartClient();
    Step(5);
    // Without this premise the empty result below would not show that the dialog was held back.
    ASSERT_TRUE(ConnectionDialogs::Defer);
    Zarn::Connection::OnDisconnection.Raise({.Reason = Reason::Banned});
    EXPECT_EQ(Shown(), "");

    Await(&IsStarted);
    EXPECT_THAT(Shown(), testing::StartsWith("MI_BANNED_TITLE"));
}

TEST_F(StartupDialogsTest, AFailedSignInLeavesTheLoginOpenForAnotherChoice) {
    StartClient();
    Await([] { return Scenes::Find<LoginDialog>() != nullptr; });
    // The reference is used across both attempts, so the failed one must not destroy the dialog.
    LoginDialog& dialog = *Scenes::Find<LoginDialog>();
    Phone::Services().SignIn.GivesCode = false;
    dialog.LoginGooglePlayGames();
    Await([&] { return dialog.InputEnabled(); });

    Phone::Services().SignIn.GivesCode = true;
    dialog.LoginGooglePlayGames();
    // No step lies between the call and this check: the input has to be locked at once.
    EXPECT_FALSE(dialog.InputEnabled());
    Await(&IsStarted);
}

TEST_F(StartupDialogsTest, AFailedPurchaseIsExplainedUnlessThePlayerCancelledIt) {
    using Purchases = Zarn::StorePurchases;
    Boot();
    // The cancelled purchase goes first, since nothing here closes the dialog that the declined
    // one opens.
    Purchases::OnProgress.Raise(nullptr, Purchases::State::Completed, Purchases::FailureReason::UserCancelled);
    EXPECT_FALSE(Scenes::Find<GenericDialog>());
    Purchases::OnProgress.Raise(nullptr, Purchases::State::Completed, Purchases::FailureReason::PaymentDeclined);
    EXPECT_TRUE(Scenes::Find<GenericDialog>());
}

TEST_F(StartupDialogsTest, RepeatedErrorsShareOneToast) {
    Boot();
    for (int i = 0; i < 10; ++i) {
        Log::Error("again");
    }
    // The ten errors are intended, so they are taken out of the captured log before they can fail
    // the test.
    m_log.TakeErrors();
    Step(2);
    const std::vector<Zarn::DebugMessage*> toasts = Scenes::FindAll<Zarn::DebugMessage>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->m_countText->GetText(), " x 10");
    StepSeconds(Zarn::DebugMessage::Lifetime);
    EXPECT_FALSE(Scenes::Find<Zarn::DebugMessage>());
}

TEST_F(StartupDialogsTest, ADeveloperShortcutRunsUntilItIsRemoved) {
    Boot();
    int runs = 0;
    // The condition always holds, so the action runs once per step: two steps give 2, and the two
    // steps after Remove add nothing.
    Zarn::DebugMenu::AddShortcut(
        &m_listener, [] { return true; }, [&] { ++runs; });
    Step(2);
    Zarn::DebugMenu::Remove(&m_listener);
    Step(2);
    EXPECT_EQ(runs, 2);
}

} // namespace
