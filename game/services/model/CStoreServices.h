/// The app store's in-app update, review, asset delivery and the tracking-consent prompt, as the game asks them. On
/// the desktop they give the plain answers of `Platform::StoreAnswers`: no update, the review dismissed, no asset
/// delivery, tracking denied; a test can change them.
#pragma once

#include <string>

namespace Brinmoor {

struct CStoreServices {
    static bool IsUpdateAvailable();
    /// Whether the player left a review; the desktop's sheet is always dismissed.
    static bool RequestReview();
    static bool IsAssetDeliveryAvailable();
    /// "authorized" or "denied", as the tracking-consent status is reported to analytics.
    static std::string TrackingAuthorisationStatus();
};

}  // namespace Brinmoor
