/*
 * Adds a level check to the base's taps and holds, reading the player's level at each one.
 */
#include "game/core/ui/CCityCollisionDetection.h"

#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityCollisionDetection)

SCENE_OBJECT(City, CCityCollisionDetection);

void CCityCollisionDetection::Construct(CMenuManagerCity* menus, CPlayerDataProgressManager* progress) {
    menuManager = menus;
    progressManager = progress;
}

bool CCityCollisionDetection::CanProcessInput([[maybe_unused]] EInputState state, ICollisionHandler& handler) {
    // A city structure is refused at level 11 and accepted at 12; without a progress manager every
    // handler passes.
    return !progressManager || TakesTapsAtLevel(handler, progressManager->Level());
}

}  // namespace Brinmoor
