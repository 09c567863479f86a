#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

int Coal(const CTransportUserInfoDto& state) {
    for (const CMaterialItemDto& material : *state.Materials)
        if (material.Id == EMaterialId::Coal)
            return material.Amount;
    return 0;
}

/// A dispatcher of limited time leaves by the clock alone, with nothing stored when it does: a trip that it started
/// before its time ran out is still finished and collected, and only then is it gone for new trips.
TEST(DispatcherExpiry, ATripStartedBeforeTheEndIsFinishedAndOnlyThenIsTheDispatcherGone) {
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        state.Progress->Level = 5;
        state.StoryContracts->CompletedContracts = {
            CConfigStatic::StoryContracts()
                .GetStoryContractWithFinalRewardAsWorldBuilding(EWorldBuildingId::CoalMine)
                ->StoryContract};
        for (CDispatcherItemDto& dispatcher : *state.Dispatchers)
            if (dispatcher.Id == EDispatcher::Peter)
                dispatcher.ExpirationTime = now + 1;
    });
    const auto peter = [&] {
        const auto state = player.State();
        return *std::ranges::find(*state->Dispatchers, EDispatcher::Peter, &CDispatcherItemDto::Id);
    };
    const auto send = [&](EVehicleId vehicle) {
        CHitGoForMaterialRequest request;
        request.GoForMaterialRecords = {{.VehicleId = vehicle,
                                         .TargetBuilding = EWorldBuildingId::CoalMine,
                                         .Dispatcher = EDispatcher::Peter,
                                         .SendTime = player.now}};
        return player.Send(request).Error;
    };
    const auto collect = [&] {
        CHitDispatcherCollectMaterialRequest request;
        request.Records = {{EDispatcher::Peter, player.now}};
        return player.Send(request).Error;
    };

    ASSERT_EQ(send(EVehicleId::PereMarquette1225), EErrorState::Ok);
    const CDispatcherItemDto onTrip = peter();
    ASSERT_GT(onTrip.CompletionTime, onTrip.ExpirationTime) << "the trip outlasts the dispatcher's time";

    // Its time is over while the trip runs: the trip goes on, and the stored dispatcher is as it was.
    player.now = onTrip.ExpirationTime + 1;
    EXPECT_NE(collect(), EErrorState::Ok) << "the trip has not ended";
    EXPECT_EQ(peter().Status, EDispatcherStatus::GoForMaterial);

    // The trip ends and is collected.
    player.now = onTrip.CompletionTime;
    const int coalBefore = Coal(*player.State());
    ASSERT_EQ(collect(), EErrorState::Ok);
    EXPECT_EQ(Coal(*player.State()), coalBefore + onTrip.TransportedMaterialAmount);
    EXPECT_EQ(peter().Status, EDispatcherStatus::Free);
    EXPECT_EQ(peter().ExpirationTime, now + 1) << "the record stays; the clock says it is gone";

    // Now it is gone, and takes no new trip.
    const std::string stored = player.Stored();
    EXPECT_NE(send(EVehicleId::PereMarquette1225), EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);
}

}  // namespace
}  // namespace LocalServer
