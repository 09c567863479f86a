// The trips of the traffic manager: it turns the dispatchers' trips into legs between stations, places each vehicle
// so that it can still arrive when the server says the trip ends, and chooses each vehicle's next leg.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/traffic/scene/CTrafficCache.h"
#include "game/traffic/scene/CTrafficDepot.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/components/CTrafficComponentManager.h"
#include "game/traffic/scene/effects/CTrafficCargo.h"
#include "game/traffic/scene/effects/CTrafficParticles.h"
#include "game/traffic/scene/stations/CTrafficStationManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/VisualRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EDispatcherStatus;
using ServerData::EMaterialId;
using ServerData::EVehicleId;

namespace {

/// Trips shorter than this at a change of mode are never shown leaving their garage.
constexpr int64_t GarageLeavingSeconds = 121;

// Turns a start into one placed further along the path. A missing placement counts as distance 0,
// so an extra of 100 alone gives 100, while a placement of 30 with the same extra gives 130. The
// type becomes Interpolation whatever it was before.
CTrafficDispatchData Interpolated(std::optional<CTrafficDispatchData> placement, float extra) {
    CTrafficDispatchData data = placement.value_or(CTrafficDispatchData{});
    data.Type = ETrafficDistanceType::Interpolation;
    data.Distance += extra;
    return data;
}

template <class T>
T* PickOne(const std::vector<T*>& list) {
    // An empty list shows nothing rather than drawing from it.
    if (list.empty())
        return nullptr;
    // The size itself is passed as the upper bound, so this relies on the integer Range leaving
    // that bound out; an index equal to the size would read past the end.
    return list[size_t(VisualRandom::Range(0, int(list.size())))];
}

}  // namespace

// Tells whether the vehicle can no longer arrive in time, by comparing the speed it would need
// with the speed it has. With 600 to go, 50 seconds left and a speed of 10 it would need 12, so
// the answer is true.
bool CTrafficManager::IsTimeOut(float distance, float speed, int64_t startTime, int64_t endTime) const {
    const int64_t now = Now();
    // A trip that has just begun is never refused, however tight its time. DispatchVehicle then
    // goes on to IsTimeLow, which can place the vehicle further along instead.
    if (now - startTime < 3)
        return false;
    // TimeSync shortens the time left, here and in IsTimeLow, so both judge a trip against the
    // same moment. Changing it in one place only would let the two disagree.
    const float remaining = float(endTime - now - TimeSync);
    if (remaining < 0)
        return true;
    // No time left with a way to go is too slow; the division is never made by zero.
    if (remaining == 0)
        return distance > 0;
    return distance / remaining > speed;
}

// Tells whether the vehicle must start further along to arrive in time, and by how much. Unless
// continuous is set it answers only in the first two seconds of a trip; a trip whose time has run
// out gets false. On every false answer interpolation is 0.
bool CTrafficManager::IsTimeLow(float distance, float speed, int64_t startTime, int64_t endTime, float& interpolation,
                                bool continuous) const {
    interpolation = 0;
    const int64_t now = Now();
    if (now - startTime >= 2 && !continuous)
        return false;
    const float remaining = float(endTime - now - TimeSync);
    if (remaining < 0)
        return false;
    const bool low = remaining == 0 ? distance > 0 : distance / remaining > speed;
    if (!low)
        return false;
    // What the vehicle cannot cover in the time left is skipped. With 600 to go, 50 seconds and a
    // speed of 10 it covers 500, so it starts 100 further on. With no time left the whole distance
    // is skipped.
    interpolation = distance - remaining * speed;
    return true;
}

CPlayerDataDispatcherDecorator* CTrafficManager::DispatcherOf(EVehicleId vehicle, bool alsoCollecting) const {
    return dispatcherManager->GetDispatcherAssignedTo(vehicle, alsoCollecting);
}

// The common opening of the trip legs: it finds the dispatcher, the vehicle's instance and the
// station manager of its type. The two out parameters may be used only when the result is not
// null; then both are set.
CTrafficVehicleBase* CTrafficManager::TripVehicle(EVehicleId vehicleId, bool alsoCollecting,
                                                  CPlayerDataDispatcherDecorator*& dispatcher,
                                                  CTrafficStationManager*& stations) {
    dispatcher = DispatcherOf(vehicleId, alsoCollecting);
    // A trip's vehicle has its instance from now on, also one that the player got after the start.
    CTrafficVehicleBase* const vehicle = dispatcher ? MakeInstanceOf(vehicleId) : nullptr;
    if (!vehicle || !vehicle->IsUsable())
        return nullptr;
    // The old leg ends before the stations are looked up, so a vehicle that was on the road is
    // taken off it even when no new leg follows.
    ReturnIfActive(*vehicle);
    stations = GetStationManager(vehicle->TrafficType());
    return stations ? vehicle : nullptr;
}

void CTrafficManager::ReturnIfActive(CTrafficVehicleBase& vehicle) {
    if (vehicle.IsActive())
        ReturnVehicle(vehicle);
}

// The last step of the trip and ambient legs: it connects the trailers or wagons, sets the
// particles, and hands the leg's data to the simulation. The path must not be null, and callers
// look it up and test it first. Cargo is not loaded here; callers do that afterwards.
void CTrafficManager::StartLeg(CTrafficVehicleBase& vehicle, CTrafficStationBase& origin,
                               CTrafficStationBase& destination, CTrafficPath path, EMaterialId material,
                               std::optional<CTrafficDispatchData> placement, bool withComponents) {
    vehicle.ConnectVehicleComponents(withComponents ? GetVehicleComponents(vehicle, material)
                                                    : std::vector<CTrafficVehicleComponent*>{});
    SetVehicleParticles(vehicle);
    // Measured before the path is moved into the leg's data below, after which the local path is
    // empty.
    const float distance = EvaluatePathDistance(*path);
    auto data = std::make_shared<CTrafficVehicleData>(origin, destination, std::move(path), distance, material);
    if (placement)
        data->SetVehicleDistance(placement->Distance, placement->Type);
    vehicle.InitVehicleSimulation(std::move(data));
}

void CTrafficManager::OnVehicleDispatched(CPlayerDataDispatcherDecorator& dispatcher) {
    DispatchVehicle(dispatcher.AssignedVehicle(), std::nullopt);
}

// Starts the outward leg, from a vehicle station to the contract or the material source. A
// dispatcher in any other status leaves the destination null and nothing is shown. RequestDispatch
// calls it again after each return leg, and the time check below is what ends that round trip.
void CTrafficManager::DispatchVehicle(EVehicleId vehicleId, std::optional<CTrafficDispatchData> placement) {
    CPlayerDataDispatcherDecorator* dispatcher = nullptr;
    CTrafficStationManager* stations = nullptr;
    CTrafficVehicleBase* const vehicle = TripVehicle(vehicleId, false, dispatcher, stations);
    if (!vehicle)
        return;
    const CDispatcherItem& trip = dispatcher->Data();
    const EDispatcherStatus status = dispatcher->CurrentStatus();
    CTrafficStationBase* destination = nullptr;
    if (status == EDispatcherStatus::GoForContract) {
        const CContractDecoratorPtr contract = contractManager->GetContract(trip.ContractId.LocalValue.value_or(""));
        if (!contract)
            return;
        const bool story = contract->Contract->Type == ServerData::EContractType::Story;
        // Only a story contract passes its task to the station lookup; the others pass -1 in its
        // place.
        destination = stations->GetContractStation(contract->Contract->ContractPosition,
                                                   story ? contract->Contract->ContractStoryContext.Task : -1);
    } else if (status == EDispatcherStatus::GoForMaterial) {
        destination = stations->GetMaterialStation(dispatcher->MaterialId());
    }
    if (!destination)
        return;
    CTrafficStationBase* origin = nullptr;
    CTrafficPath path;
    // The first station with a way to the destination wins, so the order of the list decides. The
    // path is assigned inside the condition, and the break keeps it paired with the origin it was
    // found for.
    for (CTrafficStationBase* station : stations->VehicleStations())
        if ((path = FindPath(station->DepartureSegment(), destination->CurveSegment()))) {
            origin = station;
            break;
        }
    if (!origin)
        return;
    const float start = placement ? placement->Distance : 0.0f;
    float distance = EvaluatePathDistance(*path) - start;
    // A material trip is weighed as 2.4 times its distance, so it needs more time to be shown. A
    // way of 500 counts as 1200, which at a speed of 10 asks for 120 seconds instead of 50.
    if (status == EDispatcherStatus::GoForMaterial)
        distance *= 2.4f;
    const float speed = vehicle->MaxSpeed();
    const int64_t startTime = trip.StartTime.LocalValue;
    const int64_t endTime = trip.CompletionTime.LocalValue;
    // Tested before trailers are fetched or data is made, so a trip that comes too late takes
    // nothing from the pools.
    if (IsTimeOut(distance, speed, startTime, endTime))
        return;
    float extra = 0;
    if (IsTimeLow(distance, speed, startTime, endTime, extra, false))
        placement = Interpolated(placement, extra);
    StartLeg(*vehicle, *origin, *destination, std::move(path), dispatcher->MaterialId(), placement);
    // Cargo is carried out to a contract, while a vehicle going for material leaves empty and is
    // loaded at the far end. The garage legs load the other way round, because they show the end
    // of the trip.
    if (status == EDispatcherStatus::GoForContract)
        SetVehicleMaterials(*vehicle, dispatcher->MaterialId());
}

// Shows a trip's vehicle driving into a garage, or, at a change of mode, sometimes already leaving
// one. Unlike DispatchVehicle it also accepts a dispatcher that is waiting to collect.
void CTrafficManager::DispatchVehicleGarage(EVehicleId vehicleId, bool isGameModeChange) {
    CPlayerDataDispatcherDecorator* dispatcher = nullptr;
    CTrafficStationManager* stations = nullptr;
    CTrafficVehicleBase* const vehicle = TripVehicle(vehicleId, true, dispatcher, stations);
    // A world without vehicle stations of the type, such as one whose network has not registered, shows nothing
    // and takes no garage.
    if (!vehicle || stations->VehicleStations().empty())
        return;
    // From here on each way out that sends nobody to this garage has to clear IsUsed. For a leg
    // that does end there, ReturnVehicle clears it when the leg is over.
    CTrafficStationGarage* const garage = stations->GetGarageStation();
    if (!garage)
        return;
    CTrafficStationBase* const origin = PickOne(stations->VehicleStations());
    const CDispatcherItem& trip = dispatcher->Data();
    const int64_t startTime = trip.StartTime.LocalValue;
    const int64_t endTime = trip.CompletionTime.LocalValue;
    const int64_t now = Now();
    // With 300 seconds left at a change of mode, about half of the vehicles are shown leaving;
    // with 120 left none are. The random draw comes last, so it is made only when the other two
    // conditions hold.
    if (endTime - now >= GarageLeavingSeconds && isGameModeChange && VisualRandom::Value() < 0.5f) {
        // The garage is only the origin of the leg that follows, and ReturnVehicle frees a garage
        // only as a destination, so it has to be freed here.
        garage->IsUsed = false;
        DispatchVehicleBackGarage(*vehicle, *garage, std::nullopt);
        return;
    }
    CTrafficPath path = FindPath(origin->DepartureSegment(), garage->CurveSegment());
    if (!path) {
        // A garage that nobody drives to is free for the next trip.
        garage->IsUsed = false;
        return;
    }
    // The way to the stopping point, not to the end of the garage's segment, with 10 added. For a
    // path of 400, a segment of 50 and a stop at 35, it is 400 - 15 + 10 = 395.
    const float distance =
        EvaluatePathDistance(*path) - (garage->CurveSegment().curveLength - garage->StationStopDistance()) + 10;
    CTrafficDispatchData placement{0, ETrafficDistanceType::Offset};
    float extra = 0;
    // A change of mode sets continuous, because the trip may have begun long before the scene was
    // shown and still has to be placed where it can arrive. Otherwise only a trip in its first two
    // seconds is moved forward.
    if (IsTimeLow(distance, vehicle->MaxSpeed(), startTime, endTime, extra, isGameModeChange))
        placement = {extra, ETrafficDistanceType::Interpolation};
    // In the last moments, and after the end, the vehicle is put straight at its stop. This comes
    // after the other placements so that it overrides them: with an end at 1000 it applies from
    // 998 on.
    if (now > endTime - 3)
        placement = {distance, ETrafficDistanceType::Forced};
    StartLeg(*vehicle, *origin, *garage, std::move(path), dispatcher->MaterialId(), placement);
    // A vehicle coming home from a material trip is loaded, and one coming from a contract is
    // empty.
    if (dispatcher->CurrentStatus() == EDispatcherStatus::GoForMaterial)
        SetVehicleMaterials(*vehicle, dispatcher->MaterialId());
}

// The leg out of a garage to a vehicle station drawn at random. The old leg ends first, so when no
// station, path or dispatcher is found the vehicle simply stays off the road.
void CTrafficManager::DispatchVehicleBackGarage(CTrafficVehicleBase& vehicle, CTrafficStationBase& garage,
                                                std::optional<CTrafficDispatchData> placement) {
    ReturnIfActive(vehicle);
    CTrafficStationBase* const destination = PickOne(VehicleStations(vehicle.TrafficType()));
    if (!destination)
        return;
    CTrafficPath path = FindPath(garage.DepartureSegment(), destination->CurveSegment());
    if (!path)
        return;
    CPlayerDataDispatcherDecorator* const dispatcher = DispatcherOf(vehicle.VehicleId(), true);
    if (!dispatcher)
        return;
    StartLeg(vehicle, garage, *destination, std::move(path), dispatcher->MaterialId(), placement);
    // Loaded only on a contract trip, since it is leaving to deliver; a vehicle leaving for
    // material has nothing to carry yet.
    if (dispatcher->CurrentStatus() == EDispatcherStatus::GoForContract)
        SetVehicleMaterials(vehicle, dispatcher->MaterialId());
}

// The return leg from a station to the first vehicle station that can be reached. It also settles
// the cargo, according to the kind of station the vehicle is leaving.
void CTrafficManager::DispatchVehicleBack(CTrafficVehicleBase& vehicle, CTrafficStationBase& station,
                                          std::optional<CTrafficDispatchData> placement) {
    const EMaterialId material = vehicle.VehicleData() ? vehicle.VehicleData()->Material : EMaterialId::None;
    ReturnIfActive(vehicle);
    CCurveSegmentBase& departure = station.DepartureSegment();
    // Starting on the segment before the departure shows the vehicle at the same point, with road behind it for its
    // trailers.
    CCurveSegmentBase* const before =
        departure.previousSegmentData.empty() ? nullptr : departure.previousSegmentData.front();
    if (before) {
        placement = placement.value_or(CTrafficDispatchData{});
        // Distances count from the start of the path, which now begins one segment earlier. If
        // that segment is 40 long and the vehicle was to start at 5, it starts at 45, the same
        // point on the road.
        placement->Distance += before->curveLength;
    }
    CTrafficStationBase* destination = nullptr;
    CTrafficPath path;
    for (CTrafficStationBase* candidate : VehicleStations(vehicle.TrafficType()))
        if ((path = FindPath(departure, candidate->CurveSegment()))) {
            destination = candidate;
            break;
        }
    if (!destination)
        return;
    if (before) {
        // The search ran from the departure itself, so the earlier segment is put in front here,
        // in a new list. This has to go together with the distance added above; doing one without
        // the other would shift the vehicle by that segment's length.
        auto longer = std::make_shared<std::vector<CCurveSegmentBase*>>();
        longer->reserve(path->size() + 1);
        longer->push_back(before);
        longer->insert(longer->end(), path->begin(), path->end());
        path = std::move(longer);
    }
    StartLeg(vehicle, station, *destination, std::move(path), material, placement);
    // Has to follow StartLeg, because SetDepotMaterials reads the material from the leg that
    // StartLeg has just given the vehicle.
    switch (station.Type()) {
    case ETrafficStationType::Material: SetVehicleMaterials(vehicle, material); break;
    case ETrafficStationType::Contract:
        // The load leaves the vehicle before the depot gets its pile, so the cargo is not shown in
        // both places.
        ReleaseVehicleMaterials(vehicle);
        SetDepotMaterials(vehicle, static_cast<CTrafficStationContract&>(station));
        break;
    case ETrafficStationType::Garage:
        if (const CPlayerDataDispatcherDecorator* dispatcher = DispatcherOf(vehicle.VehicleId(), true);
            dispatcher && dispatcher->CurrentStatus() == EDispatcherStatus::GoForContract)
            SetVehicleMaterials(vehicle, dispatcher->MaterialId());
        break;
    default: break;
    }
}

// Chooses what follows a finished leg. The order of the tests matters: arrival at a contract,
// material source or garage is looked at first, and only then whether the leg began at a garage,
// which means the vehicle has come out and now turns back.
void CTrafficManager::RequestDispatch(CTrafficVehicleBase& vehicle) {
    // This copy of the shared pointer keeps the finished leg alive while ReturnVehicle releases
    // the vehicle; both stations are read from it afterwards.
    const std::shared_ptr<CTrafficVehicleData> finished = vehicle.VehicleData();
    ReturnVehicle(vehicle);
    if (!finished)
        return;
    CTrafficStationBase& origin = *finished->OriginStation;
    CTrafficStationBase& destination = *finished->DestinationStation;
    const ETrafficStationType arrived = destination.Type();
    const CTrafficDispatchData leaving{destination.DepartureStartDistance(), ETrafficDistanceType::Offset};
    if (arrived == ETrafficStationType::Contract || arrived == ETrafficStationType::Material) {
        DispatchVehicleBack(vehicle, destination, leaving);
    } else if (arrived == ETrafficStationType::Garage) {
        // Once no dispatcher holds the vehicle any more, it stays in the garage and its round
        // ends.
        if (DispatcherOf(vehicle.VehicleId(), true))
            DispatchVehicleBackGarage(vehicle, destination, leaving);
    } else if (origin.Type() == ETrafficStationType::Garage) {
        DispatchVehicleGarage(vehicle.VehicleId(), false);
    } else if (arrived == ETrafficStationType::Enviro) {
        // Asks for new traffic of the same type, not for this vehicle: the route is drawn afresh
        // and the manager picks the vehicle.
        DispatchEnviro(vehicle.TrafficType(), false);
    } else if (arrived == ETrafficStationType::Premium) {
        DispatchVehiclePremium(vehicle.VehicleId());
    } else if (arrived == ETrafficStationType::City) {
        DispatchCity(vehicle.TrafficType(), false);
    } else {
        // A return leg has reached its vehicle station: out again while the trip lasts and there is time.
        DispatchVehicle(vehicle.VehicleId(), std::nullopt);
    }
}

// Takes a vehicle off the road and gives back what its leg held: the camera's follow, the garage,
// and the trailers. Calling it for an inactive vehicle does nothing, so the event is raised once
// for each leg.
void CTrafficManager::ReturnVehicle(CTrafficVehicleBase& vehicle) {
    if (!vehicle.IsActive())
        return;
    if (gameModeManager->ActiveGameMode() == EGameMode::World && !DispatcherOf(vehicle.VehicleId(), false))
        ReleaseVehicleFollow(vehicle.VehicleId(), false);
    // The garage is read from the leg's data, so this has to come before Release.
    if (vehicle.VehicleData())
        if (auto* garage = dynamic_cast<CTrafficStationGarage*>(vehicle.VehicleData()->DestinationStation))
            garage->IsUsed = false;
    vehicle.Release();
    // Its trailers and wagons go back to their pool, for the next leg of any vehicle.
    if (CTrafficComponentManager* components = GetComponentManager(vehicle.TrafficType()))
        components->ReturnComponents(vehicle.AddedComponents());
    // Raised last, when the garage is free and the trailers are back, so that a listener may start
    // another leg at once.
    OnVehicleReleased.Invoke(vehicle);
}

// Brings the vehicles on the road into line with a dispatcher that has changed. It works from the
// vehicle the dispatcher had before, as the dispatcher may have let go of it by now; without such
// a vehicle there is nothing to do.
void CTrafficManager::OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher,
                                          const SDispatcherItemPrototype& previous) {
    if (previous.Vehicle == EVehicleId::None)
        return;
    const auto apply = [this](CPlayerDataDispatcherDecorator* current, EVehicleId vehicle) {
        // Being busy is not enough: the dispatcher may already be out with another vehicle, so it
        // must also still be the one assigned to this one.
        const bool busy = current && current->IsBusy() && DispatcherOf(vehicle, false) == current;
        CTrafficVehicleBase* const instance = InstanceOf(vehicle);
        const bool speedingUp = instance && instance->ActiveState() == ETrafficVehicleState::SpeedUp;
        // A vehicle hurries off when its trip was sped up, or, in the city world, when its trip is
        // over. One already in that state is left alone, so its state is not entered twice.
        if (!speedingUp && ((current && current->IsAfterSpeedup) || (!busy && ActiveWorld == ETrafficWorld::City)))
            if (instance)
                SpeedUpVehicle(*instance);
        const bool collecting = current && dispatcherManager->IsDispatcherWaitingToCollectMaterial(current->Data().Id);
        // In the world mode the camera lets go of a vehicle whose trip is over or whose material
        // is waiting to be collected.
        if (gameModeManager->ActiveGameMode() == EGameMode::World && (!busy || collecting))
            ReleaseVehicleFollow(vehicle, false);
    };
    apply(&dispatcher, previous.Vehicle);
    // When several trips end together only one dispatcher tells of it, so every trip vehicle is looked at again.
    for (CTrafficVehicleManager* manager : vehicleManagerList) {
        // A copy of the list, so that changes made to the active vehicles while applying cannot
        // disturb the loop.
        const std::vector<CTrafficVehicleBase*> active = manager->GetActiveVehicles();
        for (CTrafficVehicleBase* vehicle : active)
            if (vehicle->Dispatcher() && vehicle->VehicleId() != previous.Vehicle)
                apply(DispatcherOf(vehicle->VehicleId(), true), vehicle->VehicleId());
    }
}

void CTrafficManager::SpeedUpVehicle(CTrafficVehicleBase& vehicle) {
    if (!vehicle.IsActive())
        return;
    // The pile appears now instead of on the return leg. DispatchVehicleBack may ask for it again
    // later, but SetDepotMaterials fills only an empty depot, so a pile still lying there is not
    // doubled.
    if (auto* contract = dynamic_cast<CTrafficStationContract*>(vehicle.VehicleData()->DestinationStation))
        SetDepotMaterials(vehicle, *contract);
    vehicle.ChangeState(ETrafficVehicleState::SpeedUp);
}

// Draws an origin and a different destination. If both draws give the same station, the
// destination is drawn once more; if that fails too, both come back null. A single null draw is
// passed on, so callers have to test both.
template <class Pick>
std::pair<CTrafficStationBase*, CTrafficStationBase*> CTrafficManager::PickRoute(Pick pick) {
    CTrafficStationBase* const origin = pick();
    CTrafficStationBase* destination = pick();
    for (int draws = 2; destination == origin && draws < 3; ++draws)
        destination = pick();
    if (destination == origin)
        return {nullptr, nullptr};
    return {origin, destination};
}

// Draws again while another vehicle still stands at the origin, up to four routes in all. The
// fourth is taken as it comes, and a draw without an origin ends the search.
template <class Pick>
std::pair<CTrafficStationBase*, CTrafficStationBase*>
CTrafficManager::PickAmbientRoute(ETrafficVehicleType type, Pick pick, bool interpolation) const {
    auto route = PickRoute(pick);
    // A leg placed somewhere along its path does not start at the station.
    for (int draws = 1; !interpolation && route.first && IsStartTaken(type, *route.first) && draws < 4; ++draws)
        route = PickRoute(pick);
    return route;
}

bool CTrafficManager::IsStartTaken(ETrafficVehicleType type, const CTrafficStationBase& origin) const {
    const CTrafficVehicleManager* const vehicles = GetVehicleManager(type);
    if (!vehicles)
        return false;
    return std::ranges::any_of(vehicles->GetActiveVehicles(), [&origin](const CTrafficVehicleBase* vehicle) {
        // A start counts as taken until the vehicle that left it has moved its own length plus 1:
        // one that is 12 long blocks the station until it is 13 away.
        return vehicle->VehicleData() && vehicle->VehicleData()->OriginStation == &origin &&
               vehicle->DistanceFromLegStart() < vehicle->VehicleLength() + 1;
    });
}

// Starts a leg of background traffic, for the enviro and the city routes alike. It has no
// dispatcher, cargo or trailers. A missing station, path or free vehicle means that nothing
// appears.
void CTrafficManager::DispatchAmbient(ETrafficVehicleType type, CTrafficStationBase* origin,
                                      CTrafficStationBase* destination, bool interpolation) {
    if (!origin || !destination)
        return;
    CTrafficPath path = FindPath(origin->DepartureSegment(), destination->CurveSegment());
    if (!path)
        return;
    CTrafficVehicleManager* const vehicles = GetVehicleManager(type);
    CTrafficVehicleBase* const vehicle = vehicles ? vehicles->GetEnviro() : nullptr;
    if (!vehicle || !vehicle->IsUsable())
        return;
    const float length = EvaluatePathDistance(*path);
    // With interpolation the vehicle appears anywhere along its path, so a scene can open with
    // traffic already spread out. Otherwise it starts within the first unit of the path.
    const CTrafficDispatchData placement =
        interpolation ? CTrafficDispatchData{VisualRandom::Range(0.0f, length), ETrafficDistanceType::Interpolation}
                      : CTrafficDispatchData{VisualRandom::Range(0.0f, 1.0f), ETrafficDistanceType::Offset};
    StartLeg(*vehicle, *origin, *destination, std::move(path), EMaterialId::None, placement, false);
}

void CTrafficManager::DispatchEnviro(ETrafficVehicleType type, bool interpolation) {
    CTrafficStationManager* const stations = GetStationManager(type);
    if (!stations)
        return;
    auto [origin, destination] =
        PickAmbientRoute(type, [stations] { return stations->GetEnviroStation(); }, interpolation);
    if (!origin || !destination)
        return;
    // Until the bridge is built, some traffic runs between the town and the chemical plant.
    if (!IsStoryContractFinished(ServerData::EStoryContract::Region1_BuildBridgeRight) &&
        VisualRandom::Value() < 0.1f) {
        // The drawn route is replaced as a whole, in either direction with equal chance. If one of
        // the two stations is not found, DispatchAmbient tests for null and shows nothing.
        origin = stations->FindEnviroStation(ETrafficEnviroPosition::Region1_City);
        destination = stations->FindEnviroStation(ETrafficEnviroPosition::Region1_ChemicalPlant);
        if (VisualRandom::Value() < 0.5f)
            std::swap(origin, destination);
    }
    DispatchAmbient(type, origin, destination, interpolation);
}

void CTrafficManager::DispatchCity(ETrafficVehicleType type, bool interpolation) {
    CTrafficStationManager* const stations = GetStationManager(type);
    if (!stations)
        return;
    auto [origin, destination] =
        PickAmbientRoute(type, [stations] { return stations->GetCityStation(); }, interpolation);
    if (!origin || !destination)
        return;
    // About one vehicle in twenty takes the fast lanes from one end of the highway to the other
    // instead of the route drawn above, in either direction.
    if (VisualRandom::Value() < 0.05f) {
        origin = stations->FindCityStation(ETrafficCityPosition::Highway_West_Fast);
        destination = stations->FindCityStation(ETrafficCityPosition::Highway_East_Fast);
        if (VisualRandom::Value() < 0.5f)
            std::swap(origin, destination);
    }
    DispatchAmbient(type, origin, destination, interpolation);
}

// Lists the vehicles that the shop's current offers contain and the player does not own. Offers
// already bought are passed over, and a vehicle found in several offers is listed once, at its
// first place. Below the opening level, or without a store, the list is empty.
std::vector<EVehicleId> CTrafficManager::GetPremiumVehicles() const {
    std::vector<EVehicleId> vehicles;
    if (!storeManager || Level() < ServerData::CConfigStaticVehicle::TrafficPremiumVehiclesOpenLevel)
        return vehicles;
    OrderedSet<EVehicleId> listed;
    for (const CDataSpecialOffer& offer : storeManager->GeneratedSpecialOffers()) {
        if (std::ranges::find(storeManager->PurchasedOffers(), offer.Id) != storeManager->PurchasedOffers().end())
            continue;
        const ServerData::CProductBase* const product =
            ServerData::CConfigStatic::StoreSortiment().GetProduct(offer.Id);
        if (!product)
            continue;
        for (ServerData::ERewardId reward : product->rewards)
            if (const auto* constant = ServerData::CConfigStatic::Rewards().Get<ServerData::CRewardConstant>(reward))
                for (const ServerData::CRewardVehicle& vehicle : constant->vehicles)
                    if (!vehicleManager->ContainsVehicle(vehicle.vehicleId) && listed.Add(vehicle.vehicleId))
                        vehicles.push_back(vehicle.vehicleId);
    }
    return vehicles;
}

void CTrafficManager::ProcessPremiumVehicles() {
    for (EVehicleId vehicle : GetPremiumVehicles())
        DispatchVehiclePremium(vehicle);
}

// Shows a vehicle from the shop's offers. It first tries to resume the leg kept in the cache for
// this world, moved on by the time that has passed; when there is none, or it would be finished by
// now, the vehicle gets a new route.
void CTrafficManager::DispatchVehiclePremium(EVehicleId vehicleId) {
    const STrafficCacheData cached = trafficCache->GetVehicleData(ActiveWorld, vehicleId);
    CTrafficVehicleBase* const vehicle = InstanceOf(vehicleId);
    if (cached.VehicleData) {
        if (!vehicle || !vehicle->IsUsable())
            return;
        ReturnIfActive(*vehicle);
        vehicle->SetCachedData(cached.VehicleData);
        const CTrafficVehicleData& leg = *cached.VehicleData;
        // For a path of 800, a cached distance of 300 and a speed of 20, after 15 seconds the
        // vehicle has moved 300 and resumes at 600. After 30 seconds it would be at 900, past the
        // end, and a new route is drawn below.
        const float advance = std::min(float(vehicle->MaxSpeed()) * float(Now() - cached.CacheTime), leg.PathDistance);
        if (leg.PathDistance > cached.VehicleDistance + advance) {
            // Coal only selects the kind of trailer or wagon here; no cargo is loaded on these
            // legs.
            vehicle->ConnectVehicleComponents(GetVehicleComponents(*vehicle, EMaterialId::Coal));
            SetVehicleParticles(*vehicle);
            // The leg is rebuilt as a new object, so setting its distance leaves the cached one as
            // it was.
            auto resumed = std::make_shared<CTrafficVehicleData>(*leg.OriginStation, *leg.DestinationStation,
                                                                 leg.VehiclePath, leg.PathDistance, leg.Material);
            resumed->SetVehicleDistance(cached.VehicleDistance + advance, ETrafficDistanceType::Interpolation);
            vehicle->InitVehicleSimulation(std::move(resumed));
            OnVehiclePremiumDispatched.Invoke(*vehicle);
            return;
        }
    }
    if (!vehicle || !vehicle->IsUsable())
        return;
    CTrafficStationManager* const stations = GetStationManager(vehicle->TrafficType());
    if (!stations)
        return;
    const auto [origin, destination] = PickRoute([stations] { return stations->GetPremiumStation(); });
    if (!origin || !destination)
        return;
    CTrafficPath path = FindPath(origin->DepartureSegment(), destination->CurveSegment());
    if (!path)
        return;
    // The vehicle is taken off its old leg only once a new one is certain, so a failed draw above
    // leaves it driving. After a cached leg that had run out it is already inactive and this does
    // nothing.
    ReturnIfActive(*vehicle);
    vehicle->ConnectVehicleComponents(GetVehicleComponents(*vehicle, EMaterialId::Coal));
    SetVehicleParticles(*vehicle);
    const float length = EvaluatePathDistance(*path);
    auto data =
        std::make_shared<CTrafficVehicleData>(*origin, *destination, std::move(path), length, EMaterialId::None);
    data->SetVehicleDistance(VisualRandom::Range(0.0f, 1.0f), ETrafficDistanceType::Offset);
    vehicle->InitVehicleSimulation(std::move(data));
    OnVehiclePremiumDispatched.Invoke(*vehicle);
}

// Fetches what the vehicle pulls: four wagons for a train that uses them, none for one that does
// not, and one component for any other vehicle. ReturnVehicle gives them back at the end of the
// leg.
std::vector<CTrafficVehicleComponent*> CTrafficManager::GetVehicleComponents(CTrafficVehicleBase& vehicle,
                                                                             EMaterialId material) {
    CTrafficComponentManager* const components = GetComponentManager(vehicle.TrafficType());
    if (!components)
        return {};
    const auto* const train = dynamic_cast<const CTrafficVehicleTrain*>(&vehicle);
    const int count = train ? (train->UseWagons ? 4 : 0) : 1;
    if (count == 0)
        return {};
    return components->GetComponents(
        components->GetComponentType(vehicle.TrafficId(), MaterialType(vehicle.TrafficType(), material)), count);
}

std::vector<CTrafficMaterialHolder*> CTrafficManager::GetMaterialHolders(CTrafficVehicleBase& vehicle,
                                                                         EMaterialId material) const {
    const ETrafficMaterialType type = MaterialType(vehicle.TrafficType(), material);
    // Without a material manager the list is empty. The loops in SetVehicleMaterials and
    // SetVehicleMaterial rely on this, since they use the manager without testing it themselves.
    if (!GetMaterialManager(vehicle.TrafficType()) || type == ETrafficMaterialType::None)
        return {};
    return vehicle.GetMaterialHolders(type);
}

// Fills the empty holders all at once and leaves loaded ones as they are, so a second call adds
// nothing.
void CTrafficManager::SetVehicleMaterials(CTrafficVehicleBase& vehicle, EMaterialId material) {
    CTrafficMaterialManager* const cargo = GetMaterialManager(vehicle.TrafficType());
    for (CTrafficMaterialHolder* holder : GetMaterialHolders(vehicle, material))
        if (!holder->HasMaterials())
            holder->SetMaterials(cargo->GetMaterials(material, holder->Size()), true);
}

void CTrafficManager::ReleaseVehicleMaterials(CTrafficVehicleBase& vehicle) {
    // The vehicle is asked directly, because this class's own GetMaterialHolders answers the type
    // None with an empty list.
    for (CTrafficMaterialHolder* holder : vehicle.GetMaterialHolders(ETrafficMaterialType::None))
        holder->Release();
}

// The slow counterpart of SetVehicleMaterials: each call fills the next empty holder and stops.
// Once all are loaded, further calls change nothing.
void CTrafficManager::SetVehicleMaterial(CTrafficVehicleBase& vehicle, EMaterialId material) {
    CTrafficMaterialManager* const cargo = GetMaterialManager(vehicle.TrafficType());
    // One holder a loading step, each piece rising into its slot.
    for (CTrafficMaterialHolder* holder : GetMaterialHolders(vehicle, material))
        if (!holder->HasMaterials()) {
            holder->SetMaterials(cargo->GetMaterials(material, holder->Size()), false);
            return;
        }
}

void CTrafficManager::SetVehicleParticles(CTrafficVehicleBase& vehicle) {
    if (CTrafficParticleManager* particles = GetParticleManager(vehicle.TrafficType()))
        particles->SetParticles(vehicle);
}

// Puts a pile of the leg's material on the depot at the contract's position. The vehicle must
// still have its leg, and the depot must be active and empty; otherwise nothing is taken from the
// material manager.
void CTrafficManager::SetDepotMaterials(CTrafficVehicleBase& vehicle, CTrafficStationContract& station) {
    CTrafficDepotManager* const depots = GetDepotManager(vehicle.TrafficType());
    CTrafficDepot* const depot = depots ? depots->GetDepot(station.contractPosition) : nullptr;
    if (!depot || !depot->IsActiveAndEnabled() || !depot->IsEmpty())
        return;
    CTrafficMaterialManager* const cargo = GetMaterialManager(vehicle.TrafficType());
    if (!cargo || !vehicle.VehicleData())
        return;
    const std::vector<CTrafficMaterial*> pieces =
        cargo->GetMaterials(vehicle.VehicleData()->Material, depot->MaterialCount());
    std::vector<Node*> nodes;
    for (CTrafficMaterial* piece : pieces)
        nodes.push_back(&piece->Owner());
    // The depot holds plain nodes, so it gets a callback that finds the piece on a node and
    // returns it when the depot lets go of it.
    depot->SetMaterials(std::move(nodes), Callback<Node&>(cargo, [](Node& node) {
                            if (auto* piece = node.Get<CTrafficMaterial>())
                                piece->Return();
                        }));
    // The pile pops up in its slots.
    for (CTrafficMaterial* piece : pieces) {
        piece->SetState(true);
        piece->ScaleUp();
    }
}

}  // namespace Brinmoor
