/*
 * Checks how one trip changes a vehicle's reliability and its count of uses, below and at the
 * unlock level. Most expected reliabilities are computed from the configured loss, so they follow
 * a change of the configuration, while the VIP case expects a fixed 0.99.
 */
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/rules/CVehicleRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ServerData {
namespace {

TEST(VehicleRules, ATripWearsByTheRegionsLossLessTheStarsShareNeverBelowNothing) {
    const int level = CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel();
    const double loss = CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(ERegion::Region2, false,
                                                                                             EContractType::Casual);
    // Were the loss exactly 0.01, the VIP case at the end would pass even if the contract type
    // were ignored.
    ASSERT_GT(loss, 0.01);
    EXPECT_EQ(CVehicleRules::ReliabilityAfterTrip(1, 0, ERegion::Region2, false, EContractType::Casual, level - 1), 1)
        << "no wear below the level";
    EXPECT_EQ(CVehicleRules::UsesAfterTrip(4, level - 1), 4);
    EXPECT_EQ(CVehicleRules::UsesAfterTrip(4, level), 5);
    // Rounded to four decimals: a loss of 0.03 would give 9700 / 10000 = 0.97.
    EXPECT_DOUBLE_EQ(CVehicleRules::ReliabilityAfterTrip(1, 0, ERegion::Region2, false, EContractType::Casual, level),
                     std::round((1 - loss) * 10000) / 10000);
    // Only half a trip's loss is left, so the result stops at 0 instead of going negative.
    EXPECT_EQ(CVehicleRules::ReliabilityAfterTrip(loss / 2, 0, ERegion::Region2, false, EContractType::Casual, level),
              0);
    EXPECT_DOUBLE_EQ(CVehicleRules::ReliabilityAfterTrip(1, 5, ERegion::Region2, false, EContractType::Casual, level),
                     std::round((1 - loss / 10) * 10000) / 10000)
        << "five stars save nine tenths";
    EXPECT_DOUBLE_EQ(CVehicleRules::ReliabilityAfterTrip(1, 0, ERegion::Region2, false, EContractType::Vip, level),
                     0.99)
        << "a VIP contract wears by a fixed loss";
}

}  // namespace
}  // namespace ServerData
