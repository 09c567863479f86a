/*
 * Defines the component types of the world, continent and region installers.
 */
#include "game/core/scene/installers/CInstallerWorld.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CInstallerWorld)
DEFINE_COMPONENT(CInstallerContinent)
DEFINE_COMPONENT(CInstallerRegion)

}  // namespace Brinmoor
