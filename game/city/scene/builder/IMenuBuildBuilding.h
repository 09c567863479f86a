/// What the builder and its parts tell the build-building menu, which stands above them in game/city/ui: the request
/// held, the build state, whether the held building may be placed, the figures of its ranges, and the placement
/// tutorial's step.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/City.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

struct SBuildingBuilderRequest;

/// The placement tutorial's step: the building off its cell (`Moving`), or on it and ready to accept (`Building`).
ENUM(EBuildingBuilderTutorialState, None = 0, Moving = 1, Building = 2);

/// Where the placement tutorial wants the first building's corner, and the point that it holds the camera on, where
/// its hand ends.
struct SBuildingBuilderTutorialPlaces {
    static constexpr Platform::Int3 RequiredPosition{12, 0, -10};
    static constexpr Platform::Vec3 CenterPosition{13.5f, 0, -8.5f};
};

class IMenuBuildBuilding {
public:
    virtual ~IMenuBuildBuilding() = default;
    virtual void InitData(const SBuildingBuilderRequest& request) = 0;
    virtual void ChangeState(EBuildBuildingState state) = 0;
    virtual void UpdateAcceptButton(bool state) = 0;
    virtual void UpdateInfo(ServerData::EBuildingReward reward, int count, int bonus,
                            ServerData::ECityBuildingType type) = 0;
    virtual void SetTutorial(EBuildingBuilderTutorialState state) = 0;
    /// Where the price flies from, and where tooltips about placing point.
    virtual Platform::RectTransform* GetAcceptButtonRectTransform() const = 0;
};

}  // namespace Brinmoor
