/// The story goals that count what the player has built or made, played through the whole layer against the real
/// local server: both sides must count them alike, or the goal's claim is refused and the chain sticks.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/rules/CCityEconomy.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using enum EStoryProgressionTaskId;

// A goal that is not among the active tasks reads as 0, the same as one without progress. Every
// expected value in the table is above 0, so a goal missing from the state fails its check. The
// state must carry a StoryProgression, as it is dereferenced unasked.
int GoalProgress(const CTransportUserInfoDto& state, EStoryProgressionTaskId goal) {
    for (const CStoryProgressionTaskDto& task : state.StoryProgression->ActiveTasks)
        if (task.Id == goal)
            return task.Progress;
    return 0;
}

/// The chain stands just after `claimed`, with nothing counted on any later goal.
void ClaimedUpTo(CTransportUserInfoDto& state, EStoryProgressionTaskId claimed) {
    state.StoryProgression->HighestCompletedStoryProgressionTaskId = claimed;
    // With no task left, GoalProgress reads 0 for each goal, so the numbers in the table are whole
    // counts and not steps on top of the preset's own progress.
    state.StoryProgression->ActiveTasks.clear();
}

// One row of the table. The state is edited by setUp while no client is up, act then plays through
// the client's managers, and the expected progress is checked twice: in the client and in the
// state after a reconnect.
struct SGoalCase {
    const char* what;
    EStoryProgressionTaskId claimed;
    /// The goals that the action must step, and how far.
    std::vector<std::pair<EStoryProgressionTaskId, int>> expected;
    std::function<void(CTransportUserInfoDto&)> setUp;
    std::function<void(CPlayerDataManagers&, const CTransportUserInfoDto&)> act;
};

constexpr int readyUid = 0;  // replaced by the first vehicle building's uid

/// A vehicle building at level 1 whose upgrade is done; every other vehicle building stands at level 2.
int ReadyVehicleBuilding(CTransportUserInfoDto& state) {
    int uid = readyUid;
    for (CPlayerDataBuildingDto& building : state.City->Buildings) {
        if (CCityBuildingRules::Type(building) != ECityBuildingType::Vehicle)
            continue;
        // The uid still at readyUid marks the first match. This needs every vehicle building's uid
        // to differ from 0, or the next one would be put back to level 1 too.
        if (uid == readyUid) {
            uid = building.BuildingId;
            building.Level = 1;
            building.UpgradeCompleteTime = 1;
        } else {
            // Only lifts: a building at level 1 goes to 2, one at level 5 stays at 5. So the first
            // building is the only vehicle building left at level 1.
            building.Level = std::max(building.Level, 2);
        }
    }
    // Still readyUid when the city has no vehicle building.
    return uid;
}

// Finds again the building that ReadyVehicleBuilding prepared, by its level 1, since the action is
// handed only the reloaded state and no uid.
int FirstVehicleBuilding(const CTransportUserInfoDto& state) {
    for (const CPlayerDataBuildingDto& building : state.City->Buildings)
        if (CCityBuildingRules::Type(building) == ECityBuildingType::Vehicle && building.Level == 1)
            return building.BuildingId;
    return readyUid;
}

// Takes the product from the factory's own config, so that the finished item is one the mail
// factory can make. The factory must list at least one material.
EMaterialId MailProduct() {
    return CConfigStatic::Factories().GetFactory(EFactoryBuildingId::MailFactory)->FactoryMaterials.Keys().front();
}

TEST(StoryGoalsLocalGame, WhatThePlayerBuiltOrMadeCountsAlikeOnBothSidesAndTheGoalCanBeClaimed) {
    const std::vector<SGoalCase> cases = {
        {.what = "a vehicle building's upgrade: the four at level 2, and the warehouse's size looked at again",
         .claimed = Region2_2,
         .expected = {{Region2_3, 4}, {Region2_11, 1}},
         .setUp =
             [](CTransportUserInfoDto& state) {
                 // The uid is not kept here; the action looks the building up in the state it
                 // gets.
                 ReadyVehicleBuilding(state);
                 state.Profile->WarehouseLevel = 1000;  // beyond the table: the last row's size
             },
         .act =
             [](CPlayerDataManagers& managers, const CTransportUserInfoDto& state) {
                 managers.city.ClaimBuildingUpgrade(FirstVehicleBuilding(state));
             }},
        {.what = "a collection from the mail factory",
         .claimed = Region3_1,
         .expected = {{Region3_16, 1}},
         .setUp =
             [](CTransportUserInfoDto& state) {
                 // The finished item goes straight into the factory under the guid that the action
                 // collects, so no production has to be waited for. Both strings must stay the
                 // same.
                 for (CFactoryItemDto& factory : *state.Factories)
                     if (factory.Factory == EFactoryBuildingId::MailFactory)
                         factory.MaterialsInFinalState.push_back(
                             {.MaterialGuid = "finished-mail", .MaterialId = MailProduct()});
                 // Each amount is set to 0, so that nothing the preset already holds takes up room
                 // when the product comes in.
                 for (CMaterialItemDto& material : *state.Materials)
                     material.Amount = 0;
             },
         .act =
             [](CPlayerDataManagers& managers, const CTransportUserInfoDto&) {
                 // An ASSERT in the lambda leaves only the lambda. The loop goes on, and the
                 // progress checks after it then report the same case.
                 ASSERT_EQ(
                     managers.factories.RequestFactoryCollect(EFactoryBuildingId::MailFactory, "finished-mail", {}),
                     EFactoryErrorState::EverythingOk);
             }},
        {.what = "destroyed material, in turn",
         .claimed = Region2_1,
         .expected = {{Region2_8, 50}},
         .setUp =
             [](CTransportUserInfoDto& state) {
                 // The stock of 80 is picked for the amounts below: 81 is just one too many, while
                 // 25 twice fits and leaves a rest to check.
                 for (CMaterialItemDto& material : *state.Materials)
                     if (material.Id == EMaterialId::Coal)
                         material.Amount = 80;
             },
         .act =
             [](CPlayerDataManagers& managers, const CTransportUserInfoDto&) {
                 // The two refused calls must neither take stock nor count. Had either done so,
                 // the 80 - 25 - 25 = 30 left or the goal's 25 + 25 = 50 would be off.
                 EXPECT_FALSE(managers.materials.DestroyMaterial(EMaterialId::Coal, 81)) << "more than the stock";
                 EXPECT_FALSE(managers.materials.DestroyMaterial(EMaterialId::Coal, 0));
                 ASSERT_TRUE(managers.materials.DestroyMaterial(EMaterialId::Coal, 25));
                 ASSERT_TRUE(managers.materials.DestroyMaterial(EMaterialId::Coal, 25));
                 EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Coal), 30);
             }},
    };
    for (const SGoalCase& goal : cases) {
        SCOPED_TRACE(goal.what);
        // Each case gets its own game, so progress and stock from one row cannot leak into the
        // next.
        CLocalGame game("level350");
        ASSERT_TRUE(game.IsConnected());
        game.EditState([&goal](CTransportUserInfoDto& state) {
            // The chain is set first and the case's own setUp runs last, so a case may still
            // change what ClaimedUpTo left.
            ClaimedUpTo(state, goal.claimed);
            goal.setUp(state);
        });
        // Taken after the edit, so the state handed to the action already holds what setUp
        // prepared.
        const auto before = game.Reconnect();
        ASSERT_NE(before, nullptr);
        {
            // The client lives only inside this block and is gone before the game reconnects for
            // the second look.
            CLocalManagers client(game);
            goal.act(client.managers, *before);
            // Read before Settle is called, so this is the count the client made as it acted.
            for (const auto& [id, progress] : goal.expected)
                EXPECT_EQ(client.managers.storyProgression.GetTask(id).Progress.LocalValue, progress)
                    << Platform::EnumName(id);
            ASSERT_TRUE(game.Settle());
            EXPECT_THAT(game.Refusals(), testing::IsEmpty());
            EXPECT_TRUE(client.IsConsistent());
            EXPECT_THAT(client.peers.errors, testing::IsEmpty());
        }
        const auto after = game.Reconnect();
        ASSERT_NE(after, nullptr);
        // The same numbers again, now from the state of the new connection, which shows that they
        // were kept outside the client.
        for (const auto& [id, progress] : goal.expected)
            EXPECT_EQ(GoalProgress(*after, id), progress) << Platform::EnumName(id);
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
