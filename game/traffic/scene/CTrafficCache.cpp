/*
 * Records where each trip vehicle stood when the player left a world and works out where it should
 * be on the next visit. CacheWorld fills one map of records per world, and LoadWorld uses it on
 * return. On a continent LoadContinent moves each busy vehicle on by the time passed, then sends
 * it along its leg or the following one. The city keeps no positions: LoadCity sends its vehicles
 * out from the garage again. Records of vehicles without a busy dispatcher stay behind until
 * GetVehicleData takes them or the next CacheWorld clears them.
 */
#include "game/traffic/scene/CTrafficCache.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::EVehicleId;

DEFINE_COMPONENT(CTrafficCache)

namespace {

/// Below this level the city shows no trips when it is entered again.
constexpr int CityTripsLevel = 12;

/// The length of the segment that a way back from the station starts on, ahead of its departure; 0 without one.
float SegmentBeforeDeparture(CTrafficStationBase& station) {
    const CCurveSegmentBase& departure = station.DepartureSegment();
    return departure.previousSegmentData.empty() ? 0.0f : departure.previousSegmentData.front()->curveLength;
}

}  // namespace

void CTrafficCache::Store(std::map<EVehicleId, STrafficCacheData>& records, EVehicleId vehicle, int64_t now,
                          bool mustBeActive) {
    CTrafficVehicleBase* const instance = trafficManager->GetVehicle(vehicle);
    // A vehicle without a leg has nothing to resume. The last test keeps the first record, so a
    // premium vehicle that also has a busy dispatcher is not recorded twice.
    if (!instance || !instance->VehicleData() || (mustBeActive && !instance->IsActive()) || records.contains(vehicle))
        return;
    // Measured from the leg's own start, so that the leg rebuilt on return, which gives the chain the same clearance,
    // puts the vehicle back where it stood.
    records[vehicle] = {vehicle, now, instance->VehicleData(), instance->DistanceFromLegStart()};
}

void CTrafficCache::CacheWorld(ETrafficWorld world) {
    std::map<EVehicleId, STrafficCacheData>& records = vehicleCache[world];
    // Leaving a world makes its entry even when no vehicle is on a trip, and LoadWorld takes that
    // entry as the sign of an earlier visit.
    records.clear();
    const int64_t now = trafficManager->Now();
    for (const CPlayerDataDispatcherDecorator* dispatcher : trafficManager->Dispatchers().GetBusyDispatchers())
        Store(records, dispatcher->AssignedVehicle(), now, false);
    for (EVehicleId vehicle : trafficManager->GetPremiumVehicles())
        Store(records, vehicle, now, true);
}

bool CTrafficCache::LoadWorld(ETrafficWorld world) {
    const auto found = vehicleCache.find(world);
    if (found == vehicleCache.end())
        return false;
    if (world == ETrafficWorld::City)
        LoadCity();
    else
        LoadContinent(found->second);
    return true;
}

void CTrafficCache::LoadCity() {
    // LoadWorld still returns true after this return, so the caller does not start the trips
    // itself: at level 11 a second visit shows none, at level 12 it shows them.
    if (trafficManager->Level() < CityTripsLevel)
        return;
    CPlayerDataDispatchersManager& dispatchers = trafficManager->Dispatchers();
    for (const CPlayerDataDispatcherDecorator* dispatcher : dispatchers.GetDispatchersWaitingToCollectMaterial())
        trafficManager->DispatchVehicleGarage(dispatcher->AssignedVehicle(), true);
    for (const CPlayerDataDispatcherDecorator* dispatcher : dispatchers.GetBusyDispatchers())
        trafficManager->DispatchVehicleGarage(dispatcher->AssignedVehicle(), true);
}

void CTrafficCache::LoadContinent(std::map<EVehicleId, STrafficCacheData>& records) {
    const int64_t now = trafficManager->Now();
    for (const CPlayerDataDispatcherDecorator* dispatcher : trafficManager->Dispatchers().GetBusyDispatchers()) {
        const EVehicleId vehicle = dispatcher->AssignedVehicle();
        const auto found = records.find(vehicle);
        CTrafficVehicleBase* const instance = trafficManager->GetVehicle(vehicle);
        if (found == records.end() || !instance)
            continue;
        // Copied before the erase, which would leave `found` dangling. The copy's shared pointer
        // also keeps `leg` valid through the dispatch below.
        const STrafficCacheData record = found->second;
        records.erase(found);
        CTrafficVehicleData& leg = *record.VehicleData;
        instance->SetCachedData(record.VehicleData);
        // Assumes top speed for the whole absence, capped at one leg length. On a leg of 1000 at
        // speed 20 from distance 300, 10 seconds give 500, still on this leg; 60 seconds give
        // 1200, capped to 1000, so 1300 in all.
        const float advance = std::min(float(instance->MaxSpeed()) * float(now - record.CacheTime), leg.PathDistance);
        float distance = record.VehicleDistance + advance;
        const bool outbound =
            leg.DispatchType == ETrafficDispatchType::Material || leg.DispatchType == ETrafficDispatchType::Contract;
        const bool back = leg.DispatchType == ETrafficDispatchType::City;
        if (distance < leg.PathDistance) {
            if (outbound)
                trafficManager->DispatchVehicle(vehicle,
                                                CTrafficDispatchData{distance, ETrafficDistanceType::Interpolation});
            else if (back)
                // The recorded distance already covers the segment before the departure, which the rebuilt way
                // back puts in front of its path again.
                trafficManager->DispatchVehicleBack(
                    *instance, *leg.OriginStation,
                    CTrafficDispatchData{std::max(0.0f, distance - SegmentBeforeDeparture(*leg.OriginStation)),
                                         ETrafficDistanceType::Interpolation});
            else
                trafficManager->DispatchVehicle(vehicle, std::nullopt);
            continue;
        }
        // The leg was finished during the absence, and what is left counts from the start of the
        // next: 1300 on a leg of 1000 becomes 300. The cap above keeps this at or below the
        // recorded distance, so one change of leg is enough.
        distance -= leg.PathDistance;
        if (outbound)
            trafficManager->DispatchVehicleBack(*instance, *leg.DestinationStation,
                                                CTrafficDispatchData{distance, ETrafficDistanceType::Interpolation});
        else if (back)
            trafficManager->DispatchVehicle(vehicle,
                                            CTrafficDispatchData{distance, ETrafficDistanceType::Interpolation});
        else
            trafficManager->DispatchVehicle(vehicle, std::nullopt);
    }
}

STrafficCacheData CTrafficCache::GetVehicleData(ETrafficWorld world, EVehicleId vehicle) {
    // Looked up with find, since operator[] would add an entry for a world never left and
    // LoadWorld would then take it for a visited one.
    const auto records = vehicleCache.find(world);
    if (records == vehicleCache.end())
        return {};
    const auto found = records->second.find(vehicle);
    if (found == records->second.end())
        return {};
    STrafficCacheData record = found->second;
    records->second.erase(found);
    return record;
}

}  // namespace Brinmoor
