/*
 * Runs a store review in steps over several frames: request, ticket, launch, then the report to
 * the caller. The component only starts the routine; CGoogleInAppReview holds the ticket between
 * the steps. Each step reads the configured flow of the store service anew and can fail in its own
 * way.
 */
#include "game/core/scene/CNativeRateUsDialog.h"

#include "engine/base/CDebug.h"
#include "game/services/model/CStoreServices.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;

namespace {

using ReviewFlow = StoreAnswers::ReviewFlow;

/// The name that the desktop's store gives every failure of the review.
constexpr std::string_view storeError = "InternalError";

ReviewFlow Flow() {
    return Services::Current().store.reviewFlow;
}

}  // namespace

CGoogleInAppReview::SReviewTicket CGoogleInAppReview::RequestReviewFlow() {
    // A failed request is told by the error text, not by an exception; an empty text means
    // success.
    return {.error = Flow() == ReviewFlow::RequestFails ? std::string(storeError) : std::string()};
}

CGoogleInAppReview::SReviewTicket CGoogleInAppReview::TakeTicket(const SReviewTicket& requested) {
    if (Flow() == ReviewFlow::TicketFails)
        throw std::runtime_error("The store has no ticket for the review it granted");
    return requested;
}

std::string CGoogleInAppReview::LaunchReviewFlow([[maybe_unused]] const SReviewTicket& ticket) {
    if (Flow() == ReviewFlow::LaunchFails)
        return std::string(storeError);
    CStoreServices::RequestReview();
    return {};
}

Routine CGoogleInAppReview::TryShow(Callback<std::optional<bool>> onComplete) {
    const SReviewTicket requested = RequestReviewFlow();
    // The answer is looked at one frame later, so `onComplete` is not called within the first
    // step.
    co_await NextFrame();
    if (!requested.error.empty()) {
        OrvelEngine::CDebug::LogError(requested.error);
        onComplete(false);
        co_return;
    }
    try {
        // The ticket's failure is the one that arrives as an exception; it is caught here so that
        // the caller still gets its `false`.
        playReviewInfo = TakeTicket(requested);
    } catch (const std::exception& failure) {
        OrvelEngine::CDebug::LogError(std::string("requestFlowOperation.GetResult() : ") + failure.what());
        onComplete(false);
        co_return;
    }
    const std::string launchError = LaunchReviewFlow(*playReviewInfo);
    co_await NextFrame();
    // The ticket serves one launch and is dropped before either outcome is reported.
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
