/*
 * Defines the component types of the five single-view installers, whose lists the header chooses
 * in List().
 */
#include "game/core/scene/installers/CInstallerViews.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CInstallerCrateOpening)
DEFINE_COMPONENT(CInstallerBuildingLive)
DEFINE_COMPONENT(CInstallerVehicleLive)
DEFINE_COMPONENT(CInstallerVehicleLiveAir)
DEFINE_COMPONENT(CInstallerVehicleLiveSpecific)

}  // namespace Brinmoor
