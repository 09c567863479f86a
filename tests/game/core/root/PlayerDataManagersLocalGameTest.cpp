/// The whole player-data layer against the real local server: the managers bound as the base scene binds them play
/// what a player plays, and a restart shows what the client predicted.
#include "game/services/model/CAnalytics.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// An entry that is missing counts as 0, just like an empty balance, so the tests compare against a
// value read at the start. The list itself is dereferenced unchecked, so the state must have one.
int Currency(const CTransportUserInfoDto& state, ECurrency id) {
    for (const SCurrency& currency : *state.Currencies)
        if (currency.Id == id)
            return currency.Value;
    return 0;
}

// Works as Currency does: a material without an entry reads as 0, and the list must exist.
int Material(const CTransportUserInfoDto& state, EMaterialId id) {
    for (const CMaterialItemDto& material : *state.Materials)
        if (material.Id == id)
            return material.Amount;
    return 0;
}

/// The first of the player's vehicles that is free, in the contract's region and carries at least `amount`.
std::optional<EVehicleId> FreeVehicleFor(const CPlayerDataVehiclesManager& vehicles, const CTransportUserInfoDto& state,
                                         ERegion region, int amount) {
    // The candidates come from the state, but freedom, region and capacity come from the manager,
    // so both must describe the same load of the game. The first match in stored order wins, not
    // the largest vehicle.
    for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
        if (vehicles.IsVehicleFree(vehicle.Id) && vehicles.GetVehicleRegion(vehicle.Id) == region &&
            vehicles.GetCurrentCapacity(vehicle.Id) >= amount)
            return vehicle.Id;
    return std::nullopt;
}

TEST(PlayerDataManagersLocalGame, ANewPlayerCarriesTheFirstStoryContractOnARealTripAndCollectsIt) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // The starting values are copied out before anything is played, and each later check is a
    // difference to them, so the test does not depend on what a new player is given.
    const int softKeys = Currency(*game.Snapshot(), ECurrency::SoftKey);
    const int xp = game.Snapshot()->Progress->Xp;
    const int buckets = Material(*game.Snapshot(), EMaterialId::ExcavatorBucket);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const CContractDecoratorPtr first = managers.contracts.GetStoryContract(EStoryContract::Region1_RoadClosed);
    ASSERT_NE(first, nullptr);
    // The 3 returns below as the capacity that is asked for, the load and the loss of stock.
    // Checking it here makes a changed configuration fail at its cause.
    ASSERT_EQ(first->Contract->InitialMaterialAmount, 3);
    ASSERT_GE(buckets, 3);
    // The id is copied because the contract leaves the manager once its rewards are collected, and
    // the last checks still need to name it.
    const std::string id = first->Id();
    const std::optional<EVehicleId> vehicle =
        FreeVehicleFor(managers.vehicles, *game.Snapshot(), first->Contract->Region, 3);
    ASSERT_TRUE(vehicle.has_value());

    CPlayerDataDispatcherDecorator* trip = nullptr;
    ASSERT_EQ(managers.dispatchers.DispatchVehicleWithMaterial(*vehicle, EMaterialId::ExcavatorBucket, id, &trip),
              EDispatcherErrorState::EverythingOk);
    ASSERT_NE(trip, nullptr);
    // The vehicle was chosen to carry at least 3 and may carry more; the load stops at the 3 that
    // the contract needs.
    EXPECT_EQ(trip->Data().TransportedMaterialAmount.LocalValue, 3);
    EXPECT_EQ(managers.materials.GetAmount(EMaterialId::ExcavatorBucket), buckets - 3);
    EXPECT_FALSE(managers.vehicles.IsVehicleFree(*vehicle));
    // A duration of 0 would make the step in time below prove nothing, hence the check that
    // follows.
    const int64_t duration = trip->TravelTime();
    ASSERT_GT(duration, 0);
    ASSERT_TRUE(client.IsConsistent());

    // Once exactly the travel time has passed, a contract's trip frees its vehicle and dispatcher
    // by itself. A material trip differs: it holds both until its load is collected.
    client.PassTime(duration);
    EXPECT_TRUE(managers.vehicles.IsVehicleFree(*vehicle));
    EXPECT_EQ(managers.dispatchers.BusyDispatchersCount(), 0);
    ASSERT_TRUE(client.IsConsistent());
    // The trip brought 3 of the 3 units needed, so nothing is missing and the rewards can be
    // taken.
    ASSERT_TRUE(managers.contracts.RequestCollectContractRewards(id));

    // This is the client's own result; the same 5 points and 25 keys are looked for in the
    // server's state after the reconnect.
    EXPECT_EQ(managers.progress.Xp(), xp + 5);
    EXPECT_EQ(managers.currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local), softKeys + 25);
    EXPECT_TRUE(managers.contracts.IsStoryContractFinished(EStoryContract::Region1_RoadClosed));
    EXPECT_FALSE(managers.materials.IsWorldBuildingLocked(EWorldBuildingId::CoalMine));
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, testing::IsEmpty());
    // Collecting the first story contract brings the next one into the manager without a restart.
    const CContractDecoratorPtr next =
        managers.contracts.GetStoryContract(EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsStoryUnlocked);
    EXPECT_EQ(managers.contracts.GetContract(id, true), nullptr);
    // Kept to show below that the server stored the new contract under the very id that the client
    // uses.
    const std::string nextId = next->Id();

    // From here the checks read what the server stored, not what the client holds in memory.
    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Progress->Xp, xp + 5);
    EXPECT_EQ(Currency(*again, ECurrency::SoftKey), softKeys + 25);
    EXPECT_EQ(Material(*again, EMaterialId::ExcavatorBucket), buckets - 3);
    EXPECT_THAT(again->StoryContracts->CompletedContracts, testing::ElementsAre(EStoryContract::Region1_RoadClosed));
    // The finished contract is gone and its successor is the only one held. The size is asserted
    // first because front() on an empty list is undefined.
    ASSERT_EQ(again->Contracts->Contracts.size(), 1u);
    EXPECT_EQ(again->Contracts->Contracts.front().Id, nextId);
    // Fresh managers know only the loaded state, so the open coal mine must follow from what was
    // stored and not from the collection played above.
    CLocalManagers restarted(game);
    EXPECT_FALSE(restarted.managers.materials.IsWorldBuildingLocked(EWorldBuildingId::CoalMine));
    EXPECT_EQ(restarted.managers.dispatchers.BusyDispatchersCount(), 0);
    EXPECT_TRUE(restarted.managers.vehicles.IsVehicleFree(*vehicle));
    EXPECT_TRUE(restarted.IsConsistent());
}

/// Every preset loads into the whole layer with nothing logged, the walk silent, and the same after a restart.
TEST(PlayerDataManagersLocalGame, EveryPresetLoadsIntoTheWholeLayerAndStaysConsistent) {
    for (const std::string preset : {"new", "level5", "level12", "level30", "level100", "level350"}) {
        // Names the preset in a failure's message. A failed ASSERT leaves the whole test, so the
        // presets after it are then not tried.
        SCOPED_TRACE(preset);
        CLocalGame game(preset);
        ASSERT_TRUE(game.IsConnected());
        {
            // The inner block ends this client before the reconnect, as closing the game would.
            CLocalManagers client(game);
            EXPECT_TRUE(client.IsConsistent());
            EXPECT_THAT(client.peers.errors, testing::IsEmpty());
        }
        ASSERT_NE(game.Reconnect(), nullptr);
        CLocalManagers again(game);
        EXPECT_TRUE(again.IsConsistent());
    }
}

/// The last of the player's contracts that asks for coal; empty when none does.
std::string CoalContract(const CTransportUserInfoDto& state) {
    std::string contract;
    for (const CContractItemDto& held : state.Contracts->Contracts)
        if (held.MaterialToTransport == EMaterialId::Coal)
            contract = held.Id;
    return contract;
}

/// The coal contract needs `needed` and the warehouse holds `held`.
void SetCoal(CTransportUserInfoDto& state, const std::string& contract, int needed, int held) {
    // Both amounts are set, so the contract looks as if nothing had been delivered yet. An unknown
    // id changes no contract.
    for (CContractItemDto& item : state.Contracts->Contracts)
        if (item.Id == contract)
            item.InitialMaterialAmount = item.RemainingMaterialAmount = needed;
    // Only an existing coal entry is changed; none is added when the state has no coal.
    for (CMaterialItemDto& material : *state.Materials)
        if (material.Id == EMaterialId::Coal)
            material.Amount = held;
}

/// A rail vehicle of the first region, and a plane that carries most.
constexpr EVehicleId train = EVehicleId::PereMarquette1225;
constexpr EVehicleId plane = EVehicleId::A300;

TEST(PlayerDataManagersLocalGame, ASendTakesWhatTheWarehouseHoldsAndAMaterialTripEndedWhileClosedNeedsTheRoom) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    const std::string contract = CoalContract(*game.Snapshot());
    ASSERT_FALSE(contract.empty());
    // The contract needs 10 and the warehouse holds 7.
    game.EditState([&contract](CTransportUserInfoDto& state) { SetCoal(state, contract, 10, 7); });
    // The managers are built after the edit and the reconnect, so they start from the edited
    // numbers.
    ASSERT_NE(game.Reconnect(), nullptr);
    // These two outlive the block because the warehouse is filled by them after the client is
    // gone.
    int load = 0;
    int room = 0;
    {
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        ASSERT_EQ(managers.materials.GetAmount(EMaterialId::Coal), 7);
        ASSERT_EQ(managers.contracts.GetMaterialMissingForContract(contract), 10);
        CPlayerDataDispatcherDecorator* sent = nullptr;
        // The need is 10 and the stock 7, so the smaller one sets the load: 7 leave the warehouse,
        // which drops to 0.
        ASSERT_EQ(managers.dispatchers.DispatchVehicleWithMaterial(plane, EMaterialId::Coal, contract, &sent),
                  EDispatcherErrorState::EverythingOk);
        EXPECT_EQ(sent->Data().TransportedMaterialAmount.LocalValue, 7);
        EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Coal), 0);
        // The need falls when the vehicle leaves, not when it arrives: 10 - 7 = 3 with the load
        // still on its way.
        EXPECT_EQ(managers.contracts.GetMaterialMissingForContract(contract), 3);
        EXPECT_FALSE(managers.vehicles.IsVehicleFree(plane));

        // A material trip, and the game closes before it ends.
        ASSERT_EQ(managers.dispatchers.DispatchVehicleForMaterial(train, EMaterialId::Coal, &sent),
                  EDispatcherErrorState::EverythingOk);
        load = sent->Data().TransportedMaterialAmount.LocalValue;
        // The warehouse is later left with room for load - 1, which is above 0 only for a load of
        // at least 2.
        ASSERT_GT(load, 1);
        room = managers.materials.GetWarehouseSpaceLeft();
        // The rest of the test needs the server to know both trips, so they must agree before this
        // client ends.
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(client.peers.errors, testing::IsEmpty());
    }

    // While the game is closed the trip ends, and the warehouse fills to one unit less than the load.
    game.PassTime(3600);
    // Makes the amount added below at least 1, so the edit can only fill the warehouse. With room
    // for 100 and a load of 30, 71 are added and room for 29 is left.
    ASSERT_GE(room, load);
    game.EditState([&room, &load](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& material : *state.Materials)
            if (material.Id == EMaterialId::Coal)
                material.Amount += room - load + 1;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    // Still 3 after the arrival: the 7 units were already counted at the send and are not counted
    // twice.
    EXPECT_EQ(managers.contracts.GetMaterialMissingForContract(contract), 3);
    EXPECT_TRUE(managers.vehicles.IsVehicleFree(plane));
    // Two trips have ended, but only the material trip leaves something to collect; the contract's
    // load needs no step of the player.
    ASSERT_EQ(managers.dispatchers.DispatchersToCollectCount(), 1);
    CPlayerDataDispatcherDecorator& waiting = *managers.dispatchers.GetDispatchersWaitingToCollectMaterial().front();
    EXPECT_EQ(waiting.AssignedVehicle(), train);
    // The trip is over, yet the vehicle stays taken and its load still counts as on the way until
    // it is collected.
    EXPECT_FALSE(managers.vehicles.IsVehicleFree(train));
    EXPECT_EQ(managers.dispatchers.GetMaterialOnTheWay(EMaterialId::Coal), load);

    // One unit too little room: the load stays on the dispatcher.
    ASSERT_EQ(managers.materials.GetWarehouseSpaceLeft(), load - 1);
    // Read after the restart, so it includes the units that the edit added.
    const int coal = managers.materials.GetAmount(EMaterialId::Coal);
    // The collection is all or nothing: with a load of 30 and room for 29, no unit moves and the
    // dispatcher goes on waiting.
    EXPECT_EQ(managers.dispatchers.CollectMaterial(waiting), EDispatcherErrorState::WarehouseFull);
    EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Coal), coal);
    EXPECT_EQ(managers.dispatchers.DispatchersToCollectCount(), 1);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, testing::IsEmpty());

    // The restart shows that the refused collection left no trace in the stored state either.
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers again(game);
    EXPECT_EQ(again.managers.dispatchers.DispatchersToCollectCount(), 1);
    EXPECT_EQ(again.managers.materials.GetAmount(EMaterialId::Coal), coal);
    EXPECT_EQ(again.managers.materials.GetWarehouseSpaceLeft(), load - 1);
    EXPECT_EQ(again.managers.contracts.GetMaterialMissingForContract(contract), 3);
    EXPECT_TRUE(again.IsConsistent());
}

TEST(PlayerDataManagersLocalGame, AnEvolvedVehicleCarriesItsStarsBonusOnBothSides) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    const std::string contract = CoalContract(*game.Snapshot());
    ASSERT_FALSE(contract.empty());
    game.EditState([&contract](CTransportUserInfoDto& state) {
        for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
            if (vehicle.Id == train || vehicle.Id == plane)
                vehicle.StarsCount = 2;
        // Need and stock are set high so that the vehicle's capacity is what limits the load;
        // otherwise the stars would not show.
        SetCoal(state, contract, 1000, 500);
    });
    const auto snapshot = game.Reconnect();
    ASSERT_NE(snapshot, nullptr);
    // Gives the capacity as stored, without the stars' bonus, which the checks add themselves. It
    // reads the snapshot taken after the edit.
    const auto bought = [&snapshot](EVehicleId id) {
        for (const CVehicleItemDto& vehicle : snapshot->Vehicles->Vehicles)
            if (vehicle.Id == id)
                return vehicle.CurrentCapacity;
        return 0;
    };
    const int bonus = CConfigStatic::VehicleEvolution().GetCapacityBonusRange(1, 2);
    // With a bonus of 0 the checks below would pass even if neither side applied it.
    ASSERT_GT(bonus, 0);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    CPlayerDataDispatcherDecorator* sent = nullptr;
    ASSERT_EQ(managers.dispatchers.DispatchVehicleForMaterial(train, EMaterialId::Coal, &sent),
              EDispatcherErrorState::EverythingOk);
    // This trip fetches coal, so the stock of 500 neither limits it nor shrinks by it.
    EXPECT_EQ(sent->Data().TransportedMaterialAmount.LocalValue, bought(train) + bonus);
    ASSERT_EQ(managers.dispatchers.DispatchVehicleWithMaterial(plane, EMaterialId::Coal, contract, &sent),
              EDispatcherErrorState::EverythingOk);
    EXPECT_EQ(sent->Data().TransportedMaterialAmount.LocalValue, bought(plane) + bonus);
    // Only the plane's load came out of the warehouse. With a capacity of 100 and a bonus of 20,
    // 380 stay in stock and 880 of the 1000 are still needed.
    EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Coal), 500 - bought(plane) - bonus);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, testing::IsEmpty());

    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers again(game);
    EXPECT_EQ(again.managers.materials.GetAmount(EMaterialId::Coal), 500 - bought(plane) - bonus);
    EXPECT_EQ(again.managers.contracts.GetMaterialMissingForContract(contract), 1000 - bought(plane) - bonus);
    EXPECT_TRUE(again.IsConsistent());
}

/// At the tutorial's step of the iron ore mine, the vehicle that the player picks for the story's trip is reported
/// with its load and the story contract.
TEST(PlayerDataManagersLocalGame, TheTutorialsTripIsReportedWithItsVehicleLoadAndStory) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // The analytics state is static and shared by the tests of a process, so it is cleared at both
    // ends. A failed ASSERT skips the closing reset, which makes this one necessary.
    CAnalytics::ResetForTests();
    const auto analytics = std::make_shared<RecordingAnalytics>();
    Platform::Services::Current().appAnalytics = analytics;
    // The tutorial's step is set before the trip is sent, because the expected event carries its
    // name.
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectIronOreMineFixContract);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    const CContractDecoratorPtr first = managers.contracts.GetStoryContract(EStoryContract::Region1_RoadClosed);
    ASSERT_NE(first, nullptr);
    const std::optional<EVehicleId> vehicle =
        FreeVehicleFor(managers.vehicles, *game.Snapshot(), first->Contract->Region, 3);
    ASSERT_TRUE(vehicle.has_value());

    // Drops what was recorded up to here, so a match below can only come from the send.
    analytics->events.clear();
    ASSERT_EQ(managers.vehicles.SendVehicleWithMaterial(*vehicle, EMaterialId::ExcavatorBucket, first->Id()),
              EDispatcherErrorState::EverythingOk);
    // The doubled braces are fmt's escape for single ones in the event's text. The vehicle's name
    // is filled in because the test takes whichever vehicle fits.
    EXPECT_THAT(
        analytics->events,
        testing::Contains(fmt::format(
            "FTGP_ClickCollectIronOreMineFixContract {{Value=\"GoVehicle_{}_ExcavatorBucket_Region1_RoadClosed\"}}",
            Platform::EnumName(*vehicle))));
    EXPECT_TRUE(client.IsConsistent());
    CAnalytics::ResetForTests();
}

/// The level-up's report says whether the player has hired the dispatcher that it asks for.
TEST(PlayerDataManagersLocalGame, TheLevelUpsReportKnowsTheHiredDispatcher) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const ERegion region = CConfigStatic::Regions().GetMaxRegion(6);
    // Level 6 with 5 as the last one seen is a level reached but not yet claimed, which is what
    // the request below needs. The region is the one that the configuration gives for level 6.
    game.EditState([region](CTransportUserInfoDto& state) {
        state.Progress->Level = 6;
        state.Progress->LastSeenLevel = 5;
        state.Progress->HighestUnlockedRegion = region;
        state.Dispatchers->push_back({.Id = EDispatcher::Kiara, .ExpirationTime = CDispatcherItem::Permanent});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CAnalytics::ResetForTests();
    const auto analytics = std::make_shared<RecordingAnalytics>();
    // The recorder is in place before the managers are built and the level is claimed, so the
    // report reaches it.
    Platform::Services::Current().appAnalytics = analytics;
    CLocalManagers client(game);
    client.managers.progress.RequestClaimLevel(region, 6);
    // Only this part of the text is compared, so the rest of the event may change freely.
    EXPECT_THAT(analytics->events, testing::Contains(testing::HasSubstr("Kpi_Level6_RavurYes")));
    EXPECT_TRUE(client.IsConsistent());
    CAnalytics::ResetForTests();
}

/// The offers that a level claim brings have their pictures fetched once the claim's delta is applied, and the
/// cache keeps the pictures of the offers that were there before.
TEST(PlayerDataManagersLocalGame, ALevelClaimAsksForThePicturesOfTheOffersThatItBrings) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const ERegion region = CConfigStatic::Regions().GetMaxRegion(6);
    const std::string picture = "http://127.0.0.1/offers/harbour.png";
    game.EditState([&](CTransportUserInfoDto& state) {
        state.Progress->Level = 6;
        state.Progress->LastSeenLevel = 5;
        state.Progress->HighestUnlockedRegion = region;
        // The offers are optional in the state, so the object is made when the player has none.
        if (!state.DynamicOffers)
            state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>();
        CPlayerDataDynamicOffersSetDto& set = state.DynamicOffers->OffersSets.emplace_back();
        set.TrayIcon = EDynamicOfferTrayIcon(1);
        // Two offers, of which only one gets a picture, so the set also covers an offer without
        // one.
        for (const std::string& name : {"harbour", "plain"}) {
            CPlayerDataDynamicOfferDto& offer = set.Offers.emplace_back();
            offer.OfferGuid = offer.AnalyticsId = name;
            offer.ExpirationTime = 2'000'000'000;
            offer.HexColorBackground = "#112233";
            offer.HexColorForeground = "#445566";
            offer.RemainingBuysCount = 1;
            offer.Price.PriceId = EInAppPrice::Usd1;
        }
        // Set after the loop, when the list no longer grows; the first entry is "harbour", while
        // "plain" keeps its empty address.
        set.Offers.front().CustomImageUrl = picture;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    EXPECT_THAT(client.offerImages.calls, testing::IsEmpty()) << "the start's offers are the root object's";

    client.managers.progress.RequestClaimLevel(region, 6);
    // The request for pictures follows the server's answer to the claim, so it is looked for only
    // after this check.
    ASSERT_TRUE(client.IsConsistent());
    // None was made at the start, so this single call belongs to the claim; the size also guards
    // the index below.
    ASSERT_EQ(client.offerImages.calls.size(), 1u);
    EXPECT_THAT(client.offerImages.calls[0].urls, testing::Contains(picture));
    EXPECT_FALSE(client.offerImages.calls[0].clearEverythingElse);
}

}  // namespace
}  // namespace Brinmoor::Testing
