/*
 * Checks the player's level curves and rewards, then the warehouse upgrade table that the same
 * profile config serves. Rows are compared whole where possible, so a changed amount or a changed
 * order of materials shows up as a failure. Edge levels matter most: some lookups throw, some
 * return null and some fall back to a common reward.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum EMaterialId;

TEST(Profile, ExperienceFollowsItsCurves) {
    const CConfigStaticProfile& profile = CConfigStatic::Profile();
    // The first element is spelt as a std::pair because bare braces alone would give the list no
    // type to deduce.
    for (const auto& [level, xp] : {std::pair{1, 10}, {10, 105}, {100, 6000}, {399, 321595}})
        EXPECT_EQ(profile.GetXpNeededForNextLevel(level), xp) << level;
    // The curve is not monotonic: the need drops from 1323 at level 159 to 1029 at level 160
    // before it climbs again.
    for (const auto& [level, xp] : {std::pair{1, 2}, {100, 450}, {159, 1323}, {160, 1029}, {240, 1967}, {399, 8339}})
        EXPECT_EQ(profile.GetXpNeedPerContract(level), xp) << level;
}

TEST(Profile, EveryLevelFromTwoHasAReward) {
    const CConfigStaticProfile& profile = CConfigStatic::Profile();
    EXPECT_THROW(profile.GetLevelReward(1), std::out_of_range);
    // A level may give either kind of key, so the sum of both is what has to be positive.
    for (int level = 2; level <= profile.MAX_LEVEL; ++level)
        EXPECT_GT(profile.GetLevelReward(level).NormalKeys + profile.GetLevelReward(level).GoldenKeys, 0) << level;
    EXPECT_EQ(profile.GetLastUniqueLevelReward(), 400);
    // Levels past the last unique one do not throw. They share one reward of 40 normal keys,
    // however high the level.
    EXPECT_EQ(profile.GetLevelReward(5000), CConfigStaticLevelReward{.NormalKeys = 40});
    EXPECT_EQ(profile.GetLevelReward(4),
              (CConfigStaticLevelReward{.SoftCurrency = 75,
                                        .HardCurrency = 20,
                                        .NormalKeys = 50,
                                        .Materials = {{Steel, 40}},
                                        .Screws = {{ECurrency::CommonScrew, 26}, {ECurrency::RareScrew, 9}}}));
}

TEST(Profile, UnlockLevelsHandOutTheirFirstItems) {
    const CConfigStaticLevelReward& specialItems = CConfigStatic::Profile().GetLevelReward(18);
    EXPECT_EQ(specialItems.GoldenKeys, 300);
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(specialItems.Materials.size(), 13u);
    EXPECT_EQ(specialItems.Materials.front().Id, Mail);
    EXPECT_THAT(CConfigStatic::Profile().GetLevelReward(68).Materials,
                testing::ElementsAreArray(CConfigStaticProfile::EvolutionRewards));
}

TEST(Warehouse, LevelsAreRoundedHalfUp) {
    const struct {
        int level, capacity, population, price, items;
    } cases[] = {
        {1, 500, 300, 0, 0},     {2, 600, 400, 100, 0},        {3, 700, 450, 100, 0},           {5, 900, 600, 400, 1},
        {6, 1000, 1100, 500, 2}, {26, 3000, 16000, 40000, 15}, {54, 5800, 100000, 2000000, 52},
    };
    for (const auto& [level, capacity, population, price, items] : cases) {
        const CConfigStaticWarehouseLevelInfo& info = *CConfigStatic::Profile().GetWarehouseLevelInfo(level);
        EXPECT_EQ(std::tie(info.Level, info.Capacity, info.PopulationNeeded, info.Price),
                  std::tie(level, capacity, population, price));
        // Each of the three materials is needed in the same amount. A level that needs none must
        // have an empty list, not three entries of zero.
        const std::vector<SMaterial> needed{{Camera, items}, {Lock, items}, {Rack, items}};
        EXPECT_EQ(info.MaterialsNeeded, items > 0 ? needed : std::vector<SMaterial>()) << level;
    }
}

TEST(Warehouse, TheLastRowCannotBeReached) {
    // The count includes row 55, yet asking for it gives null, so 54 is the highest level with
    // data. Callers must check for null there, while level 0 throws.
    EXPECT_EQ(CConfigStatic::Profile().WarehouseLevels(), 55);
    EXPECT_EQ(CConfigStatic::Profile().GetWarehouseLevelInfo(55), nullptr);
    EXPECT_THROW(CConfigStatic::Profile().GetWarehouseLevelInfo(0), std::out_of_range);
}

TEST(Warehouse, AMaterialIsListedOnce) {
    CConfigStaticWarehouseLevelInfo info;
    // The second Lock is added to the existing entry, 1 + 3 = 4, and keeps its place ahead of
    // Rack.
    info.AddNeededMaterial(Lock, 1).AddNeededMaterial(Rack, 2).AddNeededMaterial(Lock, 3);
    EXPECT_EQ(info.MaterialsNeeded, (std::vector<SMaterial>{{Lock, 4}, {Rack, 2}}));
}

}  // namespace
}  // namespace ServerData
