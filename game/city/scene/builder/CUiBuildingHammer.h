/// The long press on a placed building: the hammer widget fills over the building while the pointer stays down, and
/// when it is full the builder picks the building up, or the hammer shows that the building cannot be moved now.
/// `CBuildingHammerController` sits on each building object and starts it.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CCityBuildingBase;
class CUiBuildingHammer;

class CBuildingHammerController : public Platform::Component {
public:
    void Init(CCityBuildingBase& building, CUiBuildingHammer& hammer);
    /// `Base` lifts the building at the end; `Error` only shakes.
    void StartHammerAnimation(EBuildingHammerState state);
    void StopHammerAnimation();
    void Release();

private:
    COMPONENT(CBuildingHammerController, Platform::Component)

    CCityBuildingBase* building = nullptr;
    CUiBuildingHammer* buildingHammer = nullptr;
};

class CUiBuildingHammer : public Platform::Component {
public:
    // Construct(...) takes the services that the hammer's Part names; its owner declares it.

    void EnableBuildingHammer(CCityBuildingBase& building, EBuildingHammerState state);
    void DisableBuildingHammer();

private:
    COMPONENT(CUiBuildingHammer, Platform::Component)
};

}  // namespace Brinmoor
