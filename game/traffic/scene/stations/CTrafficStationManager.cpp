/*
 * Files the stations of each registered world into tables by concrete type and key, and serves
 * later requests from them. ProcessTrafficWorld initialises the starting stations, walks the
 * segments reachable from them, then rebuilds the region and city lists from the tables. The
 * tables grow across worlds, while the lists are cleared and refilled at every registration.
 * Region picks also need the traffic manager given through Init, for the active world and the
 * story progress. Handing out a garage marks it used until Release.
 */
#include "game/traffic/scene/stations/CTrafficStationManager.h"

#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/stations/CTrafficWorldStations.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"

#include <deque>

namespace Brinmoor {

using ServerData::ERegion;

DEFINE_COMPONENT(CTrafficStationManagerPlane)
DEFINE_COMPONENT(CTrafficStationManagerShip)
DEFINE_COMPONENT(CTrafficStationManagerTruck)
DEFINE_COMPONENT(CTrafficStationManagerTrain)
DEFINE_COMPONENT(CTrafficStationManagerHelicopter)

namespace {

/// Which continent's traffic a region's ambient and premium ends belong to.
// clang-format off
constexpr std::pair<ERegion, ETrafficWorld> regionMap[] = {
    {ERegion::Region1, ETrafficWorld::Continent1},
    {ERegion::Region2, ETrafficWorld::Continent1},
    {ERegion::Region3, ETrafficWorld::Continent1},
    {ERegion::Region4, ETrafficWorld::Continent2},
    {ERegion::Region5, ETrafficWorld::Continent2},
    {ERegion::Region6, ETrafficWorld::Continent2},
    {ERegion::Region7, ETrafficWorld::Continent3},
    {ERegion::Region8, ETrafficWorld::Continent3},
    {ERegion::Region9, ETrafficWorld::Continent3},
};
// clang-format on

/// The order in which free garages are handed out.
constexpr ETrafficGaragePosition garagePositions[] = {
    ETrafficGaragePosition::Position_01, ETrafficGaragePosition::Position_02, ETrafficGaragePosition::Position_03,
    ETrafficGaragePosition::Position_04, ETrafficGaragePosition::Position_05, ETrafficGaragePosition::Position_06,
    ETrafficGaragePosition::Position_07,
};

/// The last region of the continent on which a station starts to serve.
int ClampRegion(ERegion active) {
    // Regions count in threes per continent: an active region of 4 gives 6, and 7 or above gives
    // 9.
    if (int(active) < 4)
        return 3;
    if (int(active) < 7)
        return 6;
    return 9;
}

}  // namespace

// The walk has to come before the region and city lists, which are built from the tables it fills.
void CTrafficStationManager::ProcessTrafficWorld(const CTrafficWorldStations& world) {
    const STrafficWorldData& data = world.GetStationData(TrafficType());
    // The first data registered for a world is kept, so references handed out by VehicleStations
    // stay valid if the world registers again.
    if (!worldStations.contains(data.World))
        worldStations.emplace(data.World, data);
    for (CTrafficStationBase* station : data.VehicleStations)
        InitStation(*station);
    for (CTrafficStationBase* station : data.CustomStations)
        InitStation(*station);
    ProcessStations(world, data.VehicleStations);
    ProcessStations(world, data.CustomStations);
    ProcessRegionStations(enviroPositions, enviroStations);
    ProcessRegionStations(premiumPositions, premiumStations);
    // Cleared first, since cityStations still holds earlier worlds' cities and appending would
    // list them twice.
    cityPositions.clear();
    for (const auto& [position, station] : cityStations)
        cityPositions.push_back(position);
}

// This can run twice for one station, when one from the starting lists is also met on a walked
// segment, so Init has to bear repetition.
void CTrafficStationManager::InitStation(CTrafficStationBase& station) {
    // A material station shows its loading with particles below this manager.
    if (auto* material = dynamic_cast<CTrafficStationMaterial*>(&station); material && trafficManager)
        material->Construct(*trafficManager, Owner());
    // Comes after Construct, because a material station makes its particles only once it has a
    // manager and a parent node.
    station.Init();
}

// Walks breadth first from the stations' departure segments, so only what can be reached by
// following nextSegmentData from there is searched.
void CTrafficStationManager::ProcessStations(const CTrafficWorldStations& world,
                                             const std::vector<CTrafficStationBase*>& stations) {
    std::unordered_set<const CCurveSegmentBase*> seen;
    std::deque<const CCurveSegmentBase*> queue;
    for (const CTrafficStationBase* station : stations)
        if (seen.insert(&station->DepartureSegment()).second)
            queue.push_back(&station->DepartureSegment());
    while (!queue.empty()) {
        const CCurveSegmentBase* const segment = queue.front();
        queue.pop_front();
        FindStations(world, *segment);
        // Marking a segment when it is queued keeps one where two routes join from being queued
        // twice, and lets the walk end on a network with loops.
        for (const CCurveSegmentBase* next : segment->nextSegmentData)
            if (seen.insert(next).second)
                queue.push_back(next);
    }
}

void CTrafficStationManager::FindStations(const CTrafficWorldStations& world, const CCurveSegmentBase& segment) {
    // The first station under a key stays and a second is only logged. The pattern arrives as an
    // argument, so fmt::runtime is needed to pass the compile-time format check.
    const auto index = [this](auto& map, auto key, auto* station, std::string_view error) {
        if (map.Contains(key))
            LogError(fmt::format(fmt::runtime(error), key));
        else
            map.Add(key, station);
    };
    for (CTrafficStationBase* station : world.StationsOn(segment)) {
        // Another type's station on a shared route is that type's.
        if (station->trafficType != ETrafficVehicleType::None && station->trafficType != TrafficType())
            continue;
        InitStation(*station);
        // A station that matches no branch, such as a vehicle station, is initialised but gets no
        // table entry. Chalet stations take the contract branch, as they derive from that class.
        if (auto* material = dynamic_cast<CTrafficStationMaterial*>(station)) {
            index(materialStations, material->material, material, "Material station {0} is already present");
        } else if (auto* contract = dynamic_cast<CTrafficStationContract*>(station)) {
            // A station with tasks 2 to 4 is filed three times, under 2, 3 and 4. A task already
            // taken keeps its earlier station, and the remaining tasks are still added.
            std::map<int, CTrafficStationContract*>& tasks = contractStations[contract->contractPosition];
            for (int task = contract->contractTaskMin; task <= contract->contractTaskMax; ++task)
                if (!tasks.emplace(task, contract).second)
                    LogError(
                        fmt::format("Contract station {0}:{1} is already present", contract->contractPosition, task));
        } else if (auto* enviro = dynamic_cast<CTrafficStationEnviro*>(station)) {
            index(enviroStations, enviro->position, enviro, "Enviro station {0} is already present");
        } else if (auto* garage = dynamic_cast<CTrafficStationGarage*>(station)) {
            if (!garageStations.emplace(garage->position, garage).second)
                LogError(fmt::format("Garage station {0} is already present", garage->position));
        } else if (auto* city = dynamic_cast<CTrafficStationCity*>(station)) {
            index(cityStations, city->position, static_cast<CTrafficStationBase*>(city),
                  "City station {0} is already present");
        } else if (auto* premium = dynamic_cast<CTrafficStationPremium*>(station)) {
            index(premiumStations, premium->position, premium, "Premium station {0} is already present");
        }
    }
}

template <class TStation, class TPosition>
void CTrafficStationManager::ProcessRegionStations(SRegionPositions<TPosition>& positions,
                                                   const Platform::OrderedMap<TPosition, TStation*>& stations) {
    positions.clear();
    for (const auto& [region, world] : regionMap) {
        std::vector<TPosition> list;
        list.reserve(20);
        for (const auto& [position, station] : stations) {
            // A station serves from its active region to the end of that continent, or up to but
            // not including its disable region. Active region 4 with disable region 6 is listed
            // for 4 and 5; with none it is listed for 4, 5 and 6, as ClampRegion gives 6.
            const ERegion active = station->ActiveRegion();
            const ERegion disable = station->DisableRegion();
            if (active <= region && int(region) <= ClampRegion(active) &&
                (disable == ERegion::None || region < disable))
                list.push_back(position);
        }
        positions[world][region] = std::move(list);
    }
}

void CTrafficStationManager::Release() {
    for (auto& [position, garage] : garageStations)
        garage->Release();
    for (auto& [material, station] : materialStations)
        station->Release();
}

const std::vector<CTrafficStationBase*>& CTrafficStationManager::VehicleStations() const {
    // Gives the returned reference something lasting to point to when there is no traffic manager
    // or the active world is not registered.
    static const std::vector<CTrafficStationBase*> none;
    const auto found = trafficManager ? worldStations.find(trafficManager->ActiveWorld) : worldStations.end();
    return found != worldStations.end() ? found->second.VehicleStations : none;
}

CTrafficStationContract* CTrafficStationManager::GetContractStation(ServerData::EContractPosition position,
                                                                    int task) const {
    const auto tasks = contractStations.find(position);
    if (tasks == contractStations.end()) {
        LogInfo(fmt::format("Unknown contract station {0}:{1}", position, task));
        return nullptr;
    }
    if (const auto found = tasks->second.find(task); found != tasks->second.end())
        return found->second;
    // Task 0 is the fallback. With one station for task 0 and another for 3 to 5, task 4 gives the
    // second and task 7 the first. Without a task 0 the result is null, and nothing is logged.
    const auto first = tasks->second.find(0);
    return first != tasks->second.end() ? first->second : nullptr;
}

CTrafficStationMaterial* CTrafficStationManager::GetMaterialStation(ServerData::EMaterialId material) const {
    if (CTrafficStationMaterial* const* found = materialStations.Find(material))
        return *found;
    LogInfo(fmt::format("Unknown material station {0}", material));
    return nullptr;
}

CTrafficStationGarage* CTrafficStationManager::GetGarageStation() {
    for (ETrafficGaragePosition position : garagePositions) {
        const auto found = garageStations.find(position);
        // Positions without a garage are passed over, as are garages whose shared garage is in
        // use.
        if (found != garageStations.end() && found->second->IsAvailable()) {
            found->second->IsUsed = true;
            return found->second;
        }
    }
    LogError("All city garages are used");
    return nullptr;
}

// Caps the progress at the active world's last region: with region 8 unlocked, Continent2 gives 6.
// It never raises it: with region 5 unlocked, Continent3 gives 5, which has no list there, so a
// region pick returns null.
ERegion CTrafficStationManager::GetEnviroRegion() const {
    if (!trafficManager)
        return ERegion::None;
    int last = 0;
    switch (trafficManager->ActiveWorld) {
    case ETrafficWorld::Continent1: last = 3; break;
    case ETrafficWorld::Continent2: last = 6; break;
    case ETrafficWorld::Continent3: last = 9; break;
    default: break;
    }
    return ERegion(std::min(int(trafficManager->HighestUnlockedRegion()), last));
}

// Without a traffic manager, a station that requires nothing is still open and one that names a
// contract is closed.
bool CTrafficStationManager::IsOpen(ServerData::EStoryContract required) const {
    return required == ServerData::EStoryContract::None ||
           (trafficManager && trafficManager->IsStoryContractFinished(required));
}

template <class TStation, class TPosition>
TStation* CTrafficStationManager::PickRegionStation(const SRegionPositions<TPosition>& positions,
                                                    const Platform::OrderedMap<TPosition, TStation*>& stations) const {
    if (!trafficManager)
        return nullptr;
    const auto world = positions.find(trafficManager->ActiveWorld);
    if (world == positions.end())
        return nullptr;
    const auto list = world->second.find(GetEnviroRegion());
    // One end alone makes no route.
    if (list == world->second.end() || list->second.size() < 2)
        return nullptr;
    // Relies on Range leaving out its upper bound, as the size itself would index past the end.
    const TPosition position = list->second[size_t(Platform::VisualRandom::Range(0, int(list->second.size())))];
    TStation* const* found = stations.Find(position);
    // Story progress is checked here, not when the lists are built, because a contract may finish
    // after registration. A closed station gives null without a second draw, so callers must
    // expect null even where other ends are open.
    if (!found || !IsOpen((*found)->requiredContract))
        return nullptr;
    return *found;
}

CTrafficStationEnviro* CTrafficStationManager::FindEnviroStation(ETrafficEnviroPosition position) const {
    return enviroStations.ValueOr(position, nullptr);
}

CTrafficStationBase* CTrafficStationManager::FindCityStation(ETrafficCityPosition position) const {
    return cityStations.ValueOr(position, nullptr);
}

CTrafficStationEnviro* CTrafficStationManager::GetEnviroStation(ETrafficEnviroPosition position) const {
    // A position that is asked for but not in the table falls through to the random pick, just as
    // None does.
    if (CTrafficStationEnviro* found = FindEnviroStation(position); position != ETrafficEnviroPosition::None && found)
        return found;
    return PickRegionStation(enviroPositions, enviroStations);
}

// The pointer leads into enviroPositions, which the next ProcessTrafficWorld clears, so don't keep
// it across a registration. A mapped region that no station serves gives an empty list, not null.
const std::vector<ETrafficEnviroPosition>* CTrafficStationManager::EnviroPositions(ETrafficWorld world,
                                                                                   ERegion region) const {
    const auto regions = enviroPositions.find(world);
    if (regions == enviroPositions.end())
        return nullptr;
    const auto found = regions->second.find(region);
    return found != regions->second.end() ? &found->second : nullptr;
}

CTrafficStationPremium* CTrafficStationManager::GetPremiumStation() const {
    return PickRegionStation(premiumPositions, premiumStations);
}

// Unlike the region picks, the random choice ignores the active world and the story, and a single
// city is enough.
CTrafficStationBase* CTrafficStationManager::GetCityStation(ETrafficCityPosition position) const {
    if (CTrafficStationBase* found = FindCityStation(position); position != ETrafficCityPosition::None && found)
        return found;
    if (cityPositions.empty())
        return nullptr;
    // The key is present because cityPositions is refilled from the keys of cityStations at each
    // registration.
    return cityStations.At(cityPositions[size_t(Platform::VisualRandom::Range(0, int(cityPositions.size())))]);
}

void CTrafficStationManager::LogInfo(std::string_view message) const {
    Platform::Log::Info("Traffic {0} Info - {1}", TrafficType(), message);
}

void CTrafficStationManager::LogError(std::string_view message) const {
    Platform::Log::Error("Traffic {0} Error - {1}", TrafficType(), message);
}

}  // namespace Brinmoor
