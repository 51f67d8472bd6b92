/*
 * Creates the account from a provider's sign-in or as a guest. Each choice begins the wait and
 * ends up in CreateAccount; success closes the dialog, while a failure of the sign-in or the
 * creation only ends the wait, leaving the dialog open for another choice.
 */
#include "game/ui/social/account/login_dialog.h"

#include "game/ui/common/ask.h"
#include "game/ui/social/account/sign_in.h"
#include "game/ui/social/account/sign_in_button.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/base_account.h"

void LoginDialog::LoginApple() {
    BeginWaiting();
    SignInWith::Apple(Bind(this, &LoginDialog::CreateAccount), Bind(this, &LoginDialog::EndWaiting));
}

void LoginDialog::LoginGooglePlayGames() {
    BeginWaiting();
    SignInWith::GooglePlayGames(Bind(this, &LoginDialog::CreateAccount), Bind(this, &LoginDialog::EndWaiting));
}

void LoginDialog::ContinueAsGuest() {
    BeginWaiting();
    // Null credentials stand for a guest.
    CreateAccount(nullptr);
}

void LoginDialog::OnEnable() {
    m_textBody->SetTextID(Zarn::BaseAccount::CredentialsLost() ? "MI_LOGIN_BODY_CREDENTIALS_LOST" : "MI_LOGIN_BODY");
    // Passed as not signed in whatever the stored account held, so both buttons stay pressable.
    m_apple->Prepare(false, Bind(this, &LoginDialog::LoginApple));
    m_googlePlayGames->Prepare(false, Bind(this, &LoginDialog::LoginGooglePlayGames));
}

void LoginDialog::CreateAccount(Shared<Zarn::Protocol::AccountCredentials> credentials) {
    Zarn::BaseAccount::Instance->CreateAccount(std::move(credentials), Bind(this, &LoginDialog::OnCreated),
                                               Bind(this, &LoginDialog::EndWaiting));
}

void LoginDialog::OnCreated() {
    Close();
    EndWaiting();
}

void LoginDialog::BeginWaiting() {
    BeginOutsideWait(*this);
}

void LoginDialog::EndWaiting() {
    EndOutsideWait(*this);
}
