#pragma once

#include "zarn/core/singleton_behaviour.h"

namespace Zarn {

// Starts the hosted platform that analytics and the store rely on, for the chosen environment.
class InitGamingServices : public InitializableSingletonBehaviour<InitGamingServices> {
private:
    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
};

// Tags crash reports with the player and starts analytics. It does not wait for the account, so a new player is -1.
class AnalyticsReporter : public InitializableBehaviour {
private:
    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
};

// The tracking-authorization prompt.
namespace ATT {

// This platform has none, so it completes at once.
Task<> Check(CancellationToken token = {});

} // namespace ATT
} // namespace Zarn
