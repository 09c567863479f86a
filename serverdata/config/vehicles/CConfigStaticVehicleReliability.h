/// How much a trip wears a vehicle, and what the repair costs. Client and server draw the repair items from the same
/// seed, so the sequence of draws must never change.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/SMinMax.h"
#include "serverdata/config/values/VehicleValues.h"

namespace ServerData {

struct CConfigVehicleRepairPrice {
    /// The counts of earlier repairs that the row covers. A negative `max` marks the row for all other counts.
    SMinMax MaxRepairsCountUntilConfigIsValid;
    SCurrency StaticCurrencyPrice;
    /// How many different repair items.
    int RequiredMaterialsCount = 0;
    /// How many of each.
    SMinMax RequiredMaterialsAmount;
};

/// The rows of one region.
struct CConfigVehicleRepairPriceWrapper {
    std::vector<CConfigVehicleRepairPrice> Configs;
    std::optional<CConfigVehicleRepairPrice> Fallback;
};

class CConfigStaticVehicleReliabilityBase {
public:
    /// `vehicleRepairsCount` counts all the player's repairs in that region. Logs an error for a region without rows.
    const CConfigVehicleRepairPrice* GetConfig(int vehicleRepairsCount, ERegion vehicleRegion) const;
    /// Throws when no row applies.
    SVehicleRepairPrice GetRepairPrice(int vehicleRepairsCount, EVehicleId vehicleId, ERegion vehicleRegion,
                                       int playerRandomSeed) const;

protected:
    void AddRepairPrice(ERegion region, const CConfigVehicleRepairPrice& price);

private:
    OrderedMap<ERegion, CConfigVehicleRepairPriceWrapper> configs;
};

class CConfigStaticVehicleReliability : public CConfigStaticVehicleReliabilityBase {
public:
    static constexpr double ReliabilityDecreasePerTripForMaterial = 0.01;

    CConfigStaticVehicleReliability();

    /// The player level from which vehicles wear.
    static int VehicleReliabilityUnlockLevel();
    /// As a fraction of full reliability, before evolution saves some of it.
    static double GetReliabilityDecreaseAmountPerTrip(ERegion vehicleRegion, bool isGoingForMaterial,
                                                      EContractType contractType);
};

}  // namespace ServerData
