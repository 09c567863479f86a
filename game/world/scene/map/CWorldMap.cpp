#include "game/world/scene/map/CWorldMap.h"

#include "game/core/ui/CWorldCollisionDetection.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/map/CContinentController.h"
#include "game/world/scene/map/CDynamicPropsMovementController.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CWorldMap)

void CWorldMap::Construct(CContinentManager& continents, CRegionManager& regions, CContractsPositionsManager& positions,
                          CBuildingManagerWorld& buildings, CDynamicPropsMovementController& props,
                          CUiNameTagManagerWorld& nameTags, CWorldContractNameTagManager* contractNameTags,
                          CWorldCollisionDetection* collisionDetection) {
    continentManager = &continents;
    regionManager = &regions;
    contractsPositionsManager = &positions;
    buildingManager = &buildings;
    propsController = &props;
    nameTagManager = &nameTags;
    contractNameTagManager = contractNameTags;
    worldCollisionDetection = collisionDetection;
}

bool CWorldMap::IsRegionActive(ServerData::ERegion region) const {
    return regionManager->IsRegionActive(region);
}

bool CWorldMap::IsRegionInited(ServerData::ERegion region) const {
    return regionManager->IsRegionInited(region);
}

std::optional<glm::vec3> CWorldMap::ContractPositionPoint(ServerData::EContractPosition position) const {
    if (const CContractPosition* const found = contractsPositionsManager->FindPosition(position))
        return found->NameTagTransform().Position();
    return std::nullopt;
}

bool CWorldMap::IsBuildingManagerProcessing() const {
    return buildingManager->IsProcessing;
}

void CWorldMap::Init() {
    contractsPositionsManager->Init();
    if (contractNameTagManager)
        contractNameTagManager->Init();
    propsController->Init();
}

void CWorldMap::Dispose() {
    buildingManager->Dispose();
    contractsPositionsManager->Dispose();
}

void CWorldMap::EnableContinent(ServerData::EContinent continent) {
    continentManager->EnableContinent(continent);
}

void CWorldMap::SpawnNameTags() {
    buildingManager->SpawnNameTags();
    if (contractNameTagManager)
        contractNameTagManager->SpawnNameTags();
    propsController->CalculateThePositions();
}

void CWorldMap::ReleaseNameTags() {
    buildingManager->ReleaseNameTags();
    if (contractNameTagManager)
        contractNameTagManager->OnWorldGameModeDisabled();
    // The contracts' tags go back to their pools here: their manager has only forgotten their ids.
    nameTagManager->ReleaseNameTags();
}

void CWorldMap::DisableContinent() {
    continentManager->DisableContinent();
}

void CWorldMap::AddInputLock(const CInputLock& lock) {
    if (worldCollisionDetection)
        worldCollisionDetection->AddInputLock(lock);
    nameTagManager->AddInputLock(&lock);
}

void CWorldMap::RemoveInputLock(const CInputLock& lock) {
    if (worldCollisionDetection)
        worldCollisionDetection->RemoveInputLock(lock);
    nameTagManager->RemoveInputLock(&lock);
}

}  // namespace Brinmoor
