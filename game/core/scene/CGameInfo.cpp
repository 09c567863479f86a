#include "game/core/scene/CGameInfo.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CGameInfo)

}  // namespace Brinmoor
