#pragma once

#include "zarn/protocol/account.h"
#include "zarn/ui/view.h"

class ConfirmButton;
class PlayerTagLabel;
class SignInButton;
class Text;

// The settings' section that links a sign-in to the account.
class AccountSettings : public Component {
public:
    Ref<SignInButton> m_apple;
    Ref<SignInButton> m_googlePlayGames;

    void LinkApple();
    void LinkGooglePlayGames();

protected:
    void OnEnable() override;

private:
    using Credentials = Shared<Zarn::Protocol::AccountCredentials>;

    void PrepareButtons();
    void Link(Credentials credentials) { SendLink(std::move(credentials), false); }
    void SendLink(Credentials credentials, bool overrideConflict);
    void OnLinkCredentialResponseHandler(const Zarn::Protocol::LinkCredentialResponse& response);
    void AskAboutConflict(const Zarn::Protocol::LinkCredentialResponse& response, Credentials credentials);
    void LogInToExisting(Credentials credentials);
    void BeginWaiting();
    void EndWaiting();

    Ref<Zarn::View> m_parentView;
};

// Asks which account is to have a sign-in that another one holds already.
class AccountSyncDialog : public Zarn::View {
public:
    Ref<Text> m_textAccountName;
    Ref<PlayerTagLabel> m_playerTag;

    void Prepare(std::string username, const std::optional<std::string>& userTag, Action loginExisting,
                 Action pairCurrent);
    void LogInToExisting() { Choose(m_loginExisting); }
    void PairCurrent() { Choose(m_pairCurrent); }

private:
    void Choose(Action choice);

    Action m_loginExisting;
    Action m_pairCurrent;
};

// Deletes the account once its button has been held for long enough.
class AccountDeleteDialog : public Zarn::View {
public:
    Ref<ConfirmButton> m_confirmButton;

    // The server's answer wipes the device's account and restarts the client.
    static void DeleteAccount();

protected:
    void OnEnable() override;
};
