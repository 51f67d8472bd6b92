/*
 * Shows one of two contents by sign-in state, runs the stored action on a press, and hides on
 * unlisted platforms.
 */
#include "game/ui/social/account/sign_in_button.h"

#include "engine/ui/widgets/button.h"

void SignInButton::Prepare(bool signedIn, Action onPress) {
    m_button->SetInteractable(!signedIn);
    m_contentSignedIn->SetActive(signedIn);
    m_contentSignedOut->SetActive(!signedIn);
    m_onPress = std::move(onPress);
}

void SignInButton::SignIn() const {
    // The copy keeps the action alive if running it leads to Prepare, which replaces m_onPress.
    if (const Action onPress = m_onPress) {
        onPress();
    }
}

void SignInButton::OnEnable() {
    if (std::ranges::find(m_platform, Device::CurrentPlatform) == m_platform.end()) {
        Owner().SetActive(false);
    }
}
