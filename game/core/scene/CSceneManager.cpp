#include "game/core/scene/CSceneManager.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CSceneManager)

}  // namespace Brinmoor
