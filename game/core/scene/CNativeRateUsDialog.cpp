#include "game/core/scene/CNativeRateUsDialog.h"

#include "engine/base/CDebug.h"
#include "game/services/model/CStoreServices.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

CGoogleInAppReview::SReviewTicket CGoogleInAppReview::RequestReviewFlow() {
    // The desktop's store always hands out a ticket.
    return {};
}

std::string CGoogleInAppReview::LaunchReviewFlow([[maybe_unused]] const SReviewTicket& ticket) {
    CStoreServices::RequestReview();
    return {};
}

Routine CGoogleInAppReview::TryShow(Callback<std::optional<bool>> onComplete) {
    const SReviewTicket requested = RequestReviewFlow();
    co_await NextFrame();
    if (!requested.error.empty()) {
        OrvelEngine::CDebug::LogError(requested.error);
        onComplete(false);
        co_return;
    }
    playReviewInfo = requested;
    const std::string launchError = LaunchReviewFlow(*playReviewInfo);
    co_await NextFrame();
    playReviewInfo.reset();
    if (!launchError.empty()) {
        OrvelEngine::CDebug::LogError("reviewManager.LaunchReviewFlow : " + launchError);
        onComplete(false);
        co_return;
    }
    onComplete(true);
}

void CNativeRateUsDialog::TryShow(Callback<std::optional<bool>> onComplete) {
    Start(review.TryShow(std::move(onComplete)));
}

DEFINE_COMPONENT(CNativeRateUsDialog)

}  // namespace Brinmoor
