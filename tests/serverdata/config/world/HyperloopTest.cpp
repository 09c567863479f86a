/*
 * Checks the hyperloop rules read from the static configuration: the task for a count of finished
 * ones, the hidden slots, the goods asked for and the split of the reward. Random choices run
 * inside Outcomes, and the distinct results it gathers are compared with an expected list or
 * searched for one value. A LogCapture is opened ahead of calls whose logged error matters.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "tests/serverdata/config/Outcomes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum EMaterialId;
using Difficulty = EObtainingDifficultyMaterial;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Outcomes;

TEST(Hyperloop, TheTaskGoesByHowManyWereFinished) {
    // 299 still belongs to the range that starts at 200, and 300 opens the last one, where 10000
    // stays. A negative count lands in that last task too, not in the first.
    for (const auto& [finished, from] : {std::pair(0, 0), {4, 4}, {299, 200}, {300, 300}, {10000, 300}, {-1, 300}})
        EXPECT_EQ(CConfigStatic::Hyperloop().GetTask(finished).CompletedTasksRange.min, from) << finished;
}

TEST(Hyperloop, LaterSlotsHideBehindQuestionMarks) {
    const Testing::LogCapture log;
    const std::tuple<int, int, bool> cases[] = {{0, 1000, false}, {1, 24, false}, {1, 25, true},
                                                {2, 4, false},    {2, 5, true},   {3, 100, false}};
    for (const auto& [slot, finished, isHidden] : cases)
        EXPECT_EQ(CConfigStatic::Hyperloop().ShouldPlayerSeeQuestionMark(slot, finished), isHidden) << slot;
    // Slot 3 is past the last requirement: the answer is false and one error is logged, while
    // slots 0 to 2 log none.
    EXPECT_THAT(log.Errors(), ElementsAre("Question mark requirement index outside of bounds of array"));
}

TEST(Hyperloop, AsksOnlyForFamiliarGoodsAndStepsDownWhenThereAreNone) {
    const auto drawn = [](Difficulty difficulty, int level, const OrderedSet<EMaterialId>& banned) {
        return Outcomes([&] {
            // Each draw gets its own copy, so nothing GetMaterial does to the set carries over to
            // the next draw.
            OrderedSet<EMaterialId> taken = banned;
            return CConfigStaticHyperloopRequirement{difficulty, {1, 2}}.GetMaterial(taken, level).Id;
        });
    };
    EXPECT_THAT(drawn(Difficulty::Raw, 23, {}), ElementsAre(Coal, IronOre));
    EXPECT_THAT(drawn(Difficulty::Raw, 24, {Coal}), ElementsAre(IronOre, SulfurOre, CrudeOil));
    EXPECT_THAT(drawn(Difficulty::Hard, 18, {}), ElementsAre(ExcavatorBucket));
    // With its one good banned, Hard has nothing left at level 18 and the draw moves to other
    // goods. Medium and Hard combined fall through to Coal and IronOre, the pair Raw gives at
    // level 23.
    EXPECT_THAT(drawn(Difficulty::Hard, 18, {ExcavatorBucket}), ElementsAre(Steel, Fasteners, Bearings));
    EXPECT_THAT(drawn(Difficulty::Medium | Difficulty::Hard, 18, {ExcavatorBucket}), ElementsAre(Coal, IronOre));

    const Testing::LogCapture log;
    OrderedSet<EMaterialId> banned;
    EXPECT_EQ((CConfigStaticHyperloopRequirement{Difficulty::Easy, {1, 2}}.GetMaterial(banned, 1)), SMaterial());
    EXPECT_THAT(log.Errors(), ElementsAre("Nesmi se stat - nenasel jsem zadne volne materialy v difficulty Easy"));
}

TEST(Hyperloop, EveryTaskFindsThreeDifferentGoodsFromItsFirstLevelOn) {
    for (int finished = 0; finished <= 300; ++finished) {
        const CConfigStaticHyperloopTask& task = CConfigStatic::Hyperloop().GetTask(finished);
        const std::vector<SMaterial> goods = task.GetRequiredMaterials(CConfigStaticHyperloop::MinHyperloopLevel);
        ASSERT_EQ(goods.size(), 3u);
        // None is put in the set on purpose: the size is 4 just when the three goods differ from
        // one another and none of them is None.
        EXPECT_EQ((std::set{None, goods[0].Id, goods[1].Id, goods[2].Id}.size()), 4u) << finished;
        for (size_t slot = 0; slot < goods.size(); ++slot)
            EXPECT_TRUE(task.Requirements[slot].RequiredValue.Contains(goods[slot].Value)) << finished;
    }
}

TEST(Hyperloop, SharesItsRewardAmongThreeDifferentItems) {
    const CConfigStaticHyperloop& hyperloop = CConfigStatic::Hyperloop();
    std::set<EMaterialId> seen;
    const auto splits = [&](int level) {
        return Outcomes([&] {
            const std::vector<SMaterial> items = hyperloop.GetSpecialItemsReward(level);
            const std::set ids = {items.at(0).Id, items.at(1).Id, items.at(2).Id};
            // at() throws below three items and ids holds at most three, so equal sizes mean
            // exactly three different items.
            EXPECT_EQ(ids.size(), items.size());
            seen.insert(ids.begin(), ids.end());
            return fmt::format("{} {} {}", items[0].Value, items[1].Value, items[2].Value);
        });
    };
    EXPECT_THAT(splits(149), ElementsAre("1 1 1"));
    EXPECT_THAT(splits(150), ElementsAre("1 1 1", "1 1 2", "1 1 3", "1 2 2", "2 1 2"));
    EXPECT_THAT(splits(250), testing::Contains("3 1 2"));
    // Relies on the three calls of splits above, which gathered these ids.
    EXPECT_THAT(seen, ElementsAre(BuildingPlans, TotalStation, RoadBarricade, Camera, Lock, Rack));
    EXPECT_THAT(hyperloop.GetSpecialItemsReward(17), IsEmpty());

    const Testing::LogCapture log;
    EXPECT_THAT(hyperloop.GetSpecialItemsReward(0), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("Hyperloop reward config not found for player level: 0"));
}

}  // namespace
}  // namespace ServerData
