/*
 * Runs the traffic of the world being shown and connects the per-type managers, the scenes and the
 * camera. Initialize collects the managers below its node and then listens for game mode changes.
 * Each change records and releases the world being left, then fills the one being entered with
 * trips and ambient trucks, which OnUpdate moves. World scenes register their networks and signals
 * as they load. ActiveWorld, IsActive and TrafficDensity are the state that these paths share, and
 * nothing is updated or dispatched for a mode other than City or World.
 */
#include "game/traffic/scene/CTrafficManager.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IWorldMap.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/traffic/scene/CTrafficCache.h"
#include "game/traffic/scene/CTrafficContent.h"
#include "game/traffic/scene/CTrafficDepot.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/CTrafficWorld.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "game/traffic/scene/collision/CTrafficCollisionManager.h"
#include "game/traffic/scene/components/CTrafficComponentManager.h"
#include "game/traffic/scene/effects/CTrafficCargo.h"
#include "game/traffic/scene/effects/CTrafficParticles.h"
#include "game/traffic/scene/signals/CTrafficCrossings.h"
#include "game/traffic/scene/stations/CTrafficStationManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CTrafficManager)

namespace {

/// The models and presentation rows that the traffic reads, and the video settings that its detail follows.
void BindTrafficServices(CObjectList& list, [[maybe_unused]] CTrafficManager& traffic) {
    Container& services = list.Services();
    CBaseGame& game = services.Resolve<CBaseGame>();
    // Construct takes the content by reference, so it has to be bound before the traffic manager
    // is made.
    services.Bind<ITrafficContent>(services.Create<CTrafficContent>(game.Resources(), game.BundleManager()));
    services.Bind<CSettingsDataVideo>(game.Settings().Video);
}

}  // namespace

SCENE_OBJECT_WITH(Base, BindTrafficServices, CTrafficManager, ITrafficCameras);

// Only stores what it is given; listening starts in Initialize. The references are required. Of
// the pointers, the video settings, mode data, live events, camera menus and camera controller are
// tested for null wherever they are used here.
void CTrafficManager::Construct(CPlayerDataDispatchersManager& dispatchersManager,
                                CPlayerDataContractsManager& contractsManager, CPlayerDataProgressManager& progress,
                                IGameModeState& modes, CPlayerDataVehiclesManager& vehicles,
                                ITrafficContent& trafficContent, ServerData::ITimeProvider& time,
                                CSettingsDataVideo* videoSettings, CGameModeManager* modeData,
                                CPlayerDataLiveEventsManager* liveEvents, CPlayerDataStoreManager* store,
                                ICameraMenus* menus, OrvelEngine::CAssetsPool* assetsPool, CAudioController* audio,
                                CCameraController* camera) {
    dispatcherManager = &dispatchersManager;
    contractManager = &contractsManager;
    progressManager = &progress;
    gameModeManager = &modes;
    vehicleManager = &vehicles;
    content = &trafficContent;
    serverTime = &time;
    video = videoSettings;
    gameModeData = modeData;
    liveEventsManager = liveEvents;
    storeManager = store;
    cameraMenus = menus;
    assets = assetsPool;
    audioController = audio;
    cameraController = camera;
}

namespace {

/// The per-type managers of one kind below `owner`, in tree order, each under its type, the first of a type winning.
template <class T>
void Collect(Node& owner, std::map<ETrafficVehicleType, T*>& registry, std::vector<T*>& list,
             const std::function<void(T&)>& init) {
    for (T* manager : owner.GetAllInChildren<T>(Search::IncludeInactive)) {
        // A failed emplace leaves the first manager in the map. The second is neither listed nor
        // initialised, so it gets no updates, releases or worlds later. The map serves lookups by
        // type, the list serves walks in tree order.
        if (!registry.emplace(manager->TrafficType(), manager).second) {
            Log::Warning("Traffic: a second manager of {} is left out", manager->TrafficType());
            continue;
        }
        list.push_back(manager);
        init(*manager);
    }
}

}  // namespace

void CTrafficManager::Initialize() {
    IsActive = false;
    // The data and the cache are set up before the managers, whose Init receives this object and
    // can reach both through it.
    trafficData = &Owner().Require<CTrafficManagerData>();
    trafficData->Init(*this);
    trafficCache = &Owner().Require<CTrafficCache>();
    trafficCache->Init(*this);
    // No world is shown yet, so the density is asked for None; entering a world asks again for
    // that world.
    TrafficDensity = trafficData->GetTrafficDensity(Quality(), ETrafficWorld::None);
    Collect<CTrafficVehicleManager>(Owner(), vehicleManagers, vehicleManagerList,
                                    [this](CTrafficVehicleManager& manager) { manager.Init(*this); });
    Collect<CTrafficStationManager>(Owner(), stationManagers, stationManagerList,
                                    [this](CTrafficStationManager& manager) { manager.Init(*this); });
    Collect<CTrafficComponentManager>(Owner(), componentManagers, componentManagerList,
                                      [this](CTrafficComponentManager& manager) { manager.Init(*this); });
    Collect<CTrafficMaterialManager>(Owner(), materialManagers, materialManagerList,
                                     [this](CTrafficMaterialManager& manager) { manager.Init(*this); });
    Collect<CTrafficParticleManager>(Owner(), particleManagers, particleManagerList,
                                     [this](CTrafficParticleManager& manager) { manager.Init(*this); });
    Collect<CTrafficDepotManager>(Owner(), depotManagers, depotManagerList,
                                  [this](CTrafficDepotManager& manager) { manager.Init(*this); });
    // Listening starts last, so that no dispatch or mode change arrives before the managers are
    // collected.
    dispatcherManager->OnVehicleDispatched.AddListener(this, &CTrafficManager::OnVehicleDispatched);
    dispatcherManager->OnChange.AddListener(this, &CTrafficManager::OnDispatcherChanged);
    gameModeManager->GameModeChanged().AddListener(this, &CTrafficManager::OnGameModeChange);
    if (video)
        video->OnQualityChange.AddListener(this, &CTrafficManager::OnQualitySettingsChange);
}

// Takes this object off the events of others, which may outlive it, and drops every listener from
// its own events.
void CTrafficManager::Dispose() {
    dispatcherManager->OnVehicleDispatched.RemoveListenersOf(*this);
    dispatcherManager->OnChange.RemoveListenersOf(*this);
    gameModeManager->GameModeChanged().RemoveListenersOf(*this);
    if (video)
        video->OnQualityChange.RemoveListenersOf(*this);
    OnVehicleFollowed.RemoveAllListeners();
    OnVehicleReleased.RemoveAllListeners();
    OnVehiclePremiumDispatched.RemoveAllListeners();
}

void CTrafficManager::OnUpdate() {
    if (!IsActive)
        return;
    // All vehicles move before any particles are updated, so the particles see this frame's
    // positions.
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        manager->UpdateVehicles();
    for (CTrafficParticleManager* manager : particleManagerList)
        manager->UpdateParticles();
}

void CTrafficManager::OnEndOfFrame() {
    // Runs without the IsActive test, so the signals keep their course even while no traffic world
    // is shown.
    signals.UpdateFrame();
}

bool CTrafficManager::IsLoadingScreenShown() const {
    const ILoadingScreenState* const loading = cameraController ? cameraController->LoadingScreen() : nullptr;
    return loading && loading->IsLoadingScreenShown();
}

Camera* CTrafficManager::GameCamera() const {
    return cameraController ? cameraController->ActiveCamera() : nullptr;
}

void CTrafficManager::PlayHornSound(int trafficId) {
    if (CTrafficVehicleBase* vehicle = GetVehicle(trafficId))
        vehicle->Audio().PlayHornSound();
}

EQualitySettings CTrafficManager::Quality() const {
    // Without video settings the traffic takes the medium quality.
    return video ? video->quality : EQualitySettings::Medium;
}

void CTrafficManager::OnGameModeChange(EGameMode mode) {
    // The event brings the new mode, so the one being left is asked for separately. Leaving any
    // mode other than City or World has no traffic to record or release.
    const EGameMode left = gameModeManager->LastGameMode();
    if (left == EGameMode::City || left == EGameMode::World) {
        // ActiveWorld still names the world being left here, since the Enable methods below change
        // it. The recording comes before Release because it reads the legs and distances of the
        // live vehicles.
        trafficCache->CacheWorld(ActiveWorld);
        Release();
    }
    // The scale is shared by all STrafficFloat values, so it is set before the new mode's vehicles
    // are dispatched.
    STrafficFloat::TrafficScale = trafficData->GetTrafficScale(mode);
    if (mode == EGameMode::City)
        EnableCityTraffic();
    else if (mode == EGameMode::World)
        EnableWorldTraffic();
}

// Clears out the vehicles and stations of the shown world but leaves the managers, their listeners
// and ActiveWorld as they are.
void CTrafficManager::Release() {
    IsActive = false;
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        manager->Release();
    for (CTrafficStationManager* manager : stationManagerList)
        manager->Release();
}

void CTrafficManager::EnableWorldTraffic() {
    // The first continent stands for every case that the switch does not name, including a missing
    // or different kind of mode data.
    ActiveWorld = ETrafficWorld::Continent1;
    const auto* data =
        gameModeData ? dynamic_cast<const CGameModeDataWorld*>(gameModeData->GameModeData().get()) : nullptr;
    if (data) {
        switch (data->Continent()) {
        case ServerData::EContinent::Continent2_Europe: ActiveWorld = ETrafficWorld::Continent2; break;
        case ServerData::EContinent::Continent3_Asia: ActiveWorld = ETrafficWorld::Continent3; break;
        default: break;
        }
    }
    // Set before the dispatches, because UpdateForce does nothing and IsStationShown answers false
    // while it is unset.
    IsActive = true;
    TrafficDensity = trafficData->GetTrafficDensity(Quality(), ActiveWorld);
    // False only on the first visit since the traffic manager started; the busy vehicles then
    // start their trips at distance 0. On later visits the cache has already sent them out, and
    // sending them again here would double that.
    if (!trafficCache->LoadWorld(ActiveWorld))
        for (const CPlayerDataDispatcherDecorator* dispatcher : dispatcherManager->GetBusyDispatchers())
            DispatchVehicle(dispatcher->AssignedVehicle(),
                            CTrafficDispatchData{0, ETrafficDistanceType::Interpolation});
    // Comes after LoadWorld, which uses up the records of busy vehicles and leaves those of the
    // other premium vehicles in the cache.
    ProcessPremiumVehicles();
    // The ambient trucks come on top of the trips: a density of 20 asks for 20 of them however
    // many trip vehicles are out.
    for (int i = 0; i < TrafficDensity; ++i)
        DispatchEnviro(ETrafficVehicleType::Truck, true);
    // Comes after all the dispatches, so that the managers prepare their data with the world's
    // starting vehicles in place.
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        manager->InitData();
}

void CTrafficManager::EnableCityTraffic() {
    ActiveWorld = ETrafficWorld::City;
    IsActive = true;
    TrafficDensity = trafficData->GetTrafficDensity(Quality(), ETrafficWorld::City);
    // The first visit sends out every busy vehicle whatever the player's level; the level limit in
    // the cache applies only when the city is entered again.
    if (!trafficCache->LoadWorld(ETrafficWorld::City))
        for (const CPlayerDataDispatcherDecorator* dispatcher : dispatcherManager->GetBusyDispatchers())
            DispatchVehicleGarage(dispatcher->AssignedVehicle(), true);
    // The city has ambient trucks too, but unlike the continents it gets no premium vehicles here.
    for (int i = 0; i < TrafficDensity; ++i)
        DispatchCity(ETrafficVehicleType::Truck, true);
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        manager->InitData();
}

void CTrafficManager::OnQualitySettingsChange(EQualitySettings quality) {
    // Asked for None rather than for ActiveWorld, and stored even while no world is shown.
    TrafficDensity = trafficData->GetTrafficDensity(quality, ETrafficWorld::None);
    if (!IsActive)
        return;
    CTrafficVehicleManager* const trucks = GetVehicleManager(ETrafficVehicleType::Truck);
    if (!trucks)
        return;
    const int active = int(trucks->GetActiveVehicles().size());
    // Counts all active trucks, trips included. With 12 active, 3 of them on trips, and a density
    // of 8, the difference is 4 and 4 ambient trucks go. With a density of 2 it is 10, but only
    // the 9 ambient ones can go, so 3 remain.
    int difference = std::abs(active - TrafficDensity);
    if (TrafficDensity < active) {
        // Only ambient trucks go; trip trucks stay.
        const std::vector<CTrafficVehicleBase*> list = trucks->GetActiveVehicles();
        // Walks a copy, so that returning a vehicle cannot disturb the loop, and goes from the end
        // of the list, so the trucks at its front stay longest.
        for (auto vehicle = list.rbegin(); vehicle != list.rend() && difference > 0; ++vehicle)
            if ((*vehicle)->EnviroType() != ETrafficEnviroType::None) {
                ReturnVehicle(**vehicle);
                --difference;
            }
        return;
    }
    // Reached when the density is equal or higher; an equal count gives a difference of 0 and adds
    // nothing.
    for (int i = 0; i < difference; ++i)
        if (ActiveWorld == ETrafficWorld::City)
            DispatchCity(ETrafficVehicleType::Truck, true);
        else
            DispatchEnviro(ETrafficVehicleType::Truck, true);
}

void CTrafficManager::RegisterWorld(CTrafficWorld& world) {
    // The first registration makes the world's network and stations; they live on when the scene goes.
    if (const CTrafficWorldStations* stations = trafficData->ProcessTrafficWorld(world.Network()))
        for (CTrafficStationManager* manager : stationManagerList)
            manager->ProcessTrafficWorld(*stations);
    // Done at every registration, not just the first, as these components are handed over by the
    // scene that has just loaded.
    for (const auto& [owner, required] : world.InjectData())
        trafficData->RegisterInjectComponent(*owner, *required);
    // Looked up after ProcessTrafficWorld, which makes the network on the first registration. A
    // scene without one has no signals to bind and ends here.
    const CTrafficNetwork* const network = world.Network() ? trafficData->Network(world.Network()->world) : nullptr;
    if (!network)
        return;
    // Signals are made once, like the network; each registration binds them to its scene's lamps and barriers, and
    // sorts out again those that went out of use since the last (a temporary airport whose contract is finished).
    const std::vector<CTrafficSemaphoreBase*> made = signals.Register(*network, this);
    // The collision data is built again only if the manager reports a change from these signals
    // and their world is the one being shown. For a world not shown, this step is left out.
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        if (CTrafficCollisionManager* collisions = manager->CollisionManager())
            if (collisions->InitSemaphores(made) && IsActive && ActiveWorld == network->World())
                collisions->InitData();
    // Comes after Register, which makes the signals that the scene's graphics are bound to.
    signals.BindGraphics(network->World(), world.SignalsNode());
}

void CTrafficManager::InjectTrafficComponent(ITrafficInject* component) {
    if (!component)
        return;
    // A depot whose vehicle type has no depot manager is passed over without a message, while
    // bridge graphics that no bridge takes give a warning. Components of other kinds are ignored.
    if (auto* depot = dynamic_cast<CTrafficDepot*>(component)) {
        if (CTrafficDepotManager* manager = GetDepotManager(depot->TrafficType()))
            manager->RegisterDepot(*depot);
        return;
    }
    if (auto* graphics = dynamic_cast<CTrafficSemaphoreGraphics*>(component)) {
        if (CTrafficSemaphoreBasculeBridge* bridge = signals.FindBridge(graphics->Type()))
            bridge->LoadGraphics(*graphics);
        else
            Log::Warning("Traffic: no bridge takes the graphics of {}", graphics->Type());
    }
}

void CTrafficManager::RegisterMovement(EGameMode mode, CMovement& movement) {
    // A later registration for the same mode replaces the earlier one. The movement may be
    // destroyed with its scene, which is why its users test the reference as well as the entry.
    movements[mode] = Ref<CMovement>(movement);
}

void CTrafficManager::FollowVehicle(EVehicleId vehicle, bool openMenu) {
    if (ActiveWorld == ETrafficWorld::City)
        return;
    CTrafficVehicleBase* const instance = GetVehicle(vehicle);
    // The camera movement is chosen by the current mode, so following does nothing in a mode that
    // has registered none.
    const auto movement = movements.find(gameModeManager->ActiveGameMode());
    if (!instance || !instance->RootComponent() || movement == movements.end() || !movement->second)
        return;
    const ETrafficVehicleType type = instance->TrafficType();
    // Helicopters and planes get a value of 0.3; ground and water vehicles get 0, which also
    // resets what an earlier aircraft left.
    movement->second->UpdateZoomInBoundingBox(
        type == ETrafficVehicleType::Helicopter || type == ETrafficVehicleType::Plane ? 0.3f : 0.0f);
    movement->second->FollowTransform(&instance->RootComponent()->Owner());
    // Set before the menu opens and the listeners are called, so that a release they trigger
    // already finds the right vehicle.
    followedVehicle = vehicle;
    if (openMenu && cameraMenus)
        cameraMenus->OpenFollowVehicle(vehicle);
    OnVehicleFollowed.Invoke(*instance);
}

void CTrafficManager::ReleaseVehicleFollow(EVehicleId vehicle, bool force) {
    // The open follow menu of this vehicle closes when its trip ends or it is returned; a forced release (the menu
    // closing, or a following without the menu) stops what the camera follows.
    const bool shown = cameraMenus && cameraMenus->FollowVehicleMenuShows() == vehicle;
    // None has to be ruled out first, as it would match followedVehicle whenever nothing is
    // followed. A release that is not forced, for a vehicle whose menu is not open, changes
    // nothing even if the camera follows that vehicle.
    if (vehicle == EVehicleId::None || !(shown || (force && followedVehicle == vehicle)))
        return;
    // Cleared before the menu closes, because the closing menu may send a forced release of its
    // own, which then no longer matches here.
    followedVehicle = EVehicleId::None;
    if (cameraMenus)
        cameraMenus->CloseFollowVehicleMenu();
    const auto movement = movements.find(gameModeManager->ActiveGameMode());
    if (movement != movements.end() && movement->second)
        movement->second->FollowTransform(nullptr);
}

CTrafficVehicleBase* CTrafficManager::GetVehicle(EVehicleId vehicle) const {
    return InstanceOf(vehicle);
}

CTrafficVehicleManager* CTrafficManager::ManagerOf(EVehicleId vehicle) const {
    // The vehicle's configuration decides which type's manager owns it. A vehicle without a
    // configuration logs an error on each lookup and gives null, which InstanceOf and
    // MakeInstanceOf pass on.
    const std::shared_ptr<const CConfigVehicle> config = GetVehicleConfig(vehicle);
    return config ? GetVehicleManager(config->TrafficType()) : nullptr;
}

CTrafficVehicleBase* CTrafficManager::InstanceOf(EVehicleId vehicle) const {
    CTrafficVehicleManager* const manager = ManagerOf(vehicle);
    return manager ? manager->GetVehicle(vehicle) : nullptr;
}

// Unlike InstanceOf, this makes the vehicle if its manager does not have it yet.
CTrafficVehicleBase* CTrafficManager::MakeInstanceOf(EVehicleId vehicle) {
    CTrafficVehicleManager* const manager = ManagerOf(vehicle);
    return manager ? manager->GetOrMakeVehicle(vehicle) : nullptr;
}

CTrafficVehicleBase* CTrafficManager::GetVehicle(int trafficId) const {
    // A traffic id does not tell the type, so each manager is asked in tree order and the first
    // match is returned.
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        if (CTrafficVehicleBase* vehicle = manager->GetVehicle(trafficId))
            return vehicle;
    return nullptr;
}

std::shared_ptr<const CConfigVehicle> CTrafficManager::GetVehicleConfig(EVehicleId vehicle) const {
    std::shared_ptr<const CConfigVehicle> config = content->GetVehicleConfig(vehicle);
    if (!config)
        Log::Error("Traffic: vehicle {} has no client configuration", vehicle);
    return config;
}

void CTrafficManager::UpdateForce(CTrafficVehicleBase& vehicle) {
    if (!IsActive)
        return;
    // Updates one vehicle outside the regular round. The particles are updated for its whole type,
    // not just for this vehicle.
    vehicle.UpdateVehicle();
    if (CTrafficParticleManager* particles = GetParticleManager(vehicle.TrafficType()))
        particles->UpdateParticles();
}

bool CTrafficManager::ShouldUpdateVehicle(const CTrafficVehicleBase& vehicle) const {
    // Visible vehicles are updated every frame, culled ones once in RefreshFrame frames, spread by
    // id to even out the work. If RefreshFrame were 4, culled vehicle 6 would be updated at frames
    // 2, 6 and 10, and vehicle 7 at 3, 7 and 11.
    return !vehicle.IsCulled || Time::Frame() % RefreshFrame == vehicle.TrafficId() % RefreshFrame;
}

bool CTrafficManager::IsCollision(int curveId) const {
    // Types without a collision manager cannot block a curve and are passed over.
    for (CTrafficVehicleManager* manager : vehicleManagerList)
        if (manager->CollisionManager() && manager->CollisionManager()->IsCollision(curveId))
            return true;
    return false;
}

CTrafficVehicleManager* CTrafficManager::GetVehicleManager(ETrafficVehicleType type) const {
    // Like the other getters by type below, gives null for a type that has no manager in the tree,
    // so callers must test the result.
    const auto found = vehicleManagers.find(type);
    return found != vehicleManagers.end() ? found->second : nullptr;
}

CTrafficStationManager* CTrafficManager::GetStationManager(ETrafficVehicleType type) const {
    const auto found = stationManagers.find(type);
    return found != stationManagers.end() ? found->second : nullptr;
}

CTrafficDepotManager* CTrafficManager::GetDepotManager(ETrafficVehicleType type) const {
    const auto found = depotManagers.find(type);
    return found != depotManagers.end() ? found->second : nullptr;
}

CTrafficComponentManager* CTrafficManager::GetComponentManager(ETrafficVehicleType type) const {
    const auto found = componentManagers.find(type);
    return found != componentManagers.end() ? found->second : nullptr;
}

CTrafficMaterialManager* CTrafficManager::GetMaterialManager(ETrafficVehicleType type) const {
    const auto found = materialManagers.find(type);
    return found != materialManagers.end() ? found->second : nullptr;
}

CTrafficParticleManager* CTrafficManager::GetParticleManager(ETrafficVehicleType type) const {
    const auto found = particleManagers.find(type);
    return found != particleManagers.end() ? found->second : nullptr;
}

ETrafficMaterialType CTrafficManager::MaterialType(ETrafficVehicleType type, ServerData::EMaterialId material) const {
    const CTrafficMaterialManager* const cargo = GetMaterialManager(type);
    return cargo ? cargo->GetMaterialType(material) : ETrafficMaterialType::None;
}

const std::vector<CTrafficStationBase*>& CTrafficManager::VehicleStations(ETrafficVehicleType type) const {
    // The result is a reference, so a type without a station manager needs an empty list that
    // outlives the call.
    static const std::vector<CTrafficStationBase*> none;
    const CTrafficStationManager* const manager = GetStationManager(type);
    return manager ? manager->VehicleStations() : none;
}

bool CTrafficManager::IsStationShown(const CTrafficStationBase& station) const {
    if (!IsActive)
        return false;
    // Stations outside any region are shown whenever traffic is active. For the others, a missing
    // world controller or map counts as not shown.
    if (station.region == ServerData::ERegion::None)
        return true;
    // A region's station is seen only with its region's scene, which the world map shows while the region is open.
    const auto* const world =
        gameModeData ? gameModeData->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World) : nullptr;
    const IWorldMap* const map = world ? world->WorldMap() : nullptr;
    return map && map->IsRegionActive(station.region);
}

bool CTrafficManager::IsStoryContractFinished(ServerData::EStoryContract story) const {
    return contractManager->IsStoryContractFinished(story);
}

ServerData::ERegion CTrafficManager::HighestUnlockedRegion() const {
    return progressManager->HighestUnlockedRegion();
}

int CTrafficManager::Level() const {
    return progressManager->Level();
}

ServerData::ETutorialState CTrafficManager::TutorialState() const {
    return progressManager->TutorialState();
}

int64_t CTrafficManager::Now() const {
    // The cache multiplies differences of this time by a vehicle's speed, so both have to keep
    // using seconds.
    return serverTime->GetTime();
}

std::vector<EVehicleId> CTrafficManager::GetTrafficVehicles(ServerData::ETransportType transport) const {
    // Gathers the vehicles to include from three sources: those the player has, those of the
    // running live event and those whose own bundle is loaded. As a set it holds a vehicle found
    // in several of them once.
    OrderedSet<EVehicleId> required;
    for (EVehicleId vehicle : vehicleManager->GetAllVehicleIds())
        required.Add(vehicle);
    if (liveEventsManager && liveEventsManager->HasEvent())
        for (EVehicleId vehicle :
             ServerData::CConfigStatic::Vehicles().GetVehicles(liveEventsManager->ActiveLiveEvent()))
            required.Add(vehicle);
    // A vehicle that comes in a bundle of its own drives once that bundle is there, whether or not the player has it.
    for (const EVehicleId vehicle : ServerData::CConfigStatic::Vehicles().GetVehiclesSpecialBundle())
        if (const auto* item = ServerData::CConfigStatic::Vehicles().GetVehicle(vehicle);
            item && content->IsBundleLoaded(int(item->OverrideBundle)))
            required.Add(vehicle);
    // The static configuration makes the final choice from the highest unlocked region, the
    // transport type and the set gathered above.
    return ServerData::CConfigStatic::Vehicles().GetVehiclesTraffic(HighestUnlockedRegion(), transport, required);
}

CTrafficPath CTrafficManager::FindPath(CCurveSegmentBase& origin, CCurveSegmentBase& target) {
    // The cache's path store goes along with the search, so paths already found are kept for as
    // long as the cache lives. Needs Initialize to have run, which sets both trafficData and
    // trafficCache.
    return pathSearch.FindPath(origin, target, *trafficData, &trafficCache->Paths());
}

float CTrafficManager::EvaluatePathDistance(const std::vector<CCurveSegmentBase*>& path) {
    return CTrafficPathSearch::EvaluatePathDistance(path);
}

}  // namespace Brinmoor
