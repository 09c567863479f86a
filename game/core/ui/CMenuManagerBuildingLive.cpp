#include "game/core/ui/CMenuManagerBuildingLive.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuManagerBuildingLive)

}  // namespace Brinmoor
