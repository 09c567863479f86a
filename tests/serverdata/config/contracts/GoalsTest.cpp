/*
 * Checks the challenge pools and the story chain. For challenges it counts the rows open at each
 * level and pins a few level limits and rewards. For the story it follows GetNextTask from None to
 * the end, looking up in other tables what the tasks refer to, and then pins the queries that
 * depend on a task's place in that chain.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticChallenges.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ServerData {
namespace {

using enum EStoryProgressionTaskId;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Challenges, ThePoolHasEnoughForEveryLevel) {
    const auto& pool = CConfigStatic::Challenges().challengesByType;
    EXPECT_EQ(pool.At(EChallengeType::Daily).size(), 85u);
    EXPECT_EQ(pool.At(EChallengeType::Seasonal).size(), 43u);
    const auto offered = [&](EChallengeType type, int level) {
        return std::ranges::count_if(
            pool.At(type), [&](const CChallengesBase& row) { return row.playerLevelRange.ContainsOpenEnded(level); });
    };
    // The rows open to a level must be no fewer than the count constant of their type, from the
    // unlock level up to 399.
    for (int level = CConfigStaticChallenges::UnlockLevelChallenges; level < 400; ++level) {
        EXPECT_GE(offered(EChallengeType::Daily, level), CConfigStaticChallenges::DailyChallengesCount) << level;
        EXPECT_GE(offered(EChallengeType::Seasonal, level), CConfigStaticChallenges::SeasonalChallengesCount) << level;
    }
}

TEST(Challenges, SomeKindsNeedALevel) {
    // League contracts are asked for from level 28, the level at which Region6 first allows any of
    // them.
    const std::tuple<EChallengeId, int, bool> cases[] = {{EChallengeId::CompleteLeagueContract, 27, false},
                                                         {EChallengeId::CompleteLeagueContract, 28, true},
                                                         {EChallengeId::GetTwoStarEvolutionItem, 97, false},
                                                         {EChallengeId::WatchAd, 1, true}};
    for (const auto& [id, level, isValid] : cases)
        EXPECT_EQ(CConfigStatic::Challenges().IsChallengeValidForLevel(id, level), isValid) << EnumName(id);
}

TEST(Challenges, TheRegionScalesCoinsButNotTokens) {
    const std::vector<CChallengesBase>& rows = CConfigStatic::Challenges().allChallenges.At(EChallengeId::WatchAd);
    // ElementsAre checks the order too: tokens first, then coins.
    EXPECT_THAT(rows.front().GetRewards(ERegion::Region3, false),
                ElementsAre(SCurrency{ECurrency::TransportToken, 60}, SCurrency{ECurrency::SoftCurrency, 200}));
    EXPECT_THAT(rows.back().GetRewards(ERegion::Region3, false),
                ElementsAre(SCurrency{ECurrency::TransportToken, 200}, SCurrency{ECurrency::SoftCurrency, 400}));
}

TEST(StoryProgression, IsOneChainThatNamesOnlyWhatExists) {
    const CConfigStaticStoryProgression& progression = CConfigStatic::StoryProgression();
    int count = 0;
    for (const auto* task = progression.GetNextTask(None); task; task = progression.GetNextTask(task->TaskId)) {
        SCOPED_TRACE(EnumName(task->TaskId));
        // Indexes run 1, 2, 3 along the chain. Being fatal, this also ends the walk if the chain
        // loops, because a task met again would carry an index lower than the count.
        ASSERT_EQ(task->Index, ++count);
        // A region owns a hundred ids: 100 still gives region 1, as (100 + 99) / 100 is 1, and 101
        // starts region 2.
        EXPECT_EQ(int(task->Region), (int(task->TaskId) + 99) / 100);
        // An empty Rewards list fails here as well, because at(0) throws.
        EXPECT_NO_THROW(CConfigStatic::Rewards()[task->Rewards.at(0)]);
        // As gives null for another kind of requirement, so each check runs just for its own kind.
        // The contract may come from an earlier region than the task's, but not from a later one.
        if (const auto* finish = task->Requirement->As<CStoryProgressionRequirementConcreteContract>())
            EXPECT_LE(CConfigStatic::StoryContracts().GetStoryContract(finish->ContractId)->Region, task->Region);
        if (const auto* hire = task->Requirement->As<CStoryProgressionRequirementDispatcher>())
            EXPECT_NE(CConfigStatic::Dispatchers()[hire->Dispatcher], nullptr);
        if (const auto* make = task->Requirement->As<CStoryProgressionRequirementMakeMaterialInFactory>())
            EXPECT_TRUE(CConfigStatic::Factories().IsValidFactoryForLevel(make->FactoryId, task->OpenLevel));
    }
    EXPECT_EQ(count, 104);
}

TEST(StoryProgression, TheChainIsNotInTheOrderOfTheIds) {
    const CConfigStaticStoryProgression& progression = CConfigStatic::StoryProgression();
    for (const auto& [id, next] : {std::pair(None, Region1_3), {Region1_3, Region1_1}, {Region1_100, Region2_2}})
        EXPECT_EQ(progression.GetNextTask(id)->TaskId, next);
    // The first id is the one asked about, the second the current task. Region1_3 comes before
    // Region1_1 in the chain, so it is done, though comparing the ids would say otherwise. The
    // current task itself is not done yet.
    EXPECT_TRUE(progression.IsTaskCompleted(Region1_3, Region1_1));
    EXPECT_FALSE(progression.IsTaskCompleted(Region1_1, Region1_1));
    EXPECT_FALSE(progression.IsTaskCompleted(Region1_7, Region1_1));
    EXPECT_FALSE(progression.IsTaskCompleted(Region1_3, None));
}

TEST(StoryProgression, AnEventAdvancesTheCurrentTaskAndThoseThatCountEarly) {
    const auto advanced = [](EStoryProgressionTaskId current, EStoryProgressionRequirement kind) {
        std::vector<EStoryProgressionTaskId> ids;
        for (const auto* task : CConfigStatic::StoryProgression().GetCompletableTasksWithRequirement(current, kind))
            ids.push_back(task->TaskId);
        return ids;
    };
    using Kind = EStoryProgressionRequirement;
    // Region1_3 is not advanced by a casual contract itself, but Region1_4 counts it ahead of its
    // turn. At Region2_1 just the current task is left.
    EXPECT_THAT(advanced(Region1_3, Kind::CompleteCasualContract), ElementsAre(Region1_4));
    EXPECT_THAT(advanced(Region2_1, Kind::CompleteCasualContract), ElementsAre(Region2_1));
    EXPECT_THAT(advanced(Region1_1, Kind::ClearWasteDumps), ElementsAre(Region1_1, Region3_9));
    EXPECT_THAT(advanced(None, Kind::ClearWasteDumps), IsEmpty());
}

TEST(StoryProgression, FindsTasksByWhatTheyAskFor) {
    const CConfigStaticStoryProgression& progression = CConfigStatic::StoryProgression();
    EXPECT_EQ(progression.GetStoryContractTask(EStoryContract::Region2_ParcelDepot)->TaskId, Region2_4);
    // The task tied to Region3 lies in Region2, so this is not a lookup by the task's own region.
    EXPECT_EQ(progression.GetRegionTask(ERegion::Region3)->TaskId, Region2_100);
    EXPECT_EQ(progression.GetDispatcherTask(EDispatcher::Kiara)->TaskId, Region1_3);
    // A missing dispatcher task comes back as null, but a missing first task of a region as the id
    // None.
    EXPECT_EQ(progression.GetDispatcherTask(EDispatcher::Peter), nullptr);
    EXPECT_EQ(progression.GetSpecialTasks().size(), 15u);
    EXPECT_EQ(progression.GetTasksForRegion(ERegion::Region3).size(), 25u);
    EXPECT_EQ(progression.GetTaskRegion(Region2_100), ERegion::Region2);
    EXPECT_EQ(progression.GetFirstTaskForRegion(ERegion::Region7), None);
}

TEST(StoryProgression, RemindsBeginnersSooner) {
    // Levels on both sides of each step: 2 minutes up to level 8, an hour from 9 to 20, six hours
    // from 21.
    for (const auto& [level, seconds] : {std::pair(8, 120), {9, 3600}, {20, 3600}, {21, 21600}})
        EXPECT_EQ(CConfigStaticStoryProgression::GetTimeNotificationDelay(level), seconds) << level;
}

}  // namespace
}  // namespace ServerData
