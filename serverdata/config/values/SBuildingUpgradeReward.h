/// One effect of a level of a city building: its change against the level before, and the total so far.
#pragma once

#include "serverdata/config/ids/City.h"

namespace ServerData {

struct SBuildingUpgradeReward {
    EBuildingReward id{};
    float relativeValueChange = 0;
    bool isPercentage = false;
    int TotalValueOnLevel = 0;

    SBuildingUpgradeReward() = default;
    /// A percentage is given as a fraction and kept in percent.
    SBuildingUpgradeReward(EBuildingReward id, float value, bool isPercentage = false);

    /// Adds this level's change to the total of the same effect one level below.
    void CalculateTotalPopulation(const SBuildingUpgradeReward& previous);
};

}  // namespace ServerData
