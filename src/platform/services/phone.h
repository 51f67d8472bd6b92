#pragma once

#include "base/date_time.h"
#include "base/signal.h"
#include "platform/services/app_store.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Desktop stand-ins for what a phone offers. None sends anything anywhere. Their public fields decide how they answer,
// so that each can be made to fail, and record what was asked of them.

// Tells when the application leaves and regains the screen. A phone raises it on a thread of its own.
struct ActivityService {
    Signal<> OnStarted;
    Signal<> OnStopped;
};

// Links that open the application.
struct AppLinkService {
    std::string LaunchUrl;
    Signal<const std::string&> OnActivated;
};

// Offers a link to other applications. A desktop has no sheet to show, so the window may listen and copy the link.
struct ShareSheet {
    Signal<const std::string&> OnShare;

    void Share(const std::string& url) const { OnShare.Raise(url); }
};

// The store's "rate this game" prompt. Each step gives the name of its error, if it had one.
struct ReviewService {
    std::optional<std::string> RequestError;
    std::optional<std::string> LaunchError;
    int LaunchCount = 0;

    std::optional<std::string> RequestReviewFlow() const { return RequestError; }
    std::optional<std::string> LaunchReviewFlow();
};

// The game-services account of whoever holds the device.
struct SignInService {
    // What an access code starts with; the player's name follows. No real server accepts such a code.
    static constexpr const char* CodePrefix = "stand-in:";

    std::string PlayerName = "player";
    bool AcceptsAutomatic = true;
    bool AcceptsInteractive = true;
    bool GivesCode = true;

    bool SignInAutomatically() const { return AcceptsAutomatic; }
    bool SignInInteractively() const { return AcceptsInteractive; }
    std::optional<std::string> RequestServerSideAccess() const;
};

// Push messaging.
struct PushService {
    static constexpr const char* Available = "Available";

    std::string DependencyStatus = Available;
    // Without one, fetching fails.
    std::optional<std::string> Token = "stand-in-push-token";

    std::string CheckAndFixDependencies() const { return DependencyStatus; }
    std::string FetchToken() const;
};

// Local notifications and the permission to show any.
struct NotificationService {
    enum class Permission { NotAsked, Pending, Granted, Refused };
    enum class Visibility { Secret, Private, Public };

    struct Channel {
        std::string ID;
        std::string Name;
        std::string Description;
        int Importance = 0;
        Visibility LockScreenVisibility = Visibility::Private;
    };

    struct Notification {
        std::string ChannelID;
        std::string Title;
        std::string Text;
        DateTime When;
    };

    Permission Status = Permission::NotAsked;
    // What the player says to the prompt; Pending leaves it on the screen.
    Permission Answer = Permission::Granted;
    std::map<std::string, Channel> Channels;
    std::vector<Notification> Posted;

    // Prompts only a player who has not decided yet.
    void RequestPermission();
    void RegisterChannel(const Channel& channel) { Channels[channel.ID] = channel; }
    void Post(Notification notification) { Posted.push_back(std::move(notification)); }
    void CancelAll() { Posted.clear(); }
};

// The hosted platform that analytics and the store rely on.
struct GamingServices {
    std::optional<std::string> InitializeError;
    std::optional<std::string> Environment;

    void Initialize(const std::string& environment);
};

// Usage analytics and crash reports.
struct AnalyticsService {
    std::map<std::string, std::string> CrashReportMetadata;
    bool Collecting = false;
    bool DeletionRequested = false;

    void SetCrashReportMetadata(const std::string& key, const std::string& value) { CrashReportMetadata[key] = value; }
    void StartDataCollection() { Collecting = true; }
    void RequestDataDeletion();
};

// The services of this device. Like the phone itself, they outlast a restart of the client.
struct Phone {
    static Phone& Services();
    // Replaces them with untouched ones. Nothing may still be listening to the old.
    static void Reset();

    ActivityService Activity;
    AppLinkService AppLinks;
    ShareSheet Sharing;
    ReviewService Review;
    SignInService SignIn;
    PushService Push;
    NotificationService Notifications;
    GamingServices Gaming;
    AnalyticsService Analytics;
    AppStore Store;
};
