/// The whole player-data layer against the real local server: the managers bound as the base scene binds them play
/// what a player plays, and a restart shows what the client predicted.
#include "serverdata/config/ids/StoryContracts.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

int Currency(const CTransportUserInfoDto& state, ECurrency id) {
    for (const SCurrency& currency : *state.Currencies)
        if (currency.Id == id)
            return currency.Value;
    return 0;
}

int Material(const CTransportUserInfoDto& state, EMaterialId id) {
    for (const CMaterialItemDto& material : *state.Materials)
        if (material.Id == id)
            return material.Amount;
    return 0;
}

/// The first of the player's vehicles that is free, in the contract's region and carries at least `amount`.
std::optional<EVehicleId> FreeVehicleFor(const CPlayerDataVehiclesManager& vehicles, const CTransportUserInfoDto& state,
                                         ERegion region, int amount) {
    for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
        if (vehicles.IsVehicleFree(vehicle.Id) && vehicles.GetVehicleRegion(vehicle.Id) == region &&
            vehicles.GetCurrentCapacity(vehicle.Id) >= amount)
            return vehicle.Id;
    return std::nullopt;
}

TEST(PlayerDataManagersLocalGame, ANewPlayerCarriesTheFirstStoryContractOnARealTripAndCollectsIt) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const int softKeys = Currency(*game.Snapshot(), ECurrency::SoftKey);
    const int xp = game.Snapshot()->Progress->Xp;
    const int buckets = Material(*game.Snapshot(), EMaterialId::ExcavatorBucket);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const CContractDecoratorPtr first = managers.contracts.GetStoryContract(EStoryContract::Region1_RoadClosed);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Contract->InitialMaterialAmount, 3);
    ASSERT_GE(buckets, 3);
    const std::string id = first->Id();
    const std::optional<EVehicleId> vehicle =
        FreeVehicleFor(managers.vehicles, *game.Snapshot(), first->Contract->Region, 3);
    ASSERT_TRUE(vehicle.has_value());

    CPlayerDataDispatcherDecorator* trip = nullptr;
    ASSERT_EQ(managers.dispatchers.DispatchVehicleWithMaterial(*vehicle, EMaterialId::ExcavatorBucket, id, &trip),
              EDispatcherErrorState::EverythingOk);
    ASSERT_NE(trip, nullptr);
    EXPECT_EQ(trip->Data().TransportedMaterialAmount.LocalValue, 3);
    EXPECT_EQ(managers.materials.GetAmount(EMaterialId::ExcavatorBucket), buckets - 3);
    EXPECT_FALSE(managers.vehicles.IsVehicleFree(*vehicle));
    const int64_t duration = trip->TravelTime();
    ASSERT_GT(duration, 0);
    ASSERT_TRUE(client.IsConsistent());

    client.PassTime(duration);
    EXPECT_TRUE(managers.vehicles.IsVehicleFree(*vehicle));
    EXPECT_EQ(managers.dispatchers.BusyDispatchersCount(), 0);
    ASSERT_TRUE(client.IsConsistent());
    ASSERT_TRUE(managers.contracts.RequestCollectContractRewards(id));

    EXPECT_EQ(managers.progress.Xp(), xp + 5);
    EXPECT_EQ(managers.currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local), softKeys + 25);
    EXPECT_TRUE(managers.contracts.IsStoryContractFinished(EStoryContract::Region1_RoadClosed));
    EXPECT_FALSE(managers.materials.IsWorldBuildingLocked(EWorldBuildingId::CoalMine));
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, testing::IsEmpty());
    const CContractDecoratorPtr next =
        managers.contracts.GetStoryContract(EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsStoryUnlocked);
    EXPECT_EQ(managers.contracts.GetContract(id, true), nullptr);
    const std::string nextId = next->Id();

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Progress->Xp, xp + 5);
    EXPECT_EQ(Currency(*again, ECurrency::SoftKey), softKeys + 25);
    EXPECT_EQ(Material(*again, EMaterialId::ExcavatorBucket), buckets - 3);
    EXPECT_THAT(again->StoryContracts->CompletedContracts, testing::ElementsAre(EStoryContract::Region1_RoadClosed));
    ASSERT_EQ(again->Contracts->Contracts.size(), 1u);
    EXPECT_EQ(again->Contracts->Contracts.front().Id, nextId);
    CLocalManagers restarted(game);
    EXPECT_FALSE(restarted.managers.materials.IsWorldBuildingLocked(EWorldBuildingId::CoalMine));
    EXPECT_EQ(restarted.managers.dispatchers.BusyDispatchersCount(), 0);
    EXPECT_TRUE(restarted.managers.vehicles.IsVehicleFree(*vehicle));
    EXPECT_TRUE(restarted.IsConsistent());
}

}  // namespace
}  // namespace Brinmoor::Testing
