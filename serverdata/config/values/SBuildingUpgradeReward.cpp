/*
 * Turns a change into a whole total, for one level alone or on top of the level below, so levels
 * have to be totalled from the lowest up.
 */
#include "serverdata/config/values/SBuildingUpgradeReward.h"

#include "platform/base/Math.h"

namespace ServerData {

// The total reads `relativeValueChange`, which therefore has to stay declared before it. A
// percentage of 0.25 is kept as 25.
SBuildingUpgradeReward::SBuildingUpgradeReward(EBuildingReward id, float value, bool isPercentage)
    : id(id),
      relativeValueChange(isPercentage ? value * 100 : value),
      isPercentage(isPercentage),
      TotalValueOnLevel(Truncate(relativeValueChange)) {}

void SBuildingUpgradeReward::CalculateTotalPopulation(const SBuildingUpgradeReward& previous) {
    // Replaces the total instead of adding to it: a change of 25 over a previous 40 gives 65,
    // however often it is called.
    TotalValueOnLevel = Truncate(relativeValueChange + static_cast<float>(previous.TotalValueOnLevel));
}

}  // namespace ServerData
