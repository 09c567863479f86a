/// One vehicle type's traffic vehicles. It makes every vehicle of its type once, when the traffic manager initialises:
/// one for each vehicle the player may see on a trip, and a pool per ambient kind. It keeps the active vehicles and
/// updates them every frame, from the last to the first, hands out ambient vehicles by weighted chance and takes them
/// back, and owns the type's collision avoidance. The truck manager also keeps ambient traffic at its density.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/vehicles/CTrafficDataQueue.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace OrvelEngine {
class CAssetsPool;
}

namespace Brinmoor {

class CPlayerDataProgressManager;
class CTrafficCollisionManager;
class CTrafficManager;
class CTrafficVehicleBase;
class CViewFrustumCullingTraffic;

class CTrafficVehicleManager : public Platform::Component, public ITrafficManager {
public:
    using CDataQueue = CTrafficDataQueue<CTrafficVehicleBase>;

    /// An ambient kind and its share of the draws.
    struct CTrafficEnviroData {
        ETrafficEnviroType Type = ETrafficEnviroType::None;
        float Density = 0;
    };
    /// Heaviest first. A strict order, so kinds of equal weight keep the order of their rows in a stable sort.
    struct CTrafficEnviroComparer {
        bool operator()(const CTrafficEnviroData& x, const CTrafficEnviroData& y) const {
            return x.Density > y.Density;
        }
    };

    virtual ServerData::ETransportType TransportType() const = 0;
    CTrafficVehicleManager();
    ~CTrafficVehicleManager() override;
    void Init(CTrafficManager& manager);
    /// The world just enabled: the collision data starts afresh.
    void InitData();
    virtual void UpdateVehicles();
    /// Returns every active vehicle and drops the collision and culling data.
    void Release();

    CTrafficVehicleBase* GetVehicle(ServerData::EVehicleId vehicle) const;
    CTrafficVehicleBase* GetVehicle(int trafficId) const;
    /// The player's vehicle, made now when the player got it after the start, such as a later region's from a crate or
    /// a live event's; null when it has no client configuration of this manager's type or no traffic model.
    CTrafficVehicleBase* GetOrMakeVehicle(ServerData::EVehicleId vehicle);
    const std::vector<CTrafficVehicleBase*>& GetActiveVehicles() const { return activeVehicles; }
    /// An ambient vehicle out of its pool, by the kinds' weights; null when every pool is empty.
    CTrafficVehicleBase* GetEnviro();
    /// The same for a draw `r` in [0, 1]: the first kind whose running share reaches it and whose pool has a vehicle.
    CTrafficVehicleBase* GetEnviro(float r);
    /// The ambient kinds, heaviest first, with their shares.
    const std::vector<CTrafficEnviroData>& EnviroData() const { return enviroData; }

    void OnVehicleStart(CTrafficVehicleBase& vehicle);
    void OnVehicleRelease(CTrafficVehicleBase& vehicle);
    /// The distance to the next obstacle ahead, when it is close enough to matter.
    std::optional<float> RequestDistance(CTrafficVehicleBase& vehicle);
    /// The vehicle has finished its leg: the next one.
    void RequestDispatch(CTrafficVehicleBase& vehicle);

    CTrafficManager& TrafficManager() const { return *trafficManager; }
    CTrafficCollisionManager* CollisionManager() const { return collisionManager; }
    /// Null while there is no game camera.
    CViewFrustumCullingTraffic* Culling();
    /// Where the vehicles' parts take their models from.
    OrvelEngine::CAssetsPool* AssetsPool() const;

private:
    void InitVehicles();
    CTrafficVehicleBase* MakePlayerVehicle(ServerData::EVehicleId id);
    void InitEnviro();
    /// A copy of the model under this manager; null, with nothing left behind, when it is no traffic vehicle.
    CTrafficVehicleBase* MakeVehicle(const OrvelEngine::SBundleLink& link, bool ambient);

    COMPONENT(CTrafficVehicleManager, Platform::Component)

    std::map<ServerData::EVehicleId, CTrafficVehicleBase*> playerVehicles;
    std::map<int, CTrafficVehicleBase*> vehicles;
    std::map<ETrafficEnviroType, CDataQueue> enviroVehicles;
    std::vector<CTrafficEnviroData> enviroData;
    std::vector<CTrafficVehicleBase*> activeVehicles;
    CTrafficManager* trafficManager = nullptr;
    CTrafficCollisionManager* collisionManager = nullptr;
    std::unique_ptr<CViewFrustumCullingTraffic> culling;
};

template <ETrafficVehicleType kType, ServerData::ETransportType kTransport>
class CTrafficVehicleManagerOf : public CTrafficVehicleManager {
public:
    ETrafficVehicleType TrafficType() const override { return kType; }
    ServerData::ETransportType TransportType() const override { return kTransport; }
};

#define TRAFFIC_VEHICLE_MANAGER(Class, type, transport)                                                                \
    class Class final                                                                                                  \
        : public CTrafficVehicleManagerOf<ETrafficVehicleType::type, ServerData::ETransportType::transport> {          \
        COMPONENT(Class, CTrafficVehicleManager)                                                                       \
    };

TRAFFIC_VEHICLE_MANAGER(CTrafficVehicleManagerPlane, Plane, Air)
TRAFFIC_VEHICLE_MANAGER(CTrafficVehicleManagerShip, Ship, Sea)
TRAFFIC_VEHICLE_MANAGER(CTrafficVehicleManagerTrain, Train, Rail)
TRAFFIC_VEHICLE_MANAGER(CTrafficVehicleManagerHelicopter, Helicopter, Air)
#undef TRAFFIC_VEHICLE_MANAGER

/// Also keeps the ambient trucks at the traffic's density, one more a frame.
class CTrafficVehicleManagerTruck final
    : public CTrafficVehicleManagerOf<ETrafficVehicleType::Truck, ServerData::ETransportType::Road> {
public:
    void UpdateVehicles() override;

private:
    COMPONENT(CTrafficVehicleManagerTruck, CTrafficVehicleManager)
};

}  // namespace Brinmoor
