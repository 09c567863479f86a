/*
 * Runs each mode switch in two halves. LoadGameMode raises the loading screen, whose callback
 * StartLoading stores the request and starts the scene load; OnLoadingDone then takes the stored
 * request to OnGameModeLoaded, which disables the old mode's controller, swaps the active and last
 * mode and enables the new one. Controllers are held by mode in gameModeControllers and are told
 * to release when their scene unloads or the connection screen loads. Construct has to come before
 * Initialize, which subscribes to the scene loader.
 */
#include "game/core/ui/CGameModeManager.h"

#include "engine/core/CAsyncAsset.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeControllerBase.h"
#include "game/core/ui/IGameScenes.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/services/model/CAnalytics.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CGameModeManager)

SCENE_OBJECT(Base, CGameModeManager, IGameModeState);

void CGameModeManager::Construct(CPlayerDataProgressManager& progress, OrvelEngine::CAssetsPool& assets,
                                 CPlayerDataVehiclesManager& vehicles, CPlayerDataCityManager& city,
                                 CPlayerDataLiveEventsManager& liveEvents, ISceneLoader& scenes,
                                 ILoadingScreen& screen) {
    playerDataProgressManager = &progress;
    assetsPool = &assets;
    playerDataVehicles = &vehicles;
    cityManager = &city;
    playerDataLiveEvents = &liveEvents;
    sceneLoader = &scenes;
    loadingScreen = &screen;
}

void CGameModeManager::Initialize() {
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::GameLoaded);
    sceneLoader->OnLoadingDone().AddListener(this, &CGameModeManager::OnLoadingDone);
    sceneLoader->OnSceneUnloadStart().AddListener(this, &CGameModeManager::OnSceneUnload);
    sceneLoader->OnLoadConnectionScreen().AddListener(this, &CGameModeManager::OnLoadConnectionScreen);
}

void CGameModeManager::Dispose() {
    if (!sceneLoader)
        return;  // disposed already
    OnGameModeChange.RemoveAllListeners();
    lastGameMode = std::exchange(activeGameMode, EGameMode::None);
    activeGameModeData = nullptr;
    lastGameModeData = nullptr;
    loadingRequestData.reset();
    gameModeControllers.Clear();
    sceneLoader->OnLoadingDone().RemoveListener(this, &CGameModeManager::OnLoadingDone);
    sceneLoader->OnSceneUnloadStart().RemoveListener(this, &CGameModeManager::OnSceneUnload);
    sceneLoader->OnLoadConnectionScreen().RemoveListener(this, &CGameModeManager::OnLoadConnectionScreen);
    sceneLoader = nullptr;
}

void CGameModeManager::LoadGameMode(EGameMode gameMode, std::shared_ptr<CGameModeDataBase> data) {
    // The lambda holds its own copy of the shared pointer, so the data lives until the loading
    // screen runs the callback, even if the caller lets go of it.
    loadingScreen->ShowLoadingScreen({this, [this, gameMode, data] { StartLoading(gameMode, data); }});
}

void CGameModeManager::StartLoading(EGameMode gameMode, std::shared_ptr<CGameModeDataBase> data) {
    // Vehicles, buildings and level are read here, not in LoadGameMode, so the load uses their
    // state at the moment the screen calls back.
    const std::vector<EVehicleId> vehicles = playerDataVehicles->GetAllVehicleIds();
    const std::vector<ECityBuildingId> buildings = cityManager->GetAllBuildingIds();
    const std::vector<ELiveEvent> liveEvents =
        sceneLoader->GetLiveEventsNeededForPlayer(vehicles, buildings, playerDataLiveEvents->ActiveLiveEvent());
    const int level = playerDataProgressManager->Level();

    // Known before the load starts: the scenes being loaded read it while they initialise.
    loadingRequestData = CLoadingRequestData{.GameMode = gameMode, .GameModeData = data};
    ISceneLoader::LoadingProgress progress;
    switch (gameMode) {
    case EGameMode::City: progress = sceneLoader->LoadCity(level, liveEvents, {}, {}); break;
    case EGameMode::World: {
        // Null data or data of another class makes the cast null, which falls back to
        // Continent1_America just as a continent of None does.
        const auto* const world = dynamic_cast<const CGameModeDataWorld*>(data.get());
        const EContinent continent =
            world && world->Continent() != EContinent::None ? world->Continent() : EContinent::Continent1_America;
        progress = sceneLoader->LoadContinent(continent, level, liveEvents, {}, {});
        break;
    }
    case EGameMode::VehicleLive: {
        if (!data)
            throw std::invalid_argument("The vehicle view needs the vehicle to show");
        // A cast to a reference throws std::bad_cast for data of another class, so only vehicle
        // data gets past this line.
        const auto& live = dynamic_cast<const CGameModeDataVehicleLive&>(*data);
        const CConfigStaticVehicleItem* const vehicle = CConfigStatic::Vehicles().GetVehicle(live.VehicleId());
        if (!vehicle)
            throw std::out_of_range(fmt::format("There is no vehicle {}", live.VehicleId()));
        progress = sceneLoader->LoadVehicleLive(vehicle->Type);
        break;
    }
    case EGameMode::CrateOpening: progress = sceneLoader->LoadCrateOpening(level, liveEvents, {}, {}); break;
    case EGameMode::BuildingLive: progress = sceneLoader->LoadBuildingLive(); break;
    default: throw std::out_of_range(fmt::format("gameMode: {} is not a mode", gameMode));
    }
    loadingScreen->SetData(std::move(progress));
    assetsPool->TryClearOldAssets();
}

// Goes back to lastGameMode, or to the city when no mode came before. After a world entered with a
// continent, region and contract, for example, the rebuilt data carries the continent alone: its
// contract id is empty and ShouldOpenMaterialMenu is true again. Data passed by the caller wins
// over the rebuilt data.
void CGameModeManager::LoadPreviousGameMode(std::shared_ptr<CGameModeDataBase> data) {
    if (lastGameMode == EGameMode::None)
        lastGameMode = EGameMode::City;
    // Only the continent of the old data comes back: its camera, go-to, region, contract and material are spent.
    if (const auto* const world = dynamic_cast<const CGameModeDataWorld*>(lastGameModeData.get())) {
        auto fresh = std::make_shared<CGameModeDataWorld>();
        fresh->SetContinent(world->Continent());
        lastGameModeData = std::move(fresh);
    } else {
        lastGameModeData = nullptr;
    }
    LoadGameMode(lastGameMode, data ? std::move(data) : lastGameModeData);
}

// The world shows a target once SetContract or SetMaterial has cleared the material menu flag;
// SetContinent and SetRegion alone leave the answer false. Without data both casts give null and
// the answer is false too.
bool CGameModeManager::ActiveModeShowsATarget() const {
    if (const auto* const world = dynamic_cast<const CGameModeDataWorld*>(activeGameModeData.get()))
        return !world->ShouldOpenMaterialMenu();
    if (const auto* const city = dynamic_cast<const CGameModeDataCity*>(activeGameModeData.get()))
        return city->FactoryMaterial() != EMaterialId::None;
    return false;
}

void CGameModeManager::InvokeSignal(const IGameModeSignal& signal) {
    if (CGameModeControllerBase* const controller = FindController(activeGameMode))
        controller->OnSignalReceived(signal);
}

void CGameModeManager::ConnectController(CGameModeControllerBase& controller) {
    gameModeControllers.Add(controller.GameMode(), controller);
}

// Runs both disable hooks while the controller is still registered, so that lookups by its mode
// find it meanwhile, and removes it last. The hooks run even when its mode is not the active one.
// A call for a mode with no entry does nothing.
void CGameModeManager::ReleaseController(CGameModeControllerBase& controller) {
    const EGameMode mode = controller.GameMode();
    if (!gameModeControllers.Contains(mode))
        return;
    controller.OnGameModeDisabled();
    controller.OnGameModeDisabledLate();
    gameModeControllers.Remove(mode);
}

CGameModeControllerBase* CGameModeManager::FindController(EGameMode mode) const {
    const Ref<CGameModeControllerBase>* const found = gameModeControllers.Find(mode);
    return found ? found->Get() : nullptr;
}

void CGameModeManager::OnSceneUnload(ESceneId sceneId) {
    const EGameMode sceneModes = sceneLoader->GetSceneGameMode(sceneId);
    if (sceneModes == EGameMode::None)
        return;
    // Collected first, because a release that reaches ReleaseController removes an entry from the
    // map, which must not happen while the loop walks it.
    std::vector<CGameModeControllerBase*> released;
    // Mode values combine as bits, so one scene can belong to several modes, and a single shared
    // bit is enough for a release.
    for (const auto& [mode, controller] : gameModeControllers)
        if (controller && (mode & sceneModes) != EGameMode::None)
            released.push_back(controller.Get());
    for (CGameModeControllerBase* controller : released)
        controller->Release();
}

void CGameModeManager::OnLoadConnectionScreen() {
    std::vector<CGameModeControllerBase*> released;
    for (const auto& [mode, controller] : gameModeControllers)
        if (controller)
            released.push_back(controller.Get());
    for (CGameModeControllerBase* controller : released)
        controller->Release();
    gameModeControllers.Clear();
}

void CGameModeManager::OnLoadingDone(EGameMode gameMode, EContinent continent) {
    if (!loadingRequestData) {
        // The first load, which the start-up began without asking here.
        std::shared_ptr<CGameModeDataBase> data;
        // Only the world gets data here, to keep the continent that the loader reports; other
        // modes start with null.
        if (gameMode == EGameMode::World) {
            auto world = std::make_shared<CGameModeDataWorld>();
            world->SetContinent(continent);
            data = std::move(world);
        }
        loadingRequestData = CLoadingRequestData{.GameMode = gameMode, .GameModeData = std::move(data)};
    }
    OnGameModeLoaded(loadingRequestData->GameMode, loadingRequestData->GameModeData);
}

// The order matters: with City active and World loaded, the disable hooks still see City as
// active; then last becomes City and active becomes World, and only after that do the enable
// hooks, OnGameModeChanged and the event run. Loading the active mode again disables and enables
// its controller and leaves last equal to active.
void CGameModeManager::OnGameModeLoaded(EGameMode mode, std::shared_ptr<CGameModeDataBase> data) {
    if (CGameModeControllerBase* const old = FindController(activeGameMode))
        old->OnGameModeDisabled();
    // Looked up again, since the first hook may have unregistered the controller.
    if (CGameModeControllerBase* const old = FindController(activeGameMode))
        old->OnGameModeDisabledLate();

    lastGameMode = std::exchange(activeGameMode, mode);
    lastGameModeData = std::exchange(activeGameModeData, data);

    if (CGameModeControllerBase* const entered = FindController(mode))
        entered->OnGameModeEnabled(data);
    if (CGameModeControllerBase* const entered = FindController(mode))
        entered->OnGameModeEnabledLate(data);

    std::vector<CGameModeControllerBase*> controllers;
    for (const auto& [registered, controller] : gameModeControllers)
        if (controller)
            controllers.push_back(controller.Get());
    for (CGameModeControllerBase* controller : controllers)
        controller->OnGameModeChanged(mode);
    OnGameModeChange.Invoke(mode);

    // True when a hook or listener above has replaced the stored request by one for another mode.
    // Modes alone are compared, so a new request for the same mode starts no load here.
    if (loadingRequestData && loadingRequestData->GameMode != activeGameMode)
        LoadGameMode(loadingRequestData->GameMode, loadingRequestData->GameModeData);
}

}  // namespace Brinmoor
