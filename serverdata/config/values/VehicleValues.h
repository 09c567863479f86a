/// The small records that the vehicle tables hand out.
#pragma once

#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

#include <vector>

namespace ServerData {

/// A vehicle that every new player owns.
struct CInitialPlayerVehiclesData {
    EVehicleId Vehicleid{};
    int InitialCapacity = 0;

    bool operator==(const CInitialPlayerVehiclesData&) const = default;
};

struct SMaterialToRepair {
    EMaterialId Material{};
    int Count = 0;
    FIELDS(Material, Count)

    std::string ToString() const;
    bool operator==(const SMaterialToRepair&) const = default;
};

struct SVehicleRepairPrice {
    SCurrency StaticCurrencyPrice;
    std::vector<SMaterialToRepair> Materials;
    FIELDS(StaticCurrencyPrice, Materials)

    bool operator==(const SVehicleRepairPrice&) const = default;
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::SMaterialToRepair> : ServerData::DebugText {};
