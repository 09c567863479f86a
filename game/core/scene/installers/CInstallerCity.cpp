/*
 * Defines the component type of the city scene's installer, nothing more.
 */
#include "game/core/scene/installers/CInstallerCity.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CInstallerCity)

}  // namespace Brinmoor
