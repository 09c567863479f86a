/// The world map's tutorial arrow, which the world's tutorial controller receives and its phases drive. Besides what
/// hides every tutorial arrow, the dispatch menus and a world building's showcase hide it.
#pragma once

#include "game/core/ui/CMenuIds.h"
#include "game/ui/tutorial/CTutorialSmartArrow.h"

#include <vector>

namespace Brinmoor {

class CBuildingManagerWorld;
class CMenuManagerWorld;

class CTutorialSmartArrowWorld final : public CTutorialSmartArrow {
public:
    void Construct(CMenuManagerWorld& menus, CBuildingManagerWorld* buildings) { ConstructWorld(menus, buildings); }
    void ConstructWorld(CMenuManagerWorld& menus, CBuildingManagerWorld* buildings) {
        menuManagerWorld = &menus;
        buildingManagerWorld = buildings;
    }
    bool ShouldBeVisible() const override;

private:
    std::vector<EWorldMenuId> hideInWorldMenus{EWorldMenuId::DispatchForContract, EWorldMenuId::DispatchForMaterial};
    COMPONENT(CTutorialSmartArrowWorld, CTutorialSmartArrow, hideInWorldMenus)

    CMenuManagerWorld* menuManagerWorld = nullptr;
    CBuildingManagerWorld* buildingManagerWorld = nullptr;
};

}  // namespace Brinmoor
