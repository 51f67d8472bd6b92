#pragma once

#include "zarn/core/singleton_behaviour.h"
#include "zarn/net/services/device_notifications.h"

namespace Zarn {

// Asks for permission to notify, gives the server the push token, and clears the notifications when the player is back.
class Notifications : public InitializableSingletonBehaviour<Notifications> {
public:
    bool m_requestAutomatically = true;
    bool m_remoteNotifications = true;

    // A request with notifyOnDeny was refused.
    static inline Signal<> OnDeny;

    bool Allowed() const { return m_impl->Allowed(); }
    std::string RemoteNotificationToken() const { return m_impl->RemoteNotificationToken(); }
    Task<bool> RequestAuthorizationAsync(CancellationToken token, bool notifyOnDeny);

    void Schedule(const std::string& title, const std::string& text, DateTime when) {
        m_impl->Schedule(title, text, when);
    }
    void CancelAllNotifications() { m_impl->CancelAllNotifications(); }

private:
    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnPause(bool pause);

    std::unique_ptr<INotifications> m_impl;
};

} // namespace Zarn
