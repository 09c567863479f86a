#include "game/world/scene/arrows/CTutorialSmartArrowWorld.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialSmartArrowWorld)

// Also under its base and the face that the map's tutorial drives, for the phases that need no more of it than every
// tutorial arrow has.
SCENE_OBJECT(World, CTutorialSmartArrowWorld, CTutorialSmartArrow, ITutorialSmartArrow);

bool CTutorialSmartArrowWorld::ShouldBeVisible() const {
    if (std::ranges::any_of(hideInWorldMenus,
                            [this](EWorldMenuId id) { return menuManagerWorld->IsMenuActive(int(id)); }))
        return false;
    if (buildingManagerWorld && buildingManagerWorld->IsProcessing)
        return false;
    return CTutorialSmartArrow::ShouldBeVisible();
}

}  // namespace Brinmoor
