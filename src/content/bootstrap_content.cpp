#include "content/bootstrap_content.h"

#include "zarn/core/app_rating.h"
#include "zarn/core/lifecycle.h"
#include "zarn/core/social_login.h"

namespace {

template <class T>
constexpr Zarn::BootstrapConfig::Entry Add = Zarn::BootstrapConfig::Add<T>;

const Template<> AppRatingTemplate("AppRating", [](Object& root) { root.Add<Zarn::AppRating>(); });

} // namespace

Zarn::BootstrapConfig MakeBootstrapConfig() {
    Zarn::BootstrapConfig config;
    // In the order of creation, which is also the order in which they hear events and messages.
    config.Entries = {
        // The framework.
        Add<Zarn::Lifecycle>, Add<Zarn::SocialLogin>,

        // The game.
    };
    config.Templates = {
        AppRatingTemplate,
    };
    return config;
}
