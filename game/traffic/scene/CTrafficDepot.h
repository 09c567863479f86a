/// Where a delivery to a contract place shows for a few seconds: a set of slots where cargo pieces appear and vanish.
/// Depots come with region scenes and story sites, which load after the traffic's worlds registered, so they are
/// handed to the traffic later, by the injector above them or by the site's graphics, and held weakly.
#pragma once

#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/ITrafficInject.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Contracts.h"

#include <map>
#include <vector>

namespace Brinmoor {

class CTrafficDepotManager;
class CTrafficManager;

class CTrafficDepot final : public Platform::Component, public ITrafficInject {
public:
    static constexpr float MinProcessingDuration = 5;
    static constexpr float MaxProcessingDuration = 6;

    ETrafficInjectType InjectType() const override { return ETrafficInjectType::None; }
    void Init(CTrafficDepotManager& depotManager);
    /// Shows the pieces, one a slot, for 5 to 6 seconds; `giveBack` returns each to its pool after.
    void SetMaterials(std::vector<Platform::Node*> pieces, Platform::Callback<Platform::Node&> giveBack);
    /// Takes the pieces away at once.
    void Release();
    /// Its site's graphics are going: it leaves its manager.
    void Destroy();

    /// It has slots and shows nothing in them; a depot without slots is never empty.
    bool IsEmpty() const { return !materialTransforms.empty() && !materials.front(); }
    int MaterialCount() const { return int(materialTransforms.size()); }
    ServerData::EContractPosition ContractPosition() const { return contractPosition; }
    ETrafficVehicleType TrafficType() const { return type; }

    ServerData::EContractPosition contractPosition = ServerData::EContractPosition::None;
    ETrafficVehicleType type = ETrafficVehicleType::None;
    std::vector<Platform::Ref<Platform::Node>> materialTransforms;

private:
    Platform::Routine ReleaseLater(float seconds);

    COMPONENT(CTrafficDepot, Platform::Component, contractPosition, type, materialTransforms)

    CTrafficDepotManager* manager = nullptr;
    /// One place a slot; an empty place holds none.
    std::vector<Platform::Ref<Platform::Node>> materials;
    Platform::Callback<Platform::Node&> returnPiece;
    Platform::RoutineHandle pendingRelease;
};

/// One vehicle type's depots, by contract place.
class CTrafficDepotManager : public Platform::Component, public ITrafficManager {
public:
    void Init(CTrafficManager& manager);
    /// A place that has a live depot keeps it.
    void RegisterDepot(CTrafficDepot& depot);
    CTrafficDepot* GetDepot(ServerData::EContractPosition position) const;
    void RemoveDepot(const CTrafficDepot& depot);
    void LogError(std::string_view message) const;

private:
    void OnDestroy() override;
    void OnContractChanged(ServerData::EContractPosition position, const std::string& contractId);

    COMPONENT(CTrafficDepotManager, Platform::Component)

    std::map<ServerData::EContractPosition, Platform::Ref<CTrafficDepot>> depots;
    CTrafficManager* manager = nullptr;
};

template <ETrafficVehicleType kType>
class CTrafficDepotManagerOf : public CTrafficDepotManager {
public:
    ETrafficVehicleType TrafficType() const override { return kType; }
};

#define TRAFFIC_DEPOT_MANAGER(Class, type)                                                                             \
    class Class final : public CTrafficDepotManagerOf<ETrafficVehicleType::type> {                                     \
        COMPONENT(Class, CTrafficDepotManager)                                                                         \
    };

TRAFFIC_DEPOT_MANAGER(CTrafficDepotManagerPlane, Plane)
TRAFFIC_DEPOT_MANAGER(CTrafficDepotManagerShip, Ship)
TRAFFIC_DEPOT_MANAGER(CTrafficDepotManagerTruck, Truck)
TRAFFIC_DEPOT_MANAGER(CTrafficDepotManagerTrain, Train)
TRAFFIC_DEPOT_MANAGER(CTrafficDepotManagerHelicopter, Helicopter)
#undef TRAFFIC_DEPOT_MANAGER

/// Hands the depots below it to the traffic when its region initialises.
class CTrafficDepotInject final : public Platform::Component {
public:
    void Init(CTrafficManager& trafficManager);

private:
    COMPONENT(CTrafficDepotInject, Platform::Component)
};

}  // namespace Brinmoor
