/*
 * Signs in to Google Play Games and then asks for the server code, reporting through one of the
 * two callbacks before the call returns.
 */
#include "zarn/core/host/social_login.h"

#include "platform/services/phone.h"

namespace Zarn {

void SocialLogin::LoginGooglePlayGames(OnCode onSuccess, Action onFailure) {
    const SignInService& signIn = Phone::Services().SignIn;
    // The interactive sign-in is tried only when the automatic one has failed.
    if (signIn.SignInAutomatically() || signIn.SignInInteractively()) {
        GooglePlayGamesAuthenticated(onSuccess, onFailure);
    } else if (onFailure) {
        onFailure();
    }
}

void SocialLogin::LoginApple(OnCode, Action onFailure) {
    if (onFailure) {
        onFailure();
    }
}

void SocialLogin::GooglePlayGamesAuthenticated(const OnCode& onSuccess, const Action& onFailure) {
    const std::optional<std::string> code = Phone::Services().SignIn.RequestServerSideAccess();
    if (code && onSuccess) {
        onSuccess(*code);
    } else if (!code && onFailure) {
        // Tests the code again, so that a code with an empty onSuccess is not reported as a
        // failure.
        onFailure();
    }
}

} // namespace Zarn
