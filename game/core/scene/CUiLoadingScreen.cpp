#include "game/core/scene/CUiLoadingScreen.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiLoadingScreen)

}  // namespace Brinmoor
