#include "game/core/scene/CConnectionScreen.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CConnectionScreen)

}  // namespace Brinmoor
