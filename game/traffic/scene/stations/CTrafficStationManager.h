/// One vehicle type's stations across every registered world: it walks each world's network from its vehicle stations
/// as the world registers, indexes what it finds by key, keeps the per-region lists of ambient and premium ends, and
/// answers dispatch's questions: which station serves a contract or a material, which garage is free, which random
/// ambient, city or premium end to use.
#pragma once

#include "game/traffic/network/STrafficWorldData.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/stations/CTrafficStations.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

#include <map>
#include <unordered_set>

namespace Brinmoor {

class CTrafficManager;
class CTrafficWorldStations;

class CTrafficStationManager : public Platform::Component, public ITrafficManager {
public:
    static constexpr int DataSize = 50;

    void Init(CTrafficManager& manager) { trafficManager = &manager; }
    void ProcessTrafficWorld(const CTrafficWorldStations& world);
    /// Frees every garage and stops every material station's show.
    void Release();

    /// The active world's vehicle stations of this type, in their order.
    const std::vector<CTrafficStationBase*>& VehicleStations() const;
    CTrafficStationContract* GetContractStation(ServerData::EContractPosition position, int task) const;
    CTrafficStationMaterial* GetMaterialStation(ServerData::EMaterialId material) const;
    /// The first free garage, now marked used.
    CTrafficStationGarage* GetGarageStation();
    /// The given position's station, or else a random one of the region that the active world shows.
    CTrafficStationEnviro* GetEnviroStation(ETrafficEnviroPosition position = ETrafficEnviroPosition::None) const;
    ServerData::ERegion GetEnviroRegion() const;
    /// The station of exactly that position, or null.
    CTrafficStationEnviro* FindEnviroStation(ETrafficEnviroPosition position) const;
    CTrafficStationBase* FindCityStation(ETrafficCityPosition position) const;
    CTrafficStationPremium* GetPremiumStation() const;
    /// The ambient ends that serve the region of the world; null for a region without a list.
    const std::vector<ETrafficEnviroPosition>* EnviroPositions(ETrafficWorld world, ServerData::ERegion region) const;
    CTrafficStationBase* GetCityStation(ETrafficCityPosition position = ETrafficCityPosition::None) const;

    void LogInfo(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    template <class TPosition>
    using SRegionPositions = std::map<ETrafficWorld, std::map<ServerData::ERegion, std::vector<TPosition>>>;

    void InitStation(CTrafficStationBase& station);
    void ProcessStations(const CTrafficWorldStations& world, const std::vector<CTrafficStationBase*>& stations);
    void FindStations(const CTrafficWorldStations& world, const CCurveSegmentBase& segment);
    template <class TStation, class TPosition>
    static void ProcessRegionStations(SRegionPositions<TPosition>& positions,
                                      const Platform::OrderedMap<TPosition, TStation*>& stations);
    template <class TStation, class TPosition>
    TStation* PickRegionStation(const SRegionPositions<TPosition>& positions,
                                const Platform::OrderedMap<TPosition, TStation*>& stations) const;
    bool IsOpen(ServerData::EStoryContract required) const;

    std::map<ETrafficWorld, STrafficWorldData> worldStations;
    std::map<ServerData::EContractPosition, std::map<int, CTrafficStationContract*>> contractStations;
    Platform::OrderedMap<ServerData::EMaterialId, CTrafficStationMaterial*> materialStations;
    Platform::OrderedMap<ETrafficEnviroPosition, CTrafficStationEnviro*> enviroStations;
    SRegionPositions<ETrafficEnviroPosition> enviroPositions;
    Platform::OrderedMap<ETrafficPremiumPosition, CTrafficStationPremium*> premiumStations;
    SRegionPositions<ETrafficPremiumPosition> premiumPositions;
    std::map<ETrafficGaragePosition, CTrafficStationGarage*> garageStations;
    Platform::OrderedMap<ETrafficCityPosition, CTrafficStationBase*> cityStations;
    std::vector<ETrafficCityPosition> cityPositions;
    CTrafficManager* trafficManager = nullptr;

    COMPONENT(CTrafficStationManager, Platform::Component)
};

/// The station managers of each vehicle type: they differ only in their type.
template <ETrafficVehicleType kType>
class CTrafficStationManagerOf : public CTrafficStationManager {
public:
    ETrafficVehicleType TrafficType() const override { return kType; }
};

#define TRAFFIC_STATION_MANAGER(Class, type)                                                                           \
    class Class final : public CTrafficStationManagerOf<ETrafficVehicleType::type> {                                   \
        COMPONENT(Class, CTrafficStationManager)                                                                       \
    };

TRAFFIC_STATION_MANAGER(CTrafficStationManagerPlane, Plane)
TRAFFIC_STATION_MANAGER(CTrafficStationManagerShip, Ship)
TRAFFIC_STATION_MANAGER(CTrafficStationManagerTruck, Truck)
TRAFFIC_STATION_MANAGER(CTrafficStationManagerTrain, Train)
TRAFFIC_STATION_MANAGER(CTrafficStationManagerHelicopter, Helicopter)
#undef TRAFFIC_STATION_MANAGER

}  // namespace Brinmoor
