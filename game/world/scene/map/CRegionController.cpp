/*
 * Connects a region's scene to the world's managers and switches the region's content on and off.
 * On start, a region controller passes what its scene holds to those managers and registers last,
 * which fires the loaded event. The region manager keeps one entry per region: showing a continent
 * walks the regions' table and switches on the entries it finds, while hiding goes over the
 * entries themselves. Registering alone does not show a region.
 */
#include "game/world/scene/map/CRegionController.h"

#include "engine/core/rendering/CStaticBatcher.h"
#include "game/core/base/CObjectList.h"
#include "game/traffic/scene/CTrafficDepot.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/map/CDynamicPropsMovementController.h"
#include "game/world/scene/map/CStoryContractsManager.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EContinent;
using ServerData::ERegion;

DEFINE_COMPONENT(CRegionController)
DEFINE_COMPONENT(CRegionManager)

SCENE_OBJECT(Region, CRegionController);
SCENE_OBJECT(World, CRegionManager);

void CRegionController::Construct(CRegionManager& regions, CContractsPositionsManager& positions,
                                  CBuildingManagerWorld* buildings, CDynamicPropsMovementController* props,
                                  CStoryContractsManager* storyContracts, CTrafficManager* traffic,
                                  CWasteSpawnerControllerSceneWorld* wasteSpawner) {
    regionManager = &regions;
    wasteSpawnerController = wasteSpawner;
    contractsPositionsManager = &positions;
    buildingManager = buildings;
    propsController = props;
    storyContractsManager = storyContracts;
    trafficManager = traffic;
}

void CRegionController::Initialize() {
    if (staticBatcher)
        staticBatcher->Init();
    // Runs again for each region that starts, and before this region's buildings are added below.
    if (buildingManager)
        buildingManager->Init();
    if (wasteDumpPositionsManager) {
        wasteDumpPositionsManager->Init();
        // The dump positions are set up even without a spawner; only handing them over needs one.
        if (wasteSpawnerController)
            wasteSpawnerController->AddPositions(wasteDumpPositionsManager->Positions());
    }
    // Unlike the steps around it, this one has no null check: a region must have its contract
    // positions even when it is shown without the world.
    contractsPositionsManager->AddContractsPositions(region,
                                                     regionContractsPositionsManager->RegionContractsPositions());
    if (buildingManager && regionBuildingsManager)
        buildingManager->AddWorldBuildingControllers(region, regionBuildingsManager->BuildingControllers());
    if (propsController && regionDynamicPropsMovementManager)
        propsController->AddRegionAnimations(regionDynamicPropsMovementManager->Animations());
    if (storyContractsManager && regionStoryContractsManager)
        storyContractsManager->AddStoryContracts(regionStoryContractsManager->GetStoryContracts());
    if (trafficManager)
        for (const Ref<CTrafficDepotInject>& depot : depots)
            if (depot)
                depot->Init(*trafficManager);
    // Comes last because registering fires OnWorldRegionLoaded at once, and a listener may then
    // count on this region's places and buildings having been handed over.
    regionManager->RegisterController(*this);
}

void CRegionController::SetState(bool state) {
    isActive = state;
    regionData->SetActive(state);
}

void CRegionManager::RegisterController(CRegionController& controller) {
    // The lookup adds an empty entry for a region seen for the first time, and an entry whose
    // controller is gone tests as empty too. Both are filled below, while a second controller for
    // a region that still has a live one is ignored and fires no event.
    Ref<CRegionController>& entry = regions[controller.Region()];
    if (entry)
        return;
    entry = controller;
    OnWorldRegionLoaded.Invoke(controller.Region());
}

CRegionController* CRegionManager::Find(ERegion region) const {
    const auto found = regions.find(region);
    // An entry whose controller is gone stays in the map and gives null here, the same answer as
    // for a region that never registered.
    return found == regions.end() ? nullptr : found->second.Get();
}

bool CRegionManager::IsRegionActive(ERegion region) const {
    const CRegionController* const controller = Find(region);
    return controller && controller->IsActive();
}

// Only switches regions on. Those of another continent keep their state, so a change of continent
// also needs DisableContinent. Rows whose region is not loaded are passed over.
void CRegionManager::EnableContinent(EContinent continent) {
    // The continent's regions in the order of the regions' table, which is that of its presentation rows.
    for (const ServerData::CConfigStaticRegionItem& row : ServerData::CConfigStatic::Regions().GetAllRegions())
        if (ServerData::CConfigStaticContinent::GetContinent(row.Region) == continent)
            if (CRegionController* const controller = Find(row.Region))
                controller->SetState(true);
}

void CRegionManager::DisableContinent() {
    for (const auto& [region, controller] : regions)
        if (controller)
            controller->SetState(false);
}

}  // namespace Brinmoor
