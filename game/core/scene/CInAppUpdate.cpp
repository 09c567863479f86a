#include "game/core/scene/CInAppUpdate.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CInAppUpdate)

}  // namespace Brinmoor
