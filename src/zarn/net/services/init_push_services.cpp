/*
 * Checks the push service's dependencies after EnvSelector and stores the service in m_appInstance
 * only when they are in order.
 */
#include "zarn/net/services/init_push_services.h"

#include "base/log.h"
#include "platform/services/phone.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/net/env_selector.h"

namespace Zarn {

void InitPushServices::DeclareInitRules(InitRules& rules) const {
    rules.Named("PushServices").After<EnvSelector>();
}

Task<> InitPushServices::InitAsync(CancellationToken token) {
    PushService& push = Phone::Services().Push;
    if (const std::string status = push.CheckAndFixDependencies(); status != PushService::Available) {
        Log::Error("Push messaging can not start; its dependencies are: {}", status);
        // The condition never holds, so the step waits here instead of failing, and Available()
        // stays false.
        co_await TaskEx::WaitUntil([] { return false; }, token);
    }
    m_appInstance = &push;
}

} // namespace Zarn
