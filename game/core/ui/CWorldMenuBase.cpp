/*
 * Records the panel's resting height from its anchored position, before the base initialises the
 * menu.
 */
#include "game/core/ui/CWorldMenuBase.h"

namespace Brinmoor {

OrvelEngine::CMenuBase& CWorldMenuBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    menuHeight = movableHolder->AnchoredPosition().y;
    return CMenuQuentaBase::Init(owner);
}

}  // namespace Brinmoor
