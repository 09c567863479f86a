/// The pass that gives new waste to the spawn areas, on the waste managers and the core's fixture.
#include "game/world/scene/waste/CWasteSpawnData.h"
#include "tests/game/world/model/WasteFixture.h"
#include "tests/support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Drives the pass that hands dumps and containers out to the spawn areas, with no scene and no
// objects standing. Start writes the player's progress, fills both managers and builds a new
// assignment on them. The tests then run passes through TryDistributeObjects, which keeps the
// pause between passes, or DistributeNewObjectsToSpawn, which takes a plain count. Results are
// read from the managers' active counts and from each area's totals, and SetNow moves the clock
// that the pause is measured on.
class WasteAssignmentTest : public WasteFixture {
protected:
    static constexpr int64_t start = 1'700'000'000;

    WasteAssignmentTest() : WasteFixture(start) {}

    /// A day of `dumpCount` dumps and `containerCount` containers, none claimed, for a player of `level` whose
    /// highest region is `region`.
    void Start(int dumpCount, int containerCount, int level, ERegion region = ERegion::Region2) {
        // Level and region go in before InitSpawnValues runs below, as the region settles which
        // areas exist: two for Region2, three for Region4.
        playerData.Progress().Level = CDataInt(level);
        playerData.Progress().HighestUnlockedRegion = CDataEnum<ERegion>(region);
        std::vector<CWasteDumpDto> day;
        for (int i = 0; i < dumpCount; ++i)
            day.push_back({.Index = i, .Reward = {ECurrency::SoftCurrency, {}, 5}});
        StartDumps(std::move(day));
        std::vector<CWasteContainerDto> queue;
        for (int i = 0; i < containerCount; ++i)
            queue.push_back(
                {.ContainerIndex = i, .ContainerRewardsId = EWasteContainerReward::Reward1, .FinalRewardId = 1});
        StartContainers(std::move(queue));
        // The clock is a callback read at the time of use, so a later SetNow reaches an assignment
        // that is already built. The second callback is the pause in seconds: a pass at start
        // allows the next one at start + 30.
        assignment = std::make_unique<CWasteAssignment>(
            *dumps, *containers, progress, [this] { return hits.ServerTime().EpochTime; }, [] { return 30; });
        assignment->InitSpawnValues();
    }

    /// Each area's assigned dumps and containers, in the array's order.
    std::vector<std::pair<int, int>> Areas() const {
        std::vector<std::pair<int, int>> counts;
        for (const auto& area : assignment->SpawnData())
            counts.emplace_back(area->WasteDumps, area->Containers);
        return counts;
    }

    std::unique_ptr<CWasteAssignment> assignment;
};

TEST(WasteSpawnData, EachAreaTakesObjectsUpToItsShareOfThirteen) {
    struct SCase {
        ESpawnRatio area;
        bool oldContinents;
        int most;
    };
    // The limits of the areas that exist together add up to 14, not 13: 7 + 7 without old
    // continents, 4 + 7 + 3 with them.
    for (const SCase row : {SCase{ESpawnRatio::City, false, 7}, SCase{ESpawnRatio::LatestContinent, false, 7},
                            SCase{ESpawnRatio::City, true, 4}, SCase{ESpawnRatio::LatestContinent, true, 7},
                            SCase{ESpawnRatio::OldContinent, true, 3}, SCase{ESpawnRatio::None, false, 0}}) {
        CWasteSpawnData area(row.area, row.oldContinents);
        int taken = 0;
        // Dumps and containers are added in turn to show that the limit is on their sum: seven
        // taken are four containers and three dumps. The bound of 20 ends the loop if an area
        // never reports itself full.
        while (area.IsBelowLimit() && taken < 20) {
            (taken % 2 ? area.WasteDumps : area.Containers) += 1;
            ++taken;
        }
        EXPECT_EQ(taken, row.most) << fmt::format("{}", row.area) << (row.oldContinents ? " with old continents" : "");
    }
}

TEST(WasteSpawnData, StandingObjectsCountPerContinentAndClearGoesBackToNothing) {
    CWasteSpawnData area(ESpawnRatio::OldContinent, true);
    area.ChangeWasteDumps(3);
    area.ChangeContainers(1);
    area.ChangeSpawnedWasteDumps(1, EContinent::Continent1_America);
    area.ChangeSpawnedWasteDumps(1, EContinent::Continent2_Europe);
    area.ChangeSpawnedContainers(1, EContinent::Continent2_Europe);
    // Standing objects are summed over the continents: 3 dumps less one in America and one in
    // Europe leave 1, and 1 container less 1 leaves 0.
    EXPECT_EQ(area.RemainingWasteDumpsToSpawn(), 1);
    EXPECT_EQ(area.RemainingContainersToSpawn(), 0);
    area.Clear();
    EXPECT_EQ(area.TotalObjects(), 0);
    EXPECT_EQ(area.RemainingWasteDumpsToSpawn(), 0);
}

TEST_F(WasteAssignmentTest, TheStartUpPassAssignsWhatTheHourAllowsBeforeAnySwitch) {
    Start(36, 0, 5);
    // Read as the pass runs: nothing has set it before.
    EXPECT_EQ(assignment->dumpsLeftToSpawnThisHour(), 3);
    // The caller's count bounds this pass, not the hourly figure: four dumps are assigned although
    // that figure is 3.
    assignment->TryDistributeObjects(std::min(dumps->GetRemainingWasteDumpsTimeDependent(), 4));
    EXPECT_EQ(dumps->ActiveWasteDumps, 4);
    EXPECT_EQ(dumps->GeneratedWasteDumps(), 4);
    // Dumps go round the areas: the city and the latest continent, as the player has no older one.
    EXPECT_THAT(Areas(), testing::ElementsAre(std::pair(2, 0), std::pair(2, 0)));
}

TEST_F(WasteAssignmentTest, ASecondSwitchWithinThePauseAssignsNothingAndOneAfterItDoes) {
    Start(36, 0, 5);
    assignment->TryDistributeObjects(assignment->ObjectsForModeChange());
    EXPECT_EQ(dumps->ActiveWasteDumps, 3);
    EXPECT_EQ(assignment->NextGenerateTime(), start + 30);
    // Ten seconds in, the next time of start + 30 is still ahead, so the active count stays at 3.
    SetNow(start + 10);
    assignment->TryDistributeObjects(assignment->ObjectsForModeChange());
    EXPECT_EQ(dumps->ActiveWasteDumps, 3);
    // The pause ends on the very second it names: at start + 30 a pass runs again, 3 + 3 dumps are
    // active, and the next time moves to start + 60.
    SetNow(start + 30);
    assignment->TryDistributeObjects(assignment->ObjectsForModeChange());
    EXPECT_EQ(dumps->ActiveWasteDumps, 6);
    EXPECT_EQ(assignment->NextGenerateTime(), start + 60);
}

TEST_F(WasteAssignmentTest, EightActiveDumpsStopEveryPass) {
    Start(36, 0, 5);
    // Set by hand, so the managers hold eight active dumps while the areas hold none. Zeros in
    // every area afterwards show that the pass itself assigned nothing.
    dumps->ActiveWasteDumps = 8;
    assignment->DistributeNewObjectsToSpawn(3);
    EXPECT_EQ(dumps->ActiveWasteDumps, 8);
    EXPECT_THAT(Areas(), testing::ElementsAre(std::pair(0, 0), std::pair(0, 0)));
    // The pass still counts as run, so the pause follows.
    EXPECT_EQ(assignment->NextGenerateTime(), -1);
}

TEST_F(WasteAssignmentTest, EverySecondObjectIsAContainerWithTheCountsParityCarryingOver) {
    Start(36, 5, 12);
    assignment->DistributeNewObjectsToSpawn(3);
    // An even count gives a container first: container, dump, container.
    EXPECT_EQ(containers->ContainersActive, 2);
    EXPECT_EQ(dumps->ActiveWasteDumps, 1);
    EXPECT_EQ(assignment->ContainerHelper().generatedObjects, 3);

    // A second Start builds new managers and a new assignment, so nothing from the pass above
    // counts here.
    Start(36, 5, 12);
    // An odd count gives a dump first: the objects made at counts 1 and 2 are a dump and then a
    // container.
    assignment->ContainerHelper().generatedObjects = 1;
    assignment->DistributeNewObjectsToSpawn(2);
    EXPECT_EQ(dumps->ActiveWasteDumps, 1);
    EXPECT_EQ(containers->ContainersActive, 1);
}

TEST_F(WasteAssignmentTest, BelowLevelSevenOnlyDumpsAreAssigned) {
    // Containers are queued, so only the level holds them back, and all four objects asked for
    // become dumps.
    Start(36, 5, 6);
    assignment->DistributeNewObjectsToSpawn(4);
    EXPECT_EQ(containers->ContainersActive, 0);
    EXPECT_EQ(dumps->ActiveWasteDumps, 4);
}

TEST_F(WasteAssignmentTest, OnceEveryDumpIsOutASwitchBringsAtMostTwoContainers) {
    Start(3, 3, 12);
    // Marked as generated two hours ago, the dumps are used up for the day without weighing on the
    // last hour. This leaves ActiveWasteDumps at 0, which the check below relies on.
    for (int i = 0; i < 3; ++i)
        dumps->OnWasteDumpGenerated(start - 7200);
    ASSERT_TRUE(dumps->AllWasteDumpsActiveOrClaimed());
    EXPECT_EQ(assignment->ObjectsForModeChange(), 2);
    assignment->TryDistributeObjects(assignment->ObjectsForModeChange());
    EXPECT_EQ(containers->ContainersActive, 2);
    EXPECT_EQ(dumps->ActiveWasteDumps, 0);
    // Three queued containers less the two now out leave one. The figure ignores the pause, which
    // has only just begun; TryDistributeObjects is what applies it.
    EXPECT_EQ(assignment->ObjectsForModeChange(), 1);
}

TEST_F(WasteAssignmentTest, WithOldContinentsTheCityHoldsFourAndTakesOneMoreAfterACollect) {
    Start(36, 0, 30, ERegion::Region4);
    ASSERT_EQ(assignment->SpawnData().size(), 3u);
    // Five passes ask for 15 objects, one more than the 14 that the three areas can hold, so the
    // city is offered enough to reach its limit.
    for (int pass = 0; pass < 5; ++pass) {
        SetNow(start + 100 * pass);
        dumps->ActiveWasteDumps = 0;  // collected meanwhile, so that the active limit never stops the pass
        assignment->DistributeNewObjectsToSpawn(3);
        assignment->SetNextTime();
    }
    const auto city = assignment->GetObjectsToSpawn(ESpawnRatio::City);
    EXPECT_EQ(city->TotalObjects(), 4);
    // Stands in for a collect: 3 is below the city's limit of 4 again.
    city->ChangeWasteDumps(-1);
    EXPECT_TRUE(city->IsBelowLimit());
}

TEST_F(WasteAssignmentTest, AScenesAreaFollowsItsContinent) {
    Start(36, 0, 30, ERegion::Region7);
    EXPECT_EQ(assignment->GetSpawnRatioType(EContinent::None), ESpawnRatio::City);
    EXPECT_EQ(assignment->GetSpawnRatioType(EContinent::Continent3_Asia), ESpawnRatio::LatestContinent);
    // Both older continents share one area, whose navigation continent is the first of them.
    EXPECT_EQ(assignment->GetSpawnRatioType(EContinent::Continent2_Europe), ESpawnRatio::OldContinent);
    EXPECT_EQ(assignment->GetObjectsToSpawn(ESpawnRatio::OldContinent),
              assignment->GetObjectsToSpawn(assignment->GetSpawnRatioType(EContinent::Continent1_America)));
    EXPECT_EQ(assignment->GetSpawnDataContinent(ESpawnRatio::OldContinent), EContinent::Continent1_America);

    // The capture begins after this Start, so the log holds only what the lookups below write.
    Start(36, 0, 5, ERegion::Region2);
    ::Testing::LogCapture log;
    // Asking for an area the player lacks yields an object that takes nothing, not a null, so the
    // result can be used without a check. It does log an error, while asking for None does not,
    // hence the single error at the end.
    const auto none = assignment->GetObjectsToSpawn(ESpawnRatio::OldContinent);
    EXPECT_FALSE(none->IsBelowLimit());
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("No spawn data for destination: OldContinent")));
    // A continent beyond the latest is no area of the player's, and takes nothing.
    EXPECT_EQ(assignment->GetSpawnRatioType(EContinent::Continent2_Europe), ESpawnRatio::None);
    EXPECT_FALSE(assignment->GetObjectsToSpawn(ESpawnRatio::None)->IsBelowLimit());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(WasteAssignmentTest, AResetEmptiesEveryAreaAndEndsThePause) {
    Start(36, 5, 12);
    assignment->TryDistributeObjects(3);
    // Makes sure there is a pause to end; otherwise the zero after the reset would prove nothing.
    ASSERT_GT(assignment->NextGenerateTime(), 0);
    assignment->InitSpawnValues();
    assignment->Reset();
    // Zero lies before any server time, so the next pass need not wait. It differs from the -1
    // that a bare DistributeNewObjectsToSpawn leaves.
    EXPECT_EQ(assignment->NextGenerateTime(), 0);
    EXPECT_EQ(assignment->ContainerHelper().generatedObjects, 0);
    EXPECT_THAT(Areas(), testing::ElementsAre(std::pair(0, 0), std::pair(0, 0)));
    // The areas are emptied, not removed: Region2 still has its two.
    EXPECT_EQ(assignment->SpawnData().size(), 2u);
}

}  // namespace
}  // namespace Brinmoor::Testing
