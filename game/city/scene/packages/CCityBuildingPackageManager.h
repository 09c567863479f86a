/// The postal packages of the city's economy buildings: a building's package is ready six hours after its last claim
/// while the warehouse has room, and a claim gathers the ready packages of a whole area of neighbouring economy
/// buildings. It sits beside the building manager, which starts and ends it.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Brinmoor {

class CCityBuildingManager;

class CCityBuildingPackageManager : public Platform::Component {
public:
    static constexpr int WaitingTime = 21600;
    static constexpr float SyncDelay = 2.0f;
    static constexpr int DataSize = 50;

    // Construct(...) takes the services that the packages' Part names; its owner declares it.

    void Init(CCityBuildingManager& buildingManager);
    void Dispose();
    bool IsPackageAvailable(int uid) const;
    /// The first building whose package is ready; 0 when none is.
    int GetBuildingWithAvailablePackage() const;
    int GetMaterialCount(int uid) const;
    /// Claims the area's packages around the building, flying them out of `sourceRect`.
    void TryClaimPackage(int uid, std::optional<Platform::Rect> sourceRect);

private:
    COMPONENT(CCityBuildingPackageManager, Platform::Component)
};

}  // namespace Brinmoor
