/// The platform's own review prompt. The store decides whether it really shows; a success only says that the flow
/// ran. The desktop's store runs the flow and reports the sheet as dismissed, unless a test fails one of its steps.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Brinmoor {

/// One review request of the store: a ticket is asked for, then the flow is launched with it.
class CGoogleInAppReview {
public:
    /// `onComplete(true)` once the flow ran, `false` after a logged failure. A routine of `host`.
    Platform::Routine TryShow(Platform::Callback<std::optional<bool>> onComplete);

private:
    /// What the store gives for a review request: a ticket, or the name of its error.
    struct SReviewTicket {
        std::string error;
    };
    static SReviewTicket RequestReviewFlow();
    /// Throws when the store cannot hand out the ticket that it granted.
    static SReviewTicket TakeTicket(const SReviewTicket& requested);
    /// The name of the launch's error, or empty.
    static std::string LaunchReviewFlow(const SReviewTicket& ticket);

    std::optional<SReviewTicket> playReviewInfo;
};

class CNativeRateUsDialog final : public Platform::Component {
public:
    void TryShow(Platform::Callback<std::optional<bool>> onComplete);

private:
    COMPONENT(CNativeRateUsDialog, Platform::Component)

    CGoogleInAppReview review;
};

}  // namespace Brinmoor
