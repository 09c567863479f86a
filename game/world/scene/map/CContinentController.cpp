/*
 * Shows and hides the continents of the world map and reveals a newly opened region. Controllers
 * register with the manager by continent; the world mode's Enabled step then picks one, which
 * shows its graphics, hands its camera area to the movement and opens a pending region, before the
 * manager enables the regions. The Disabled step saves the camera's movement and releases the
 * graphics. ActiveContinent links the two steps, as it tells the second which controller to hide.
 */
#include "game/world/scene/map/CContinentController.h"

#include "engine/core/rendering/CStaticBatcher.h"
#include "engine/render/CLightProbeManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CModeSteps.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/map/CRegionGraphics.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EContinent;
using ServerData::ERegion;

DEFINE_COMPONENT(CContinentData)
DEFINE_COMPONENT(CContinentController)
DEFINE_COMPONENT(CContinentManager)

SCENE_OBJECT(Continent, CContinentController);
SCENE_OBJECT(World, CContinentManager);

namespace {

/// The continent that the world mode's data names, or the first.
void ShowContinent(CContinentManager& continents, const SModeStepContext& step) {
    continents.EnableContinent(CGameModeDataWorld::ContinentToShow(step.data.get()));
}

}  // namespace

// Goes through ShowContinent because EnableContinent needs a continent, which has to be drawn from
// the step's data.
MODE_STEP_AS(World, Enabled, CContinentManager, EnableContinent, ShowContinent);
MODE_STEP(World, Disabled, CContinentManager, DisableContinent);

void CContinentController::Construct(CContinentManager& continents, CGameModeControllerWorld& worldMode,
                                     CMovementContinentData& continentArea,
                                     OrvelEngine::CLightProbeManager* lightProbes, CMenuManagerWorld& menus,
                                     CContractsPositionsManager& positions, CGameModeManager& modes, CServerHits& hits,
                                     CPlayerDataProgressManager& progress, CModifiedDataHandler& modifiedData,
                                     CPlayerDataStoryProgressionManager* storyProgression,
                                     CWasteSpawnerControllerSceneWorld* wasteSpawner) {
    // The waste spawner and the light probes may be null, which Init tests.
    wasteSpawnerController = wasteSpawner;
    continentManager = &continents;
    movement = &worldMode.CameraMovement();
    movementContinentData = &continentArea;
    lightProbeManager = lightProbes;
    menuManagerWorld = &menus;
    contractsPositionsManager = &positions;
    gameModeManager = &modes;
    progressManager = &progress;
    regionReveal.Construct(hits, progress, modifiedData, storyProgression);
}

void CContinentController::Initialize() {
    // Registration comes first, and the first controller of a continent keeps its place there;
    // Init runs on this object either way.
    continentManager->RegisterContinent(*this);
    Init();
}

void CContinentController::Init() {
    continentGraphicsManager->Init();
    if (staticBatcher)
        staticBatcher->Init();
    // The probes are filed under the continent's number, so this needs both the manager and the
    // continent's data; with either missing the step is left out.
    if (lightProbeManager && continentData)
        lightProbeManager->RegisterProbes(int(continent), continentData->LightProbes());
    if (wasteSpawnerController)
        wasteSpawnerController->Init();
}

// The argument is not needed, since the manager has already used it to choose this controller.
void CContinentController::EnableContinent([[maybe_unused]] EContinent shown) {
    continentGraphicsManager->Enable();
    // A world mode entered for a region starts the camera over that region's city, or where its story starts when
    // the city is no place of the map but a world building.
    if (const auto* data = dynamic_cast<const CGameModeDataWorld*>(gameModeManager->GameModeData().get());
        data && data->Region() != ERegion::None) {
        const auto& row = ServerData::CConfigStatic::Regions().GetRegion(data->Region());
        const CContractPosition* place = contractsPositionsManager->FindPosition(row.OriginContract);
        if (!place)
            place = contractsPositionsManager->FindPosition(row.OpeningContract);
        // When neither contract has a place, the area keeps the position it had.
        if (place)
            movementContinentData->SetPosition(place->NameTagTransform().Position());
    }
    // The start position must be set before the area is handed over, and the region opened after
    // it, because OpenRegion may move the camera and would otherwise do so under the previous
    // continent's data.
    movement->SetContinentData(*movementContinentData);
    ProcessNewRegion();
}

void CContinentController::DisableContinent() {
    // Stores the movement in the same object that EnableContinent hands back, so the continent can
    // resume from it when shown again.
    movementContinentData->CacheMovement(*movement);
    continentGraphicsManager->Release();
}

void CContinentController::ProcessNewRegion() {
    const ERegion region = regionReveal.NewRegion();
    // None means that no region waits to be revealed.
    if (region != ERegion::None)
        OpenRegion(region);
}

void CContinentController::OpenRegion(ERegion region) {
    menuManagerWorld->OpenNewRegionMenu(region);
    // A region may have no cloud; the menu and the steps below do not depend on it.
    if (CRegionGraphicsCloud* const cloud = continentGraphicsManager->GetCloud(region))
        cloud->Dissolve();
    // The region's scene is not loaded when it lies on another continent: the camera then stays.
    if (contractsPositionsManager->FindPosition(ServerData::CConfigStatic::Regions().GetRegion(region).OpeningContract))
        movement->MoveToWorldPosition(contractsPositionsManager->GetFirstContractPosition(region)->Position());
    // Runs even when there was no cloud to dissolve or the camera stayed, so the reveal is not
    // left pending for a region on another continent.
    regionReveal.OpenRegion(region);
}

void CContinentManager::Construct(CRegionManager& regions, CGameModeManager& modes) {
    regionManager = &regions;
    gameModeManager = &modes;
}

void CContinentManager::Initialize() {
    // Only a load request that carries world data sets the continent; otherwise ActiveContinent
    // keeps its value. This comes before the regions' Init, which thus starts with the requested
    // continent already known.
    if (const CGameModeManager::CLoadingRequestData* request = gameModeManager->LoadingRequestData())
        if (const auto* data = dynamic_cast<const CGameModeDataWorld*>(request->GameModeData.get()))
            ActiveContinent = data->Continent();
    regionManager->Init();
}

void CContinentManager::RegisterContinent(CContinentController& controller) {
    Ref<CContinentController>& entry = controllers[controller.Continent()];
    // A living controller is kept, while an entry whose object is gone is filled anew.
    if (!entry)
        entry = controller;
}

CContinentController* CContinentManager::Find(EContinent continent) const {
    const auto found = controllers.find(continent);
    return found == controllers.end() ? nullptr : found->second.Get();
}

void CContinentManager::EnableContinent(EContinent continent) {
    CContinentController* const controller = Find(continent);
    // Returning here leaves ActiveContinent and the regions as they were, so no continent is
    // marked active without a controller to show it.
    if (!controller) {
        Log::Error("ContinentManager - Fatal Error");
        return;
    }
    ActiveContinent = continent;
    // The controller goes first, so its graphics and camera area are in place when the regions are
    // enabled.
    controller->EnableContinent(continent);
    regionManager->EnableContinent(continent);
}

void CContinentManager::DisableContinent() {
    if (CContinentController* const controller = Find(ActiveContinent))
        controller->DisableContinent();
    // The regions are disabled even when no controller was found.
    regionManager->DisableContinent();
    // Cleared last, because the lookup above depends on it.
    ActiveContinent = EContinent::None;
}

}  // namespace Brinmoor
