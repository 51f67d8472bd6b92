/*
 * Keeps the process's single Phone behind a function-local static, built on first use, along with
 * the service methods that are more than one-liners. Reset replaces the object that static owns,
 * so a reference obtained from Services earlier must not be used after it.
 */
#include "platform/services/phone.h"

#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<Phone>& CurrentPhone() {
    static std::unique_ptr<Phone> phone = std::make_unique<Phone>();
    return phone;
}

} // namespace

std::optional<std::string> ReviewService::LaunchReviewFlow() {
    ++LaunchCount;
    return LaunchError;
}

std::optional<std::string> SignInService::RequestServerSideAccess() const {
    return GivesCode ? std::optional(CodePrefix + PlayerName) : std::nullopt;
}

std::string PushService::FetchToken() const {
    if (!Token) {
        throw std::runtime_error("The push service has no token for this device");
    }
    return *Token;
}

void NotificationService::RequestPermission() {
    // Once Status has left NotAsked, a later change of Answer has no effect here; a Pending status
    // stays Pending.
    if (Status == Permission::NotAsked) {
        Status = Answer;
    }
}

void GamingServices::Initialize(const std::string& environment) {
    if (InitializeError) {
        throw std::runtime_error("Gaming services failed to initialize: " + *InitializeError);
    }
    Environment = environment;
}

void AnalyticsService::RequestDataDeletion() {
    Collecting = false;
    DeletionRequested = true;
}

Phone& Phone::Services() {
    return *CurrentPhone();
}

void Phone::Reset() {
    CurrentPhone() = std::make_unique<Phone>();
}
