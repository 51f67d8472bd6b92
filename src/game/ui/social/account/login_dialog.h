#pragma once

#include "zarn/ui/view.h"

class SignInButton;

namespace Zarn::Protocol {
struct AccountCredentials;
}

// Creates the device's account at the first start: as a guest, or tied to a sign-in.
class LoginDialog : public Zarn::View {
public:
    Ref<SignInButton> m_apple;
    Ref<SignInButton> m_googlePlayGames;

    void LoginApple();
    void LoginGooglePlayGames();
    void ContinueAsGuest();

protected:
    void OnEnable() override;

private:
    void CreateAccount(Shared<Zarn::Protocol::AccountCredentials> credentials);
    void OnCreated();
    void BeginWaiting();
    void EndWaiting();
};
