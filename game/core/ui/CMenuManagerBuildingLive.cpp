/*
 * Defines the component and registers it for the BuildingLive scene; its behaviour is in the
 * header.
 */
#include "game/core/ui/CMenuManagerBuildingLive.h"

#include "game/core/base/CObjectList.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuManagerBuildingLive)

SCENE_OBJECT(BuildingLive, CMenuManagerBuildingLive);

}  // namespace Brinmoor
