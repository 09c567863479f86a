/// The traffic: it shows the player's trips, whose timing the server owns, as vehicles that drive along the networks
/// of the city and the continents, together with ambient traffic and the premium vehicles of unbought offers. It lives
/// in the base scene for the whole game and owns a manager per vehicle type for vehicles, stations and depots, the
/// world tables and the trip cache. It switches traffic on and off with the game mode, sets the traffic's scale, keeps
/// the ambient trucks at their density, registers each world's network once as its scene loads, and lets the camera
/// follow a vehicle. Traffic sends no request and changes no trip.
///
///     traffic.RegisterWorld(world);              // a continent's scene has loaded
///     dispatchers.DispatchVehicleForMaterial(...) // the truck shows at once, placed so that it arrives in time
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/traffic/network/CTrafficPathSearch.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/signals/CTrafficSignalRegistry.h"
#include "game/traffic/scene/stations/CTrafficStations.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace OrvelEngine {
class CAssetsPool;
}

namespace Platform {
class Camera;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAudioController;
class CCameraController;
class CMovement;
class CGameModeManager;
class CPlayerDataContractsManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CPlayerDataVehiclesManager;
class CTrafficCache;
class CTrafficComponentManager;
class CTrafficMaterialManager;
class CTrafficParticleManager;
class CTrafficDepotManager;
class CTrafficManagerData;
class CTrafficMaterialHolder;
class CTrafficStationManager;
class CTrafficVehicleBase;
class CTrafficVehicleComponent;
class CTrafficVehicleManager;
class CTrafficWorld;
class ICameraMenus;
class IGameModeState;
class ITrafficContent;
class ITrafficInject;
struct SDispatcherItemPrototype;

class CTrafficManager final : public Platform::Component,
                              public Platform::IInitializable,
                              public Platform::IDisposable,
                              public ITrafficStoryGates,
                              public ITrafficCameras {
public:
    /// Seconds taken off a trip's remaining time in the time tests.
    static constexpr int TimeSync = 1;
    /// A vehicle out of view does its costly work on one frame in this many.
    static constexpr int RefreshFrame = 10;

    void Construct(CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataContractsManager& contractsManager,
                   CPlayerDataProgressManager& progressManager, IGameModeState& gameModeManager,
                   CPlayerDataVehiclesManager& vehiclesManager, ITrafficContent& content,
                   ServerData::ITimeProvider& serverTime, CSettingsDataVideo* videoSettings,
                   CGameModeManager* gameModeData, CPlayerDataLiveEventsManager* liveEventsManager,
                   CPlayerDataStoreManager* storeManager, ICameraMenus* menus, OrvelEngine::CAssetsPool* assetsPool,
                   CAudioController* audio = nullptr, CCameraController* camera = nullptr);
    void Initialize() override;
    void Dispose() override;

    /// The scale of the current mode: 1 on the world map, 0.26 in the city.
    static float TrafficScale() { return STrafficFloat::TrafficScale; }

    // Queries and services for the traffic's parts.
    CTrafficVehicleBase* GetVehicle(ServerData::EVehicleId vehicle) const;
    CTrafficVehicleBase* GetVehicle(int trafficId) const;
    std::shared_ptr<const CConfigVehicle> GetVehicleConfig(ServerData::EVehicleId vehicle) const;
    /// One update of a vehicle that has just started its leg.
    void UpdateForce(CTrafficVehicleBase& vehicle);
    /// A culled vehicle is updated in full only on one frame in ten.
    bool ShouldUpdateVehicle(const CTrafficVehicleBase& vehicle) const;
    bool IsCollision(int curveId) const;
    void RegisterMovement(EGameMode mode, CMovement& movement) override;
    /// A world's scene has loaded: its network is made the first time, and kept for good.
    void RegisterWorld(CTrafficWorld& world);
    void FollowVehicle(ServerData::EVehicleId vehicle, bool openMenu);
    void ReleaseVehicleFollow(ServerData::EVehicleId vehicle, bool force);
    void InjectTrafficComponent(ITrafficInject* component);
    /// The vehicle sounds its horn, as a crossing that it closes asks.
    void PlayHornSound(int trafficId);
    /// The signals of every registered world.
    CTrafficSignalRegistry& Signals() { return signals; }
    /// Null without sound.
    CAudioController* Audio() const { return audioController; }
    bool IsLoadingScreenShown() const;
    /// The camera that the game draws the world with; null while there is none.
    Platform::Camera* GameCamera() const;

    // Trips.
    void OnVehicleDispatched(CPlayerDataDispatcherDecorator& dispatcher);
    void OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& previous);
    /// A continent's leg from a vehicle station to the trip's destination.
    void DispatchVehicle(ServerData::EVehicleId vehicle, std::optional<CTrafficDispatchData> placement);
    /// A city's leg from a vehicle station to a free garage.
    void DispatchVehicleGarage(ServerData::EVehicleId vehicle, bool isGameModeChange);
    /// From a station back to a vehicle station.
    void DispatchVehicleBack(CTrafficVehicleBase& vehicle, CTrafficStationBase& station,
                             std::optional<CTrafficDispatchData> placement);
    void DispatchVehicleBackGarage(CTrafficVehicleBase& vehicle, CTrafficStationBase& garage,
                                   std::optional<CTrafficDispatchData> placement);
    /// The next leg of a vehicle that has finished one.
    void RequestDispatch(CTrafficVehicleBase& vehicle);
    std::vector<ServerData::EVehicleId> GetPremiumVehicles() const;
    void ProcessPremiumVehicles();
    void DispatchVehiclePremium(ServerData::EVehicleId vehicle);
    void DispatchEnviro(ETrafficVehicleType type, bool interpolation);
    void DispatchCity(ETrafficVehicleType type, bool interpolation);
    /// Ends a vehicle's leg and puts it back.
    void ReturnVehicle(CTrafficVehicleBase& vehicle);
    /// The trip can no longer be shown in time.
    bool IsTimeOut(float distance, float speed, int64_t startTime, int64_t endTime) const;
    /// The trip must be shown further along; `interpolation` says how much further.
    bool IsTimeLow(float distance, float speed, int64_t startTime, int64_t endTime, float& interpolation,
                   bool continuous) const;

    // Trailers, cargo and particles.
    std::vector<CTrafficVehicleComponent*> GetVehicleComponents(CTrafficVehicleBase& vehicle,
                                                                ServerData::EMaterialId material);
    void SetVehicleMaterials(CTrafficVehicleBase& vehicle, ServerData::EMaterialId material);
    void ReleaseVehicleMaterials(CTrafficVehicleBase& vehicle);
    void SetVehicleMaterial(CTrafficVehicleBase& vehicle, ServerData::EMaterialId material);
    /// The vehicle's holders for the material's kind of cargo; none when its type shows no cargo of it.
    std::vector<CTrafficMaterialHolder*> GetMaterialHolders(CTrafficVehicleBase& vehicle,
                                                            ServerData::EMaterialId material) const;
    void SetVehicleParticles(CTrafficVehicleBase& vehicle);
    void SetDepotMaterials(CTrafficVehicleBase& vehicle, CTrafficStationContract& station);

    // Paths.
    CTrafficPath FindPath(CCurveSegmentBase& origin, CCurveSegmentBase& target);
    static float EvaluatePathDistance(const std::vector<CCurveSegmentBase*>& path);

    // What the parts read of the player and the game.
    bool IsStoryContractFinished(ServerData::EStoryContract story) const override;
    ServerData::ERegion HighestUnlockedRegion() const;
    int Level() const;
    ServerData::ETutorialState TutorialState() const;
    int64_t Now() const;
    CPlayerDataDispatchersManager& Dispatchers() const { return *dispatcherManager; }
    CPlayerDataContractsManager& Contracts() const { return *contractManager; }
    ITrafficContent& Content() const { return *content; }
    OrvelEngine::CAssetsPool* AssetsPool() const { return assets; }
    /// The player's vehicles that may show on trips of the transport type.
    std::vector<ServerData::EVehicleId> GetTrafficVehicles(ServerData::ETransportType transport) const;
    /// Whether a vehicle that stops at the station should be shown arriving: traffic runs, and a station in a region
    /// has its region open on the world map.
    bool IsStationShown(const CTrafficStationBase& station) const;
    /// The vehicle stations of the type in the active world, in their order.
    const std::vector<CTrafficStationBase*>& VehicleStations(ETrafficVehicleType type) const;

    CTrafficVehicleManager* GetVehicleManager(ETrafficVehicleType type) const;
    CTrafficStationManager* GetStationManager(ETrafficVehicleType type) const;
    CTrafficDepotManager* GetDepotManager(ETrafficVehicleType type) const;
    /// The pools of trailers and wagons; only trucks and trains have them.
    CTrafficComponentManager* GetComponentManager(ETrafficVehicleType type) const;
    CTrafficMaterialManager* GetMaterialManager(ETrafficVehicleType type) const;
    CTrafficParticleManager* GetParticleManager(ETrafficVehicleType type) const;
    /// How the material shows as cargo on vehicles of the type; `None` without cargo.
    ETrafficMaterialType MaterialType(ETrafficVehicleType type, ServerData::EMaterialId material) const;
    IGameModeState& GameModes() const { return *gameModeManager; }
    const std::vector<CTrafficVehicleManager*>& VehicleManagers() const { return vehicleManagerList; }
    CTrafficManagerData& TrafficData() const { return *trafficData; }
    CTrafficCache& TrafficCache() const { return *trafficCache; }

    OrvelEngine::CEvent<CTrafficVehicleBase&> OnVehiclePremiumDispatched;
    OrvelEngine::CEvent<CTrafficVehicleBase&> OnVehicleReleased;
    OrvelEngine::CEvent<CTrafficVehicleBase&> OnVehicleFollowed;

    /// The trucks, ambient and on trips, that the active world aims at.
    int TrafficDensity = 0;
    bool IsActive = false;
    /// The world whose traffic runs, or ran last.
    ETrafficWorld ActiveWorld = ETrafficWorld::None;

private:
    /// The per-frame step while traffic runs: every vehicle type's vehicles, then their effects.
    void OnUpdate() override;
    void OnEndOfFrame() override;
    void OnGameModeChange(EGameMode mode);
    void OnQualitySettingsChange(EQualitySettings quality);
    void EnableWorldTraffic();
    void EnableCityTraffic();
    void Release();
    EQualitySettings Quality() const;
    /// The manager of the vehicle's traffic type, by its client configuration; null without one.
    CTrafficVehicleManager* ManagerOf(ServerData::EVehicleId vehicle) const;
    /// The vehicle's instance, made for it by the manager of its traffic type; null without one.
    CTrafficVehicleBase* InstanceOf(ServerData::EVehicleId vehicle) const;
    /// The same, made now for a vehicle that the player has had only since the traffic started.
    CTrafficVehicleBase* MakeInstanceOf(ServerData::EVehicleId vehicle);
    /// The instance of a trip's vehicle, made ready for a new leg, with its dispatcher and its type's stations; null
    /// when one of them is missing.
    CTrafficVehicleBase* TripVehicle(ServerData::EVehicleId vehicle, bool alsoCollecting,
                                     CPlayerDataDispatcherDecorator*& dispatcher, CTrafficStationManager*& stations);
    /// Ends the vehicle's leg if it has one, so it can start another.
    void ReturnIfActive(CTrafficVehicleBase& vehicle);
    /// The common end of every dispatch: trailers, particles, the leg, and the start.
    void StartLeg(CTrafficVehicleBase& vehicle, CTrafficStationBase& origin, CTrafficStationBase& destination,
                  CTrafficPath path, ServerData::EMaterialId material, std::optional<CTrafficDispatchData> placement,
                  bool withComponents = true);
    /// A random pair of ends from `pick`, drawn again while they are the same, at most three draws.
    template <class Pick>
    static std::pair<CTrafficStationBase*, CTrafficStationBase*> PickRoute(Pick pick);
    /// As `PickRoute`, drawn again, a few times, while an ambient leg of the type would start where one that left the
    /// same station has not yet moved off: starts stacked on one another wait for each other.
    template <class Pick>
    std::pair<CTrafficStationBase*, CTrafficStationBase*> PickAmbientRoute(ETrafficVehicleType type, Pick pick,
                                                                           bool interpolation) const;
    /// Whether a vehicle of the type that started at `origin` still stands within its own length of its start.
    bool IsStartTaken(ETrafficVehicleType type, const CTrafficStationBase& origin) const;
    void DispatchAmbient(ETrafficVehicleType type, CTrafficStationBase* origin, CTrafficStationBase* destination,
                         bool interpolation);
    void SpeedUpVehicle(CTrafficVehicleBase& vehicle);
    CPlayerDataDispatcherDecorator* DispatcherOf(ServerData::EVehicleId vehicle, bool alsoCollecting) const;

    COMPONENT(CTrafficManager, Platform::Component)

    std::map<ETrafficVehicleType, CTrafficVehicleManager*> vehicleManagers;
    std::map<ETrafficVehicleType, CTrafficStationManager*> stationManagers;
    std::map<ETrafficVehicleType, CTrafficDepotManager*> depotManagers;
    std::map<ETrafficVehicleType, CTrafficComponentManager*> componentManagers;
    std::vector<CTrafficComponentManager*> componentManagerList;
    std::map<ETrafficVehicleType, CTrafficMaterialManager*> materialManagers;
    std::vector<CTrafficMaterialManager*> materialManagerList;
    std::map<ETrafficVehicleType, CTrafficParticleManager*> particleManagers;
    std::vector<CTrafficParticleManager*> particleManagerList;
    std::vector<CTrafficVehicleManager*> vehicleManagerList;
    std::vector<CTrafficStationManager*> stationManagerList;
    std::vector<CTrafficDepotManager*> depotManagerList;
    CTrafficPathSearch pathSearch;
    std::map<EGameMode, Platform::Ref<CMovement>> movements;
    CTrafficManagerData* trafficData = nullptr;
    CTrafficCache* trafficCache = nullptr;

    CPlayerDataDispatchersManager* dispatcherManager = nullptr;
    CPlayerDataContractsManager* contractManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    IGameModeState* gameModeManager = nullptr;
    CGameModeManager* gameModeData = nullptr;
    CPlayerDataVehiclesManager* vehicleManager = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataStoreManager* storeManager = nullptr;
    ITrafficContent* content = nullptr;
    ServerData::ITimeProvider* serverTime = nullptr;
    CSettingsDataVideo* video = nullptr;
    ICameraMenus* cameraMenus = nullptr;
    OrvelEngine::CAssetsPool* assets = nullptr;
    CAudioController* audioController = nullptr;
    CCameraController* cameraController = nullptr;
    CTrafficSignalRegistry signals;
    /// The vehicle that the camera follows, or `None`.
    ServerData::EVehicleId followedVehicle = ServerData::EVehicleId::None;
};

}  // namespace Brinmoor
