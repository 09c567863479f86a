/// What client and server both compute about vehicles and the workshop, so that a prediction and the server's answer
/// agree to the last second.
#pragma once

#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"

#include <cstdint>

namespace ServerData {

struct CVehicleRules {
    /// The seconds of a merge of items of tier `stars` in a workshop of that level, truncated toward zero. Throws for
    /// a level that the workshop does not have.
    static int64_t MergingDuration(int stars, int workshopLevel);

    /// A vehicle's reliability after one trip in its region, to four decimals and never below 0: the region's loss
    /// (a fixed one for a material or a VIP contract), less the share that its stars save. Vehicles wear only from
    /// the level of the second region on; below it the reliability stays.
    static double ReliabilityAfterTrip(double reliability, int stars, ERegion vehicleRegion, bool isGoingForMaterial,
                                       EContractType contractType, int playerLevel);
    /// What the stars of a vehicle add to its bought capacity.
    static int EvolutionCapacityBonus(int stars);
    /// What a vehicle carries on a trip: its bought capacity and its stars' bonus.
    static int CarriedCapacity(int currentCapacity, int stars) {
        return currentCapacity + EvolutionCapacityBonus(stars);
    }
    /// A trip counts towards the vehicle's uses from the same level.
    static int UsesAfterTrip(int uses, int playerLevel);
};

}  // namespace ServerData
