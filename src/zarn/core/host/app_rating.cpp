/*
 * Runs the store's review flow in two steps, request and then launch; a failure of either is
 * logged and goes no further.
 */
#include "zarn/core/host/app_rating.h"

#include "base/log.h"
#include "platform/services/phone.h"

namespace Zarn {

void AppRating::ShowIfRequested() {
    if (m_request) {
        Show();
    }
}

void AppRating::Show() {
    // Cleared before the flow starts, so a request leads to one attempt, even if that fails.
    m_request = false;
    ReviewService& review = Phone::Services().Review;
    if (const auto requestError = review.RequestReviewFlow()) {
        Log::Warning("RequestReviewFlow failed: {}", *requestError);
    } else if (const auto launchError = review.LaunchReviewFlow()) {
        Log::Warning("LaunchReviewFlow failed: {}", *launchError);
    }
}

} // namespace Zarn
