/*
 * Puts the phone's notification service behind INotifications. Construction registers the channel
 * that Schedule posts to, and a permission request waits for the player's answer and may then
 * fetch a push token, which is kept for RemoteNotificationToken.
 */
#include "zarn/net/services/device_notifications.h"

#include "platform/services/phone.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/net/services/init_push_services.h"

namespace Zarn {
namespace {

using Permission = NotificationService::Permission;

constexpr const char* ChannelID = "default";
constexpr int DefaultImportance = 3;

NotificationService& Service() {
    return Phone::Services().Notifications;
}

} // namespace

AndroidNotifications::AndroidNotifications() {
    Service().RegisterChannel({.ID = ChannelID,
                               .Name = "Default Channel",
                               .Description = "Generic notifications",
                               .Importance = DefaultImportance,
                               .LockScreenVisibility = NotificationService::Visibility::Private});
}

bool AndroidNotifications::Allowed() const {
    return Service().Status == Permission::Granted;
}

Task<bool> AndroidNotifications::RequestAuthorizationAsync(CancellationToken token,
                                                           bool registerForRemoteNotifications) {
    Service().RequestPermission();
    // The answer shows up as a change of Status, so the status is polled until it is no longer
    // Pending.
    co_await TaskEx::WaitWhile([] { return Service().Status == Permission::Pending; }, token);
    // Available() is false until the push init step has finished, so permission can be granted
    // while the token stays empty. The result below reports the permission alone.
    const bool pushAvailable = InitPushServices::Instance && InitPushServices::Instance->Available();
    if (registerForRemoteNotifications && Allowed() && pushAvailable) {
        m_remoteNotificationToken = Phone::Services().Push.FetchToken();
    }
    co_return Allowed();
}

void AndroidNotifications::Schedule(const std::string& title, const std::string& text, DateTime when) {
    Service().Post({ChannelID, title, text, when});
}

void AndroidNotifications::CancelAllNotifications() {
    Service().CancelAll();
}

} // namespace Zarn
