/*
 * Builds one button with two faces, a caption for the signed-out state and a check mark row for
 * the signed-in one, and hands both to a SignInButton component on the same object; the two public
 * functions differ only in name, caption and platform list.
 */
#include "content/startup/sign_in_buttons.h"

#include "content/kit/kit.h"
#include "game/ui/social/account/sign_in_button.h"

namespace Kit {
namespace {

SignInButton& SignIn(Node parent, std::string name, std::string textID, std::vector<Device::Platform> platforms) {
    Button& button = ButtonFrame(parent, std::move(name), Palette::Blue);
    auto& signIn = button.Owner().Add<SignInButton>();
    signIn.m_button = OnClick(button, signIn, &SignInButton::SignIn);
    signIn.m_platform = std::move(platforms);

    constexpr TextOptions Caption{.size = 48, .outline = true};
    signIn.m_contentSignedOut = Label(button, "Signed Out", std::move(textID), Caption).Owner();
    Object& signedIn = Row(button, "Signed In");
    Icon(signedIn, "Check", "ui/check", 64);
    Label(signedIn, "Text", "MI_SIGNED_IN", Caption);
    // Hidden from the start, so a freshly built button shows only the signed-out caption.
    signIn.m_contentSignedIn = Hide(signedIn);
    return signIn;
}

} // namespace

SignInButton& AppleSignIn(Node parent) {
    return SignIn(parent, "Apple", "MI_SIGN_IN_APPLE", {Device::Platform::IOS});
}

SignInButton& PlayGamesSignIn(Node parent) {
    return SignIn(parent, "Play Games", "MI_SIGN_IN_PLAY_GAMES",
                  {Device::Platform::Android, Device::Platform::Desktop});
}

} // namespace Kit
