/*
 * Puts one front on the platform's notifications. OnCreate builds the implementation that the
 * calls are forwarded to, so it has to run before them. The init step clears old notifications and
 * may ask for permission; a grant can lead to the push token being sent to the server.
 */
#include "zarn/net/services/notifications.h"

#include "base/log.h"
#include "zarn/core/host/lifecycle.h"
#include "zarn/net/connection.h"
#include "zarn/net/services/init_push_services.h"
#include "zarn/protocol/remote_notifications.h"

namespace Zarn {

Task<bool> Notifications::RequestAuthorizationAsync(CancellationToken token, bool notifyOnDeny) {
    const bool granted = co_await m_impl->RequestAuthorizationAsync(token, m_remoteNotifications);
    if (!granted && notifyOnDeny) {
        OnDeny.Raise();
    }
    // A grant does not imply a token: it is empty when push was not available at the time of the
    // request.
    if (granted && m_remoteNotifications && !RemoteNotificationToken().empty()) {
        Connection::Send(Protocol::RemoteNotificationToken{.Token = RemoteNotificationToken()});
    }
    co_return granted;
}

void Notifications::DeclareInitRules(InitRules& rules) const {
    rules.After<Connection, InitPushServices>().AfterGroup("MainMenu", InitRules::Need::Optional);
}

Task<> Notifications::InitAsync(CancellationToken token) {
    CancelAllNotifications();
    if (!m_requestAutomatically) {
        co_return;
    }
    try {
        // With notifyOnDeny false, a refusal during startup does not raise OnDeny.
        co_await RequestAuthorizationAsync(token, false);
    } catch (const std::exception& failure) {
        // The exception stops here, so a failed request does not fail the init step.
        Log::Info("Starting without notifications: {}", failure.what());
    }
}

void Notifications::OnCreate() {
    InitializableSingletonBehaviour::OnCreate();
    m_impl = std::make_unique<AndroidNotifications>();
}

void Notifications::OnEnable() {
    Observe(Lifecycle::OnPause, &Notifications::OnPause);
}

void Notifications::OnPause(bool pause) {
    if (!pause) {
        CancelAllNotifications();
    }
}

} // namespace Zarn
