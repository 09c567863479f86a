/*
 * Turns a network's stored station records into live station objects and answers lookups on them.
 * The constructor does all the work in a fixed order: it makes the stations and files them by
 * segment, then links garages that share a place, then resolves the index lists of each vehicle
 * type into pointers. The later steps rely on station i coming from record i. The stations vector
 * owns the objects, and the segment map, garage links and vehicle lists hold plain pointers into
 * it. A bad index or kind throws, so no half-built set is left behind.
 */
#include "game/traffic/scene/stations/CTrafficWorldStations.h"

#include "game/traffic/network/CTrafficNetwork.h"
#include "platform/base/Value.h"

namespace Brinmoor {

using Platform::DataError;

namespace {

// The negative check comes before the cast to size_t, since -1 would otherwise turn into a huge
// index. A slot inside the range that holds null is refused as well, so callers can use the
// reference without a check.
CCurveSegmentBase& RequireSegment(const CTrafficNetwork& network, int index) {
    CCurveSegmentBase* const segment =
        index >= 0 && size_t(index) < network.Curves().size() ? network.Segment(index) : nullptr;
    if (!segment)
        throw DataError(
            fmt::format("A station of the network of {} stands on no segment ({})", network.World(), index));
    return *segment;
}

// Any negative index means that no segment was given and yields null, while an index of 0 or more
// must resolve. In a network of 40 curves, -1 gives null and 40 throws.
CCurveSegmentBase* OptionalSegment(const CTrafficNetwork& network, int index) {
    return index < 0 ? nullptr : &RequireSegment(network, index);
}

// A template because it needs only a type with these four members, not a common base that declares
// them.
template <class TStation>
void CopyRegion(TStation& station, const STrafficStationRecord& record) {
    station.activeRegion = record.activeRegion;
    station.disableRegion = record.disableRegion;
    station.requiredContract = record.requiredContract;
    station.contractStationStop = record.contractStationStop;
}

}  // namespace

std::unique_ptr<CTrafficStationBase> CTrafficWorldStations::MakeStation(const CTrafficNetwork& network,
                                                                        const STrafficStationRecord& record,
                                                                        const ITrafficStoryGates& gates) {
    // Resolved before the switch, so a record with a bad segment throws before any station is
    // made.
    CCurveSegmentBase& segment = RequireSegment(network, record.segment);
    std::unique_ptr<CTrafficStationBase> made;
    switch (record.kind) {
    case ETrafficStationType::Material: {
        auto station = std::make_unique<CTrafficStationMaterial>(segment);
        station->material = record.material;
        station->contractStationStop = record.contractStationStop;
        station->useParticles = record.useParticles;
        station->positionOffset = record.positionOffset;
        made = std::move(station);
        break;
    }
    case ETrafficStationType::Contract: {
        std::unique_ptr<CTrafficStationContract> station;
        // The chalet flag picks the derived type. The contract fields below are then set through
        // the base pointer for both types.
        if (record.chalet) {
            auto chalet = std::make_unique<CTrafficStationContractChalet>(segment);
            chalet->Construct(gates);
            chalet->secondaryDepartureSegment = OptionalSegment(network, record.secondaryDepartureSegment);
            // An empty list in the record leaves the chalet's own requiredContracts as they are
            // after Construct.
            if (!record.requiredContracts.empty())
                chalet->requiredContracts = record.requiredContracts;
            station = std::move(chalet);
        } else {
            station = std::make_unique<CTrafficStationContract>(segment);
        }
        station->contractPosition = record.contractPosition;
        // The range packs the minimum in x and the maximum in y.
        station->contractTaskMin = record.contractTaskRange.x;
        station->contractTaskMax = record.contractTaskRange.y;
        station->contractStationStop = record.contractStationStop;
        made = std::move(station);
        break;
    }
    case ETrafficStationType::Vehicle: made = std::make_unique<CTrafficStationVehicle>(segment); break;
    case ETrafficStationType::Garage: {
        auto station = std::make_unique<CTrafficStationGarage>(segment);
        station->position = record.garagePosition;
        made = std::move(station);
        break;
    }
    case ETrafficStationType::Enviro: {
        auto station = std::make_unique<CTrafficStationEnviro>(segment);
        station->position = record.enviroPosition;
        CopyRegion(*station, record);
        made = std::move(station);
        break;
    }
    case ETrafficStationType::City: {
        auto station = std::make_unique<CTrafficStationCity>(segment);
        station->position = record.cityPosition;
        made = std::move(station);
        break;
    }
    case ETrafficStationType::Premium: {
        auto station = std::make_unique<CTrafficStationPremium>(segment);
        station->position = record.premiumPosition;
        CopyRegion(*station, record);
        made = std::move(station);
        break;
    }
    // Throwing here ensures that made is not null once the switch is left.
    default: throw DataError(fmt::format("A station of the network of {} is of no kind", network.World()));
    }
    // These fields are common to all kinds, so a new kind needs only its own fields in the switch.
    // A null departureSegment stands for a record that names none.
    made->departureSegment = OptionalSegment(network, record.departureSegment);
    made->departureOffset = record.departureOffset;
    made->region = record.region;
    made->trafficType = record.trafficType;
    return made;
}

CTrafficWorldStations::CTrafficWorldStations(const CTrafficNetwork& network, const ITrafficStoryGates& gates)
    : world(network.World()) {
    const STrafficNetworkAsset& asset = network.Asset();
    stations.reserve(asset.stations.size());
    for (const STrafficStationRecord& record : asset.stations) {
        stations.push_back(MakeStation(network, record, gates));
        // The plain pointer stays valid when stations grows, because growth moves the unique_ptrs
        // and not the stations they own. Filing in record order gives StationsOn its stored order.
        stationsOnSegment[&stations.back()->CurveSegment()].push_back(stations.back().get());
    }
    // Garages name the garage that shares their place by its position.
    for (size_t i = 0; i < stations.size(); ++i) {
        // Index i serves both lists because each record has added exactly one station. This pass
        // waits until all stations exist, as a garage may name one that is stored after it.
        auto* const garage = dynamic_cast<CTrafficStationGarage*>(stations[i].get());
        if (!garage || asset.stations[i].sharedGarage == ETrafficGaragePosition::None)
            continue;
        // The link is set on this garage only; the other gets one back only if its own record
        // names a position. With several matches the last in stored order stays, and with none the
        // link is left untouched.
        for (const auto& other : stations)
            if (auto* const shared = dynamic_cast<CTrafficStationGarage*>(other.get());
                shared && shared != garage && shared->position == asset.stations[i].sharedGarage)
                garage->sharedGarage = shared;
    }
    const auto station = [&](int index) {
        if (index < 0 || size_t(index) >= stations.size())
            throw DataError(fmt::format("The network of {} lists a station that it lacks ({})", world, index));
        return stations[size_t(index)].get();
    };
    for (const STrafficWorldDataRecord& record : asset.worldData) {
        // The reference stays good because nothing more is added to worldData until this record's
        // two lists are filled.
        STrafficWorldData& data = worldData.emplace_back(STrafficWorldData{.World = world, .Type = record.type});
        for (int index : record.vehicleStations) {
            // Only vehicleStations must be of the Vehicle kind. customStations may hold any kind,
            // but their indices are still range-checked by the lookup.
            if (station(index)->Type() != ETrafficStationType::Vehicle)
                throw DataError(fmt::format("Station {} of the network of {} is no vehicle station", index, world));
            data.VehicleStations.push_back(station(index));
        }
        for (int index : record.customStations)
            data.CustomStations.push_back(station(index));
    }
}

const STrafficWorldData& CTrafficWorldStations::GetStationData(ETrafficVehicleType type) const {
    // Static, so the returned reference outlives the call and is shared by all worlds.
    static const STrafficWorldData empty = STrafficWorldData::Empty();
    for (const STrafficWorldData& data : worldData)
        if (data.Type == type)
            return data;
    return empty;
}

std::span<CTrafficStationBase* const> CTrafficWorldStations::StationsOn(const CCurveSegmentBase& segment) const {
    // The key is the segment's address, so callers must pass the network's own segment object and
    // not a copy. Using find keeps a segment without stations from gaining an entry.
    const auto found = stationsOnSegment.find(&segment);
    if (found == stationsOnSegment.end())
        return {};
    return found->second;
}

}  // namespace Brinmoor
