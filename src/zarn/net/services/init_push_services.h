#pragma once

#include "zarn/core/singleton_behaviour.h"

struct PushService;

namespace Zarn {

// Starts push messaging. On a device that cannot have it, the step never completes.
class InitPushServices : public InitializableSingletonBehaviour<InitPushServices> {
public:
    bool Available() const { return m_appInstance != nullptr; }

private:
    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;

    PushService* m_appInstance = nullptr;
};

} // namespace Zarn
