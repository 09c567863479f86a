/*
 * Pins the lookups of the story contract configuration to what its rows give: order, task numbers,
 * final rewards, the tasks made from them and the reward report. The tests read the shared object
 * behind CConfigStatic::StoryContracts(), so an edit of the rows can change an expected count or
 * neighbour here. Lookups that find nothing answer with null, an empty list, None or -1, while
 * generating a task throws. Where log entries matter, a LogCapture has to exist before the call
 * that writes them.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum EStoryContract;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, which is what the callers check, and dereferences each pointer, so
// the list must hold no null.
std::vector<EStoryContract> Ids(const CConfigStaticStoryContract::Items& items) {
    std::vector<EStoryContract> ids;
    for (const CConfigStaticStoryContractItem* item : items)
        ids.push_back(item->StoryContract);
    return ids;
}

TEST(StoryContracts, ARegionIsListedByLevelAndThenAsWritten) {
    const CConfigStaticStoryContract& story = CConfigStatic::StoryContracts();
    const std::vector<EStoryContract> second = Ids(story.GetContractsFromRegion(ERegion::Region2));
    ASSERT_EQ(second.size(), 28u);
    EXPECT_EQ(second[0], Region2_SulfurMine);
    EXPECT_EQ(second[11], Region2_CrudeOilField);
    EXPECT_THAT(std::vector(second.end() - 7, second.end()),
                ElementsAre(Region2_SmartFieldPart02, Region2_SolarPowerPlant, Region2_OilRigExplosion,
                            Region2_OasisCleaning, Region2_Motorsport, Region2_GoldenPyramid,
                            Region2_ChemicalsFactory));
    EXPECT_THAT(story.GetContractsFromRegion(ERegion::None), IsEmpty());
}

TEST(StoryContracts, UpToALevelTheLatestRegionComesFirst) {
    const CConfigStaticStoryContract& story = CConfigStatic::StoryContracts();
    const std::vector<EStoryContract> ids = Ids(story.GetContractsUpToLevel(15, ERegion::Region2));
    // Region 2 adds the 12 contracts open by level 15, at indexes 0 to 11, and the 24 of Region 1
    // follow from index 12. Index 11 is therefore the same contract as in the list of Region 2
    // alone.
    ASSERT_EQ(ids.size(), 12u + 24u);
    EXPECT_EQ(ids[11], Region2_CrudeOilField);
    EXPECT_EQ(ids[12], Region1_RoadClosed);
    EXPECT_EQ(ids.back(), Region1_SteelFactory);
    EXPECT_THAT(story.GetContractsUpToLevel(0, ERegion::Region2), IsEmpty());
}

TEST(StoryContracts, TasksAreNumberedFromOne) {
    const CConfigStaticStoryContractItem& area = *CConfigStatic::StoryContracts().GetStoryContract(Region2_Area51);
    EXPECT_EQ(area.GetLastTask(), 8);
    // Task 0 stands for the time before the first task, so its successor is 1; the last task, 8,
    // has none and gives -1.
    for (const auto& [task, next] : {std::pair(0, 1), {7, 8}, {8, -1}})
        EXPECT_EQ(area.GetNextTask(task), next);
    EXPECT_EQ(area.GetTask(8)->Task, 8);
    EXPECT_EQ(area.GetTask(0), nullptr);
    EXPECT_EQ(area.GetTask(9), nullptr);
}

TEST(StoryContracts, FindsFinalRewardsAndTutorialStates) {
    const CConfigStaticStoryContract& story = CConfigStatic::StoryContracts();
    EXPECT_EQ(story.GetAllFinalRewards().size(), 23u);
    EXPECT_EQ(story.GetFinalReward(Region1_GiftFromZizud)->VehicleId, EVehicleId::DakotaDC3);
    EXPECT_TRUE(story.GetFinalReward(Region6_Mill)->IsWorldBuildingUnlockedButNotShownAsFinalReward);
    EXPECT_EQ(story.GetFinalReward(Region1_Atomium), nullptr);
    EXPECT_EQ(story.GetStoryContractWithFinalRewardAsWorldBuilding(EWorldBuildingId::CoalMine)->StoryContract,
              Region1_RoadClosed);
    EXPECT_EQ(story.GetStoryContractWithFinalRewardAsWorldBuilding(EWorldBuildingId::PlayerCity_Continent1), nullptr);

    EXPECT_EQ(story.GetTutorialStateShowingStoryTask(Region1_CoalForWaterPurifier, 2), ETutorialState::TrainClaimed);
    // The contract has two tasks, so 3 lies past its end and yields None.
    EXPECT_EQ(story.GetTutorialStateShowingStoryTask(Region1_CoalForWaterPurifier, 3), ETutorialState::None);
    EXPECT_EQ(story.GetTutorialStateShowingStoryTask(Region1_IronOreMineFix, 1), ETutorialState::None);
}

TEST(StoryContracts, AContractWithoutARowIsLogged) {
    const CConfigStaticStoryContract& story = CConfigStatic::StoryContracts();
    const Testing::LogCapture log;
    EXPECT_EQ(story.GetStoryContract(Region6_TidalPowerStation), nullptr);
    // Checked before the two calls below, so whatever they log does not count here.
    EXPECT_THAT(log.Errors(), ElementsAre("Story contract Region6_TidalPowerStation not added"));
    EXPECT_EQ(story.GetFinalReward(Region6_TidalPowerStation), nullptr);
    EXPECT_EQ(story.GetTutorialStateShowingStoryTask(Region6_TidalPowerStation, 1), ETutorialState::None);
}

TEST(StoryContracts, GeneratesATaskFromItsRowAndPosition) {
    const CConfigStaticStoryContract& story = CConfigStatic::StoryContracts();
    const CConfigStaticStoryContractItem& purifier = *story.GetStoryContract(Region1_CoalForWaterPurifier);
    using C = ECurrency;
    // Position 2 picks the second task. It pays 25 soft keys, half of the 50 that the report below
    // gives for the whole contract.
    const CStoryContractTemplate expected{
        .Id = "0123abcd-4",
        .Type = EContractType::Story,
        .Customer = ECustomer::Liesel,
        .AccessibleBy = ETransportType::Sea | ETransportType::Rail,
        .Region = ERegion::Region1,
        .MaterialToTransport = EMaterialId::Coal,
        .InitialMaterialAmount = 16,
        .TravelTime = 8,
        .Rewards = {5, {{C::SoftCurrency, 0}, {C::HardCurrency, 0}, {C::SoftKey, 25}, {C::HardKey, 0}}, {}},
        .ContractPosition = EContractPosition::Region1_WaterPurifier,
        .ContractStoryContext = {Region1_CoalForWaterPurifier, 2}};
    EXPECT_EQ(story.GenerateStoryContract("0123abcd-4", purifier, 2), expected);
    EXPECT_EQ(story.GenerateStoryContract("", *story.GetStoryContract(Region5_NpcCity), 6).Rarity, ERarity::Legendary);
    EXPECT_THROW(story.GenerateStoryContract("", purifier, 3), std::out_of_range);
    // Finding a row is not enough to generate from it: this one throws for its first task already.
    EXPECT_THROW(story.GenerateStoryContract("", *story.GetStoryContract(Region7_Test), 1), std::out_of_range);
}

TEST(StoryContracts, TheDesignReportSumsCoinsAndKeys) {
    const Testing::LogCapture log;
    CConfigStatic::StoryContracts().CheckStoryContractRewards(ERegion::Region1);
    const std::vector<std::string> entries = log.Infos();
    // One entry for each of the 24 contracts of Region 1 and a closing one with the totals, so
    // entries[1] belongs to the second contract.
    ASSERT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries[1], "* Region1_CoalForWaterPurifier\n-- SoftKey: 50");
    // The pattern must match the whole entry, so a line for hard currency or hard keys would fail
    // it, while the sums may change as long as they keep two digits or more.
    EXPECT_THAT(entries.back(),
                testing::MatchesRegex("\nTotal Rewards:\nSoftCurrency: [1-9][0-9]+\nSoftKey: [1-9][0-9]+"));
}

}  // namespace
}  // namespace ServerData
