/*
 * Registers the component as a World scene object and stores the world's menu manager, which may
 * be null, for tap detection.
 */
#include "game/core/ui/CWorldCollisionDetection.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CWorldCollisionDetection)

SCENE_OBJECT(World, CWorldCollisionDetection);

void CWorldCollisionDetection::Construct(CMenuManagerWorld* menus) {
    menuManager = menus;
}

}  // namespace Brinmoor
