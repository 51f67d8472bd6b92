/*
 * Init steps for the hosted services: the gaming platform starts after EnvSelector, since it is
 * passed the chosen environment, and analytics starts after the platform.
 */
#include "zarn/net/services/gaming_services.h"

#include "platform/services/phone.h"
#include "zarn/core/configs.h"
#include "zarn/net/base_account.h"
#include "zarn/net/env_selector.h"

namespace Zarn {

void InitGamingServices::DeclareInitRules(InitRules& rules) const {
    rules.Named("GamingServices").After<EnvSelector>();
}

Task<> InitGamingServices::InitAsync(CancellationToken) {
    Phone::Services().Gaming.Initialize(BackendConfig::Instance().Env);
    co_return;
}

void AnalyticsReporter::DeclareInitRules(InitRules& rules) const {
    rules.After<InitGamingServices>();
}

Task<> AnalyticsReporter::InitAsync(CancellationToken) {
    AnalyticsService& analytics = Phone::Services().Analytics;
    // Set before StartDataCollection, so the ID is already in place when collection begins.
    analytics.SetCrashReportMetadata("user_id", std::to_string(BaseAccount::UserID()));
    analytics.StartDataCollection();
    co_return;
}

Task<> ATT::Check(CancellationToken) {
    co_return;
}

} // namespace Zarn
