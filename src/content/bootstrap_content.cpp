#include "content/bootstrap_content.h"

#include "zarn/core/app_rating.h"
#include "zarn/core/lifecycle.h"
#include "zarn/core/social_login.h"
#include "zarn/debug/debug_connection_listener.h"
#include "zarn/net/base_account.h"
#include "zarn/net/connection.h"
#include "zarn/net/env_selector.h"
#include "zarn/net/init_game_data.h"
#include "zarn/net/rest_client.h"
#include "zarn/net/services/gaming_services.h"
#include "zarn/net/services/init_push_services.h"
#include "zarn/net/services/notifications.h"
#include "zarn/net/services/settings.h"
#include "zarn/net/services/store_purchases.h"

namespace {

template <class T>
constexpr Zarn::BootstrapConfig::Entry Add = Zarn::BootstrapConfig::Add<T>;

const Template<> AppRatingTemplate("AppRating", [](Object& root) { root.Add<Zarn::AppRating>(); });
const Template<> TrafficLogTemplate("Traffic Log", [](Object& root) { root.Add<Zarn::DebugConnectionListener>(); });

} // namespace

Zarn::BootstrapConfig MakeBootstrapConfig() {
    Zarn::BootstrapConfig config;
    // In the order of creation, which is also the order in which they hear events and messages.
    // clang-format off
    config.Entries = {
        // The framework.
        Add<Zarn::Lifecycle>,
        Add<Zarn::SocialLogin>,
        Add<Zarn::EnvSelector>,
        Add<Zarn::RestClient>,
        Add<Zarn::BaseAccount>,
        Add<Zarn::Connection>,
        Add<Zarn::Settings>,
        Add<Zarn::Notifications>,
        Add<Zarn::StorePurchases>,
        Add<Zarn::AnalyticsReporter>,
        Add<Zarn::InitGameData>,
        Add<Zarn::InitPushServices>,
        Add<Zarn::InitGamingServices>,

        // The game.
    };
    // clang-format on
    config.Templates = {
        AppRatingTemplate,
        TrafficLogTemplate,
    };
    return config;
}
