#include "game/core/scene/CWaitingScreen.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CWaitingScreen)

}  // namespace Brinmoor
