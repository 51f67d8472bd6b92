/*
 * Gets a token or code from SocialLogin and wraps it in credentials where only that provider's
 * part is set, which is how AccountSettings tells the two apart. Failures go straight to the
 * caller's action.
 */
#include "game/ui/social/account/sign_in.h"

#include "zarn/core/host/social_login.h"
#include "zarn/protocol/account.h"

namespace SignInWith {

using Zarn::Protocol::AccountCredentials;

void Apple(OnCredentials onSuccess, Action onFailure) {
    // Holds a copy of onSuccess, so it stays valid after this function returns.
    const auto onToken = [onSuccess](const std::string& token) {
        onSuccess(MakeShared<AccountCredentials>(
            AccountCredentials{.Apple = MakeShared<AccountCredentials::AppleCredential>(token)}));
    };
    Zarn::SocialLogin::Instance->LoginApple(onToken, std::move(onFailure));
}

void GooglePlayGames(OnCredentials onSuccess, Action onFailure) {
    const auto onCode = [onSuccess](const std::string& code) {
        onSuccess(MakeShared<AccountCredentials>(
            AccountCredentials{.GooglePlayGames = MakeShared<AccountCredentials::GooglePlayGamesCredential>(code)}));
    };
    Zarn::SocialLogin::Instance->LoginGooglePlayGames(onCode, std::move(onFailure));
}

} // namespace SignInWith
