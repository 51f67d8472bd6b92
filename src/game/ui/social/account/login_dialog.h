#pragma once

#include "zarn/ui/view.h"

class SignInButton;

namespace Zarn {
class TextLocalizer;
}

namespace Zarn::Protocol {
struct AccountCredentials;
}

// Creates the device's account at the first start: as a guest, or tied to a sign-in. When the stored account was
// found unusable, it says so: a linked sign-in brings that account back.
class LoginDialog : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textBody;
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
