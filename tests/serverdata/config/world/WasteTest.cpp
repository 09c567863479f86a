/*
 * Checks the rewards of waste containers and waste dumps, how the region scales them and how many
 * objects an area may hold. Random draws are tested in three ways: by the distinct results, by the
 * smallest and largest value, and, under a fixed seed, by frequency.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"
#include "tests/serverdata/config/Outcomes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum EWasteContainerReward;
using testing::ElementsAre;
using Testing::Extremes;
using testing::IsEmpty;
using Testing::Outcomes;
using testing::Pair;

// Dereferences the pointer from GetReward, which is null for None, so the id must name a
// configured preset.
const CConfigStaticWasteContainerRewardConfig& Preset(EWasteContainerReward id) {
    return *CConfigStatic::WasteContainer().GetReward(id);
}

TEST(WasteContainers, MorePresetsAppearWithTheLevel) {
    const CConfigStaticWasteContainer& containers = CConfigStatic::WasteContainer();
    const std::pair<int, size_t> cases[] = {{1, 14}, {9, 14}, {10, 16}, {14, 18}, {20, 26}, {69, 26}, {70, 28}};
    for (const auto& [level, presets] : cases)
        EXPECT_EQ(Outcomes([&] { return containers.GetRandomReward(level).Id; }).size(), presets) << level;
    EXPECT_TRUE(containers.CanGetContainerReward(1));
    EXPECT_FALSE(containers.CanGetContainerReward(0));
    // Level 0 has nothing to draw and throws, so CanGetContainerReward has to be asked first.
    EXPECT_THROW(containers.GetRandomReward(0), std::out_of_range);
    EXPECT_EQ(containers.GetReward(None), nullptr);
}

TEST(WasteContainers, RewardsAreNumberedFromOne) {
    const auto& preset = Preset(Reward2);
    EXPECT_EQ(preset.GetReward(2)->Currency, (SCurrency{ECurrency::LegendaryScrew, 2}));
    // Matches addresses, so the result must point into the preset's own Rewards and not at copies.
    // Id 2 leaves out index 1.
    EXPECT_THAT(preset.GetAllOtherRewards(2), ElementsAre(&preset.Rewards[0], &preset.Rewards[2]));

    const Testing::LogCapture log;
    EXPECT_EQ(preset.GetReward(4), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("No container reward with Id:4 found"));
}

TEST(WasteContainers, DrawsKeepToTheirChances) {
    // A fixed seed gives the same counts on each run.
    CSharedRandom::ReseedAll(1);
    int drawn[3] = {}, adFree = 0;
    for (int i = 0; i < 9000; ++i) {
        ++drawn[Preset(Reward2).GetRandomReward().Id - 1];
        adFree += CConfigStaticWasteContainer::TryGetFreeReward();
    }
    // Of 9000 draws about 5000, or 56%, fall on the first reward and 1500, or 17%, on the second,
    // which leaves about 2500 for the third. The free reward comes up about one time in ten.
    EXPECT_NEAR(drawn[0], 5000, 200);
    EXPECT_NEAR(drawn[1], 1500, 200);
    EXPECT_NEAR(adFree, 900, 100);
}

TEST(WasteContainers, TheRegionScalesAllButSpecialItemsAndHardCurrency) {
    const std::pair<EWasteContainerReward, int> cases[] = {
        {RewardSpecial7, 2}, {Reward9, 4}, {Reward4, 21}, {Reward2, 100}};
    for (const auto& [id, amount] : cases)
        EXPECT_EQ(Preset(id).Rewards[0].GetRewardValue(ERegion::Region3), amount) << EnumName(id);
}

TEST(WasteContainers, TheDesignLogWeighsEachReward) {
    const Testing::LogCapture log;
    CConfigStatic::WasteContainer().GameDesignLog();
    EXPECT_THAT(log.Infos(), IsEmpty());

    Preset(RewardSpecial3).LogDesignInfo();
    // The weights 5, 30 and 65 add up to 100. The last two lines are matched by their beginning
    // alone, so the figures that end them may change.
    EXPECT_THAT(log.Infos(), ElementsAre("Container preset RewardSpecial3 ", std::string(41, '='),
                                         "Reward 1 [BuildingPlans:1] WP:5(%) KPI: 2",
                                         "Reward 2 [HardCurrency:5] WP:30(%) KPI with weight: 3",
                                         testing::StartsWith("Reward 3 [SoftCurrency:60] WP:65(%) KPI with weight: "),
                                         testing::StartsWith("KPI presetu: ")));
}

TEST(WasteDumps, RewardsExcludeTheirMaximumAndRoundMaterialsUp) {
    const std::vector<CWasteDumpRewardConfig>& rewards = CConfigStatic::WasteDump().GetRewards();
    // Has to hold before the draws below, which index up to 46, the last place.
    ASSERT_EQ(rewards.size(), 47u);
    const auto range = [&](size_t place, ERegion region) {
        return Extremes([&] { return rewards[place].GetRewardValue(region); });
    };
    EXPECT_THAT(range(0, ERegion::Region3), Pair(10, 18));
    EXPECT_EQ(rewards[15].CurrencyId, ECurrency::EpicScrew);
    EXPECT_THAT(range(15, ERegion::Region1), Pair(1, 1));
    EXPECT_EQ(rewards[46].Material, EObtainingDifficultyMaterial::Hard);
    EXPECT_THAT(range(46, ERegion::Region2), Pair(2, 5));
}

TEST(WasteDumps, EachAreaHoldsItsShare) {
    using Area = CWasteSpawnRatio::ESpawnRatio;
    const CWasteSpawnRatio& ratio = CConfigStatic::WasteDump().SpawnRatio;
    // Each row gives the count at which an area is full. With old continents City drops from 7 to
    // 4 and OldContinent gets 3, so the two together still make 7.
    const std::tuple<Area, bool, int> fullAt[] = {{Area::City, false, 7},
                                                  {Area::LatestContinent, false, 7},
                                                  {Area::City, true, 4},
                                                  {Area::LatestContinent, true, 7},
                                                  {Area::OldContinent, true, 3}};
    for (const auto& [area, hasOldContinents, count] : fullAt) {
        // The method answers whether the area is already full: City without old continents gives
        // false at 6 and true at 7.
        EXPECT_FALSE(ratio.MaxAllowedObjectsSpawned(area, count - 1, hasOldContinents)) << EnumName(area);
        EXPECT_TRUE(ratio.MaxAllowedObjectsSpawned(area, count, hasOldContinents)) << EnumName(area);
    }
    EXPECT_THROW(ratio.MaxAllowedObjectsSpawned(Area::OldContinent, 0, false), std::out_of_range);
}

}  // namespace
}  // namespace ServerData
