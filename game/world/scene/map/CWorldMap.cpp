/*
 * Gives the menus above the map a narrow view of the world scene: whether a region is loaded or
 * shown, where a contract position lies, and whether the buildings are busy. Each question goes
 * straight to the manager that knows the answer, so the map keeps no state of its own. Input locks
 * go to both the map's collision detection and its name tags.
 */
#include "game/world/scene/map/CWorldMap.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CWorldCollisionDetection.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/map/CJumpToWorldController.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/places/CContractPosition.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CWorldMap)

namespace {

/// The world's mode controller holds the map's jumps and the map itself for the menus above the map, and locks the
/// map's input through it.
void LendToWorldMode(CObjectList& list, CWorldMap& map) {
    // The map is passed twice because it fills two roles for the controller. Without a world mode
    // controller in the list nothing is lent.
    if (CGameModeControllerWorld* const controller = list.Find<CGameModeControllerWorld>())
        controller->SetWorldScene(list.Find<CJumpToWorldController>(), &map, &map);
}

}  // namespace

SCENE_OBJECT_WITH(World, LendToWorldMode, CWorldMap);

void CWorldMap::Construct(CRegionManager& regions, CContractsPositionsManager& positions,
                          CBuildingManagerWorld& buildings, CUiNameTagManagerWorld& nameTags,
                          CWorldCollisionDetection* collisionDetection) {
    regionManager = &regions;
    contractsPositionsManager = &positions;
    buildingManager = &buildings;
    nameTagManager = &nameTags;
    worldCollisionDetection = collisionDetection;
}

bool CWorldMap::IsRegionActive(ServerData::ERegion region) const {
    return regionManager->IsRegionActive(region);
}

// Loaded is not the same as shown: a registered region whose continent is not enabled gives true
// here and false from IsRegionActive.
bool CWorldMap::IsRegionInited(ServerData::ERegion region) const {
    return regionManager->IsRegionInited(region);
}

std::optional<glm::vec3> CWorldMap::ContractPositionPoint(ServerData::EContractPosition position) const {
    // The point is that of the position's name tag. A position that is not found gives no value,
    // so callers must test the result before using it.
    if (const CContractPosition* const found = contractsPositionsManager->FindPosition(position))
        return found->NameTagTransform().Position();
    return std::nullopt;
}

bool CWorldMap::IsBuildingManagerProcessing() const {
    return buildingManager->IsProcessing;
}

void CWorldMap::AddInputLock(const CInputLock& lock) {
    if (worldCollisionDetection)
        worldCollisionDetection->AddInputLock(lock);
    // Name tags are locked even when there is no collision detection, since they take input
    // separately.
    nameTagManager->AddInputLock(&lock);
}

// Has to undo both halves of AddInputLock. The name tags get the lock by its address, so pass the
// same object that was added, not a copy of it.
void CWorldMap::RemoveInputLock(const CInputLock& lock) {
    if (worldCollisionDetection)
        worldCollisionDetection->RemoveInputLock(lock);
    nameTagManager->RemoveInputLock(&lock);
}

}  // namespace Brinmoor
