/*
 * Each call reads the current platform services' store answers afresh and keeps nothing, so a
 * changed answer shows at the next call; consent comes out as one of two fixed strings.
 */
#include "game/services/model/CStoreServices.h"

#include "platform/services/Services.h"

namespace Brinmoor {

bool CStoreServices::IsUpdateAvailable() {
    return Platform::Services::Current().store.updateAvailable;
}

bool CStoreServices::RequestReview() {
    return !Platform::Services::Current().store.reviewDismissed;
}

bool CStoreServices::IsAssetDeliveryAvailable() {
    return Platform::Services::Current().store.assetDeliveryAvailable;
}

std::string CStoreServices::TrackingAuthorisationStatus() {
    return Platform::Services::Current().store.trackingAuthorised ? "authorized" : "denied";
}

}  // namespace Brinmoor
