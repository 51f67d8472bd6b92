#pragma once

#include "base/date_time.h"
#include "engine/async/task.h"

namespace Zarn {

// What a platform does for Notifications.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual bool Allowed() const = 0;
    // Empty until it is known.
    virtual std::string RemoteNotificationToken() const = 0;
    // True when the player grants permission.
    virtual Task<bool> RequestAuthorizationAsync(CancellationToken token, bool registerForRemoteNotifications) = 0;
    virtual void Schedule(const std::string& title, const std::string& text, DateTime when) = 0;
    // Shown and pending ones alike.
    virtual void CancelAllNotifications() = 0;
};

// Notifications through the phone's notification and push services.
class AndroidNotifications : public INotifications {
public:
    AndroidNotifications();

    bool Allowed() const override;
    std::string RemoteNotificationToken() const override { return m_remoteNotificationToken; }
    Task<bool> RequestAuthorizationAsync(CancellationToken token, bool registerForRemoteNotifications) override;
    void Schedule(const std::string& title, const std::string& text, DateTime when) override;
    void CancelAllNotifications() override;

private:
    std::string m_remoteNotificationToken;
};

// For a platform without notifications: everything is allowed and nothing happens.
class DummyNotifications : public INotifications {
public:
    bool Allowed() const override { return true; }
    std::string RemoteNotificationToken() const override { return {}; }
    Task<bool> RequestAuthorizationAsync(CancellationToken, bool) override { co_return true; }
    void Schedule(const std::string&, const std::string&, DateTime) override {}
    void CancelAllNotifications() override {}
};

} // namespace Zarn
