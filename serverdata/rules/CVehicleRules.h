/// What client and server both compute about vehicles and the workshop, so that a prediction and the server's answer
/// agree to the last second.
#pragma once

#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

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
    /// A broken vehicle goes on no trip until it is repaired. Only a reliability worn down to 0 counts: with stars a
    /// trip wears less than a hundredth, so small values above it still run.
    static bool IsBroken(double reliability) { return reliability > -1e-8 && reliability < 1e-8; }
    /// A repair restores full reliability, so a vehicle that has it needs none.
    static bool NeedsRepair(double reliability) { return reliability < 1 - 1e-8; }
    /// What the stars of a vehicle add to its bought capacity.
    static int EvolutionCapacityBonus(int stars);
    /// What a vehicle carries on a trip: its bought capacity and its stars' bonus.
    static int CarriedCapacity(int currentCapacity, int stars) {
        return currentCapacity + EvolutionCapacityBonus(stars);
    }
    /// How many vehicles of a transport type may be out at once (on a trip or waiting for collection) when the city
    /// building of that type has `buildingLevel`; 0 without the building.
    static int MaxVehiclesInAction(ETransportType type, int buildingLevel);
    /// A trip counts towards the vehicle's uses from the same level.
    static int UsesAfterTrip(int uses, int playerLevel);
    /// The order of a region's vehicles in the vehicles menu, descending throughout: the rarer, then road before
    /// rail, air and sea, then the higher id. Negative when `x` comes first, 0 for the same vehicle.
    static int CompareMenuOrder(ERarity xRarity, ETransportType xType, EVehicleId xId, ERarity yRarity,
                                ETransportType yType, EVehicleId yId) {
        if (xRarity != yRarity)
            return int(xRarity) > int(yRarity) ? -1 : 1;
        if (xType != yType)
            return int(xType) > int(yType) ? -1 : 1;
        if (xId != yId)
            return int(xId) > int(yId) ? -1 : 1;
        return 0;
    }
};

}  // namespace ServerData
