/// The designers' printout of how long a region's vehicles take to collect.
#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace ServerData {

namespace {

// Counts whatever the vehicle config returns for this rarity and region over all transport types;
// a pairing with no vehicles gives 0, which the attempts formula below handles on its own.
int GetAmountOfVehiclesFromRegionByRarity(ERegion region, ERarity rarity) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    return static_cast<int>(vehicles.GetVehicles(rarity, region, ETransportType::All, false, ELiveEvent::None).size());
}

/// A rough figure: the crates it takes to draw one particular vehicle, for each of the vehicles.
int CalculateTotalAttemptsRequiredForItemsOfSameRarity(double dropChance, int count) {
    // The rarity's chance is split evenly among its vehicles, so with a chance of 0.5 and 4
    // vehicles one particular vehicle has 0.125, takes 8 crates, and all four take 32. A count of
    // 0 returns early to keep the division by zero out.
    return count == 0 ? 0 : CMath::RoundToInt(1 / (dropChance / count) * count);
}

void CalculateDropChances(const CRewardGeneratedVehicle& crate, ERegion region) {
    CDebug::LogConsole(fmt::format("{}", crate.rewardId));
    CDebug::LogConsole("Rarity | vehicles | crates to collect them");
    int mostAttempts = 0;
    for (const auto& [rarity, dropChance] : crate.sortedRarities) {
        const int count = GetAmountOfVehiclesFromRegionByRarity(region, rarity);
        const int attempts = CalculateTotalAttemptsRequiredForItemsOfSameRarity(dropChance, count);
        CDebug::LogConsole(fmt::format("{} | {} | {}", rarity, count, attempts));
        // The largest figure is kept instead of the sum, because the same crates count towards
        // every rarity at once: rarities needing 32 and 90 crates give 90.
        mostAttempts = std::max(mostAttempts, attempts);
    }
    CDebug::LogConsole(fmt::format("Crates to collect all: {}", mostAttempts));
}

}  // namespace

void CConfigStaticRewards::CheckVehicleDropChancesForRegion(ERegion region) const {
    CDebug::LogConsole(fmt::format("Vehicle drop chances in {}", region));
    // The result of Get is dereferenced directly, so each id in BasicVehicleBoxes has to name a
    // CRewardGeneratedVehicle.
    for (const ERewardId crate : BasicVehicleBoxes)
        CalculateDropChances(*Get<CRewardGeneratedVehicle>(crate), region);
}

}  // namespace ServerData
