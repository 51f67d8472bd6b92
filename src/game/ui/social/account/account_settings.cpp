/*
 * Links an Apple or Google Play Games sign-in to the current account. A press starts a wait on the
 * parent view and the provider's sign-in; the credentials then go through SendLink to the server.
 * The answer either refreshes the buttons or, on a conflict, opens AccountSyncDialog, whose two
 * actions log in to the other account or send the link again with the override set.
 */
#include "game/ui/social/account/account_settings.h"

#include "engine/ui/text.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/buttons/hold_buttons.h"
#include "game/ui/social/account/sign_in.h"
#include "game/ui/social/account/sign_in_button.h"
#include "game/ui/social/profile/player_labels.h"
#include "zarn/core/bootstrap.h"
#include "zarn/net/base_account.h"

using Zarn::Protocol::LinkCredentialResponse;

void AccountSettings::LinkApple() {
    BeginWaiting();
    SignInWith::Apple(Bind(this, &AccountSettings::Link), Bind(this, &AccountSettings::EndWaiting));
}

void AccountSettings::LinkGooglePlayGames() {
    BeginWaiting();
    SignInWith::GooglePlayGames(Bind(this, &AccountSettings::Link), Bind(this, &AccountSettings::EndWaiting));
}

void AccountSettings::OnEnable() {
    // Has to be set before a button can be pressed, since BeginWaiting and EndWaiting dereference
    // it.
    m_parentView = Owner().FindInParents<Zarn::View>();
    Observe(InstanceSystem::OnInstanceJoined, &AccountSettings::PrepareButtons);
    PrepareButtons();
}

void AccountSettings::PrepareButtons() {
    // May be null. A provider counts as signed in only when its own part is there, and its button
    // is then disabled.
    const Credentials held = Account::Instance->Credentials();
    m_apple->Prepare(held && held->Apple, Bind(this, &AccountSettings::LinkApple));
    m_googlePlayGames->Prepare(held && held->GooglePlayGames, Bind(this, &AccountSettings::LinkGooglePlayGames));
}

void AccountSettings::SendLink(Credentials credentials, bool overrideConflict) {
    // After the dialog's override choice, AskAboutConflict has already ended the wait, so this is
    // then a second end without a begin.
    EndWaiting();
    Ask(*this, Zarn::Protocol::LinkCredential{std::move(credentials), overrideConflict})
        .ShowLoading()
        .Until(&AccountSettings::OnLinkCredentialResponseHandler);
}

void AccountSettings::OnLinkCredentialResponseHandler(const LinkCredentialResponse& response) {
    // Every result but Conflict ends here. The buttons follow what the account now holds, not what
    // was sent.
    if (response.Result != LinkCredentialResponse::LinkResult::Conflict) {
        PrepareButtons();
    } else if (response.Credentials && response.Credentials->GooglePlayGames) {
        // The code that was sent is used up, and either choice needs one.
        BeginWaiting();
        // The lambda keeps its own copy of the response, as the reference may be gone when the
        // provider answers. If this second sign-in fails, the wait ends and no dialog opens.
        SignInWith::GooglePlayGames(
            Bind(this, [this, response](Credentials fresh) { AskAboutConflict(response, fresh); }),
            Bind(this, &AccountSettings::EndWaiting));
    } else {
        AskAboutConflict(response, response.Credentials);
    }
}

void AccountSettings::AskAboutConflict(const LinkCredentialResponse& response, Credentials credentials) {
    EndWaiting();
    // Both actions have the same type, so their order matters: log in to the existing account
    // first, pair with the current one second.
    Zarn::View::Open<AccountSyncDialog>(response.ConflictingUserName.value_or(""), response.ConflictingUserTag,
                                        Bind(this, [this, credentials] { LogInToExisting(credentials); }),
                                        Bind(this, [this, credentials] { SendLink(credentials, true); }));
}

void AccountSettings::LogInToExisting(Credentials credentials) {
    BeginWaiting();
    // Only a failure ends the wait here; success goes straight to Bootstrap::Reinit.
    Zarn::BaseAccount::Instance->CreateAccount(std::move(credentials), &Zarn::Bootstrap::Reinit,
                                               Bind(this, &AccountSettings::EndWaiting));
}

void AccountSettings::BeginWaiting() {
    BeginOutsideWait(*m_parentView);
}

void AccountSettings::EndWaiting() {
    EndOutsideWait(*m_parentView);
}

void AccountSyncDialog::Prepare(std::string username, const std::optional<std::string>& userTag, Action loginExisting,
                                Action pairCurrent) {
    m_textAccountName->SetText(std::move(username));
    m_playerTag->Prepare(userTag);
    m_loginExisting = std::move(loginExisting);
    m_pairCurrent = std::move(pairCurrent);
}

// Taken by value, so the action does not depend on what Close does to the dialog's members.
void AccountSyncDialog::Choose(Action choice) {
    Close();
    if (choice) {
        choice();
    }
}

void AccountDeleteDialog::DeleteAccount() {
    Zarn::BaseAccount::Instance->DeleteAccount();
}

void AccountDeleteDialog::OnEnable() {
    m_confirmButton->Prepare(&DeleteAccount);
}
