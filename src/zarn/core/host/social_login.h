#pragma once

#include "zarn/core/singleton_behaviour.h"

namespace Zarn {

// Signs in with the device's accounts. Success brings a one-time code for the server; either callback may be empty.
class SocialLogin : public SingletonBehaviour<SocialLogin> {
public:
    using OnCode = std::function<void(const std::string& code)>;

    void LoginGooglePlayGames(OnCode onSuccess, Action onFailure);
    // Not available on this platform: fails at once.
    void LoginApple(OnCode onSuccess, Action onFailure);

private:
    static void GooglePlayGamesAuthenticated(const OnCode& onSuccess, const Action& onFailure);
};

} // namespace Zarn
