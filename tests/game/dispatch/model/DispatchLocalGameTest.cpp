/// The dispatchers against the real local server: what the client predicts is what the server keeps, also across a
/// restart.
#include "game/core/model/CRemoteConfigQuenta.h"
#include "platform/base/Clock.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "tests/game/dispatch/model/CDispatchWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// A rail vehicle of the first region, and a plane that carries most.
constexpr EVehicleId train = EVehicleId::PereMarquette1225;
// It can take more than the 12 coal of the level5 warehouse, so there the stock limits the load
// and not the vehicle.
constexpr EVehicleId plane = EVehicleId::A300;

// Returns the first contract that wants the material, or an empty id when there is none, so
// callers must check before they use it. The snapshot must have its contracts part.
std::string ContractFor(const CTransportUserInfoDto& snapshot, EMaterialId material) {
    for (const CContractItemDto& contract : snapshot.Contracts->Contracts)
        if (contract.MaterialToTransport == material)
            return contract.Id;
    return {};
}

/// The snapshot's coal contract with trips of a few seconds, seen by a new connect; with `forSeveralTrips` it asks for
/// 100 and the warehouse holds 40 coal. Empty when there is none or the game could not connect again.
std::string ShortCoalContract(CLocalGame& game, bool forSeveralTrips = false) {
    // The id is found before the edit, so that the lambda can pick out this contract in the
    // server's state. The client sees the changes after the reconnect below.
    const std::string contract = ContractFor(*game.Snapshot(), EMaterialId::Coal);
    game.EditState([&](CTransportUserInfoDto& state) {
        for (CContractItemDto& held : state.Contracts->Contracts)
            if (held.Id == contract) {
                // A short travel time lets a test run through a whole trip with a small step of
                // the clock.
                held.TravelTime = 5;
                if (forSeveralTrips)
                    held.InitialMaterialAmount = held.RemainingMaterialAmount = 100;
            }
        // The plane must leave coal behind for a second vehicle, which the 40 units allow. Only an
        // existing coal record is changed, so the player must already have one.
        if (forSeveralTrips)
            for (CMaterialItemDto& held : *state.Materials)
                if (held.Id == EMaterialId::Coal)
                    held.Amount = 40;
    });
    return !contract.empty() && game.Reconnect() ? contract : std::string();
}

// Builds a single trip of John with the ship to the coal mine. The send time is a parameter so
// that a caller can work out the trip's end from the same second.
CHitGoForMaterialRequest FetchCoal(int64_t at) {
    CHitGoForMaterialRequest request;
    request.GoForMaterialRecords.push_back({.VehicleId = EVehicleId::Calypso,
                                            .TargetBuilding = EWorldBuildingId::CoalMine,
                                            .Dispatcher = EDispatcher::John,
                                            .SendTime = at});
    return request;
}

CHitDispatcherCollectMaterialRequest Collect(EDispatcher dispatcher, int64_t at) {
    CHitDispatcherCollectMaterialRequest request;
    request.Records.push_back({dispatcher, at});
    return request;
}

/// A request answered by the server at once, outside the client's queue.
template <class Request>
typename Request::Response Answer(CLocalGame& game, Request request) {
    // The request does not pass through the client's queue, so it is stamped and given its token
    // here before it becomes a hit.
    CBaseRequestData::Stamp(request);
    request.LoadToken();
    const std::shared_ptr<CAnyHit> answer = game.Answer(*MakeHit(request));
    // The response is copied out, because the answer that owns it goes away when this function
    // returns.
    return *answer->As<typename Request::Response>();
}

const CVehicleItemDto& StoredVehicle(const CTransportUserInfoDto& state, EVehicleId id) {
    // The vehicle must be in the state, as the result of the search is dereferenced unchecked. The
    // reference is valid only while that state lives and its list is unchanged.
    return *std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id);
}

TEST(DispatchLocalGame, ATripWearsItsVehicleFromTheSecondRegionsLevelOnAndTheServerKeepsIt) {
    // The same trip is made by a player below the level where wear begins and by one above it, so
    // that the lack of wear is checked as well as the wear.
    for (const auto& [preset, wears] : {std::pair{"level5", false}, std::pair{"level30", true}}) {
        SCOPED_TRACE(preset);
        CLocalGame game(preset);
        ASSERT_TRUE(game.IsConnected());
        // John gets a fresh, free record, so that a trip or an expiration in the preset cannot
        // make the server refuse him.
        game.EditState([](CTransportUserInfoDto& state) {
            for (CDispatcherItemDto& dispatcher : *state.Dispatchers)
                if (dispatcher.Id == EDispatcher::John)
                    dispatcher = {.Id = dispatcher.Id, .Status = EDispatcherStatus::Free, .ExpirationTime = -1};
        });
        const auto before = game.Reconnect();
        ASSERT_TRUE(before);
        // Kept as a copy of the ship before its trip, to compare with the record that the server
        // stores afterwards.
        const CVehicleItemDto ship = StoredVehicle(*before, EVehicleId::Calypso);
        ASSERT_EQ(Answer(game, FetchCoal(CServerData::UnixTimestamp())).Error, EErrorState::Ok);
        const auto after = game.Reconnect();
        ASSERT_TRUE(after);
        // The vehicle is read from a new connect, so the comparison is about what the server saved
        // and not about the client's prediction.
        const CVehicleItemDto& worn = StoredVehicle(*after, EVehicleId::Calypso);
        EXPECT_EQ(worn.UsesCount, ship.UsesCount + (wears ? 1 : 0));
        if (wears)
            EXPECT_LT(worn.Reliability, ship.Reliability);
        else
            EXPECT_EQ(worn.Reliability, ship.Reliability);
    }
}

TEST(DispatchLocalGame, AContractTripTakesWhatTheWarehouseHoldsWhenItHoldsLessThanTheContractNeeds) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    const std::string contract = ContractFor(*game.Snapshot(), EMaterialId::Coal);
    ASSERT_FALSE(contract.empty());
    {
        // The inner block ends this world before the reconnect, so the second world can know the
        // trip only from the server's snapshot.
        CDispatchWorld world(game);
        world.Initialize();
        // These amounts come from the preset and are checked first, because the numbers below rest
        // on them: 12 held and 30 missing give a load of 12 and leave 18.
        ASSERT_EQ(world.production.materials.GetAmount(EMaterialId::Coal), 12);
        ASSERT_EQ(world.contracts.GetMaterialMissingForContract(contract), 30);
        CPlayerDataDispatcherDecorator* sent = nullptr;
        EXPECT_EQ(world.dispatchers.DispatchVehicleWithMaterial(plane, EMaterialId::Coal, contract, &sent),
                  EDispatcherErrorState::EverythingOk);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->Data().TransportedMaterialAmount.LocalValue, 12);
        EXPECT_EQ(world.production.materials.GetAmount(EMaterialId::Coal), 0);
        EXPECT_EQ(world.contracts.GetMaterialMissingForContract(contract), 18);
        // The plane has emptied the warehouse, so the train is refused even though the contract
        // still misses 18.
        EXPECT_EQ(world.dispatchers.DispatchVehicleWithMaterial(train, EMaterialId::Coal, contract),
                  EDispatcherErrorState::NotEnoughPlayerMaterial);
        // The prediction above was made before any answer. Now the queued request is answered, and
        // both copies must agree without an error reported.
        ASSERT_TRUE(world.production.Settle());
        EXPECT_TRUE(world.IsConsistent());
        EXPECT_THAT(world.production.peers.errors, testing::IsEmpty());
    }

    const auto snapshot = game.Reconnect();
    ASSERT_NE(snapshot, nullptr);
    CDispatchWorld world(game);
    world.Initialize();
    EXPECT_EQ(world.production.materials.GetAmount(EMaterialId::Coal), 0);
    EXPECT_EQ(world.contracts.GetMaterialMissingForContract(contract), 18);
    // The dispatcher is busy again from the snapshot alone, with the same contract and load, and
    // the fake marks the plane as on its way from that dispatcher.
    ASSERT_EQ(world.dispatchers.GetBusyDispatchers().size(), 1u);
    const CDispatcherItem& trip = world.dispatchers.GetBusyDispatchers().front()->Data();
    EXPECT_EQ(trip.ContractId.LocalValue, contract);
    EXPECT_EQ(trip.TransportedMaterialAmount.LocalValue, 12);
    EXPECT_EQ(world.vehicles.State(plane), EFakeVehicleState::InProgress);
    EXPECT_TRUE(world.IsConsistent());
}

TEST(DispatchLocalGame, AMaterialTripThatEndsWhileTheGameIsClosedWaitsForCollectionAndNeedsTheRoom) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    int load = 0;
    {
        CDispatchWorld world(game);
        world.Initialize();
        CPlayerDataDispatcherDecorator* sent = nullptr;
        ASSERT_EQ(world.dispatchers.DispatchVehicleForMaterial(train, EMaterialId::Coal, &sent),
                  EDispatcherErrorState::EverythingOk);
        load = sent->Data().TransportedMaterialAmount.LocalValue;
        EXPECT_EQ(load, 8);
        // The trip must still be running when this world ends, or nothing would finish while the
        // game is closed.
        EXPECT_GT(sent->Data().CompletionTime.LocalValue, world.dispatchers.Now());
        ASSERT_TRUE(world.production.Settle());
        EXPECT_TRUE(world.IsConsistent());
    }

    // An hour is longer than this trip, so the train is back by the time the client connects
    // again.
    game.PassTime(3600);
    ASSERT_NE(game.Reconnect(), nullptr);
    {
        CDispatchWorld world(game);
        world.Initialize();
        ASSERT_EQ(world.dispatchers.DispatchersToCollectCount(), 1);
        EXPECT_EQ(world.dispatchers.GetDispatchersWaitingToCollectMaterial().front()->AssignedVehicle(), train);
        // The trip ended before this world existed, so the arrival is handled during
        // initialization and leaves the vehicle waiting with its load.
        EXPECT_EQ(world.vehicles.State(train), EFakeVehicleState::Collect);
        EXPECT_EQ(world.production.materials.GetAmount(EMaterialId::Coal), 12);
        // A load that has arrived but is not collected still counts as on the way, and the
        // warehouse keeps its 12 coal until then.
        EXPECT_EQ(world.dispatchers.GetMaterialOnTheWay(EMaterialId::Coal), load);
        EXPECT_TRUE(world.IsConsistent());
    }

    // The warehouse fills by play, a ship's load at a time, while the train's load still fits.
    int total = 0;
    int capacity = 0;
    {
        // This world is built just to read the warehouse figures from the snapshot, so it is
        // neither initialized nor kept.
        CDispatchWorld world(game);
        total = world.production.materials.GetTotalMaterialsAmount();
        capacity = world.production.materials.WarehouseMaxCapacity();
    }
    // Goes on while a ship's load of 8 and the train's load both fit. With the train's 8, it stops
    // when fewer than 16 places are left, and each round leaves at least the 8 that the train
    // needs.
    for (; total + 8 + load <= capacity; total += 8) {
        const int64_t start = CServerData::UnixTimestamp();
        const int64_t end = CDispatchTrips::MaterialTripCompletion(start, EMaterialId::Coal, EVehicleId::Calypso, 5,
                                                                   ETutorialState::Done);
        ASSERT_EQ(Answer(game, FetchCoal(start)).Error, EErrorState::Ok);
        // The clock moves by exactly the trip's length, so the collect is sent no earlier than the
        // completion time.
        game.PassTime(end - start);
        ASSERT_EQ(Answer(game, Collect(EDispatcher::John, CServerData::UnixTimestamp())).Error, EErrorState::Ok);
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    CDispatchWorld world(game);
    world.Initialize();
    const int room = world.production.materials.GetWarehouseSpaceLeft();
    // The last units are bought, which can make the room odd.
    ASSERT_GE(room, load);
    // Buys one unit more than would leave room for the train. With 10 places left and a load of 8,
    // it buys 3 and leaves 7, so the load misses by one.
    ASSERT_EQ(world.production.materials.RequestBuyMaterialForHc(EMaterialId::Coal, room - load + 1, {}, false, {}),
              EMaterialsErrorState::EverythingOk);
    EXPECT_EQ(world.production.materials.GetWarehouseSpaceLeft(), load - 1);
    CPlayerDataDispatcherDecorator& waiting = *world.dispatchers.GetDispatchersWaitingToCollectMaterial().front();
    const int coal = world.production.materials.GetAmount(EMaterialId::Coal);
    // A load that does not fit is refused as a whole: no part of it is stored, and the dispatcher
    // goes on waiting.
    EXPECT_EQ(world.dispatchers.CollectMaterial(waiting), EDispatcherErrorState::WarehouseFull);
    EXPECT_EQ(world.production.materials.GetAmount(EMaterialId::Coal), coal);
    EXPECT_EQ(world.dispatchers.DispatchersToCollectCount(), 1);
    ASSERT_TRUE(world.production.Settle());
    EXPECT_TRUE(world.IsConsistent());
    EXPECT_THAT(world.production.peers.errors, testing::IsEmpty());

    ASSERT_NE(game.Reconnect(), nullptr);
    // The refused collect must not have reached the server as a success, so after a restart the
    // load is still waiting and the coal and the room are unchanged.
    CDispatchWorld again(game);
    again.Initialize();
    EXPECT_EQ(again.dispatchers.DispatchersToCollectCount(), 1);
    EXPECT_EQ(again.production.materials.GetAmount(EMaterialId::Coal), coal);
    EXPECT_EQ(again.production.materials.GetWarehouseSpaceLeft(), load - 1);
    EXPECT_TRUE(again.IsConsistent());
}

TEST(DispatchLocalGame, TripsSentTogetherTravelAsOneRequestAndAreBookedEach) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    {
        CDispatchWorld world(game);
        world.Initialize();
        // Both trips are sent before anything is settled, so they are waiting together when the
        // requests go out.
        EXPECT_EQ(world.dispatchers.DispatchVehicleForMaterial(train, EMaterialId::Coal),
                  EDispatcherErrorState::EverythingOk);
        EXPECT_EQ(world.dispatchers.DispatchVehicleForMaterial(EVehicleId::Petercar351, EMaterialId::Coal),
                  EDispatcherErrorState::EverythingOk);
        EXPECT_EQ(world.dispatchers.BusyDispatchersCount(), 2);
        ASSERT_TRUE(world.production.Settle());
        EXPECT_TRUE(world.IsConsistent());
        EXPECT_THAT(world.production.peers.errors, testing::IsEmpty());
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    CDispatchWorld world(game);
    world.Initialize();
    EXPECT_EQ(world.dispatchers.BusyDispatchersCount(), 2);
    // The train brings 8 and the car 4. A sum of 12 after the restart shows that the server booked
    // both records and not just one of them.
    EXPECT_EQ(world.dispatchers.GetMaterialOnTheWay(EMaterialId::Coal), 12);
    EXPECT_TRUE(world.IsConsistent());
}

/// A port of the first level lets two ships out at once, however many dispatchers and ships are free: the server
/// refuses the third as the client does.
TEST(DispatchLocalGame, TheServerLetsOutNoMoreVehiclesOfATypeThanItsBuildingAllows) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    // Three free dispatchers and three ships, so that neither crews nor vehicles can be the reason
    // for the third refusal.
    const std::vector<std::pair<EDispatcher, EVehicleId>> crews = {{EDispatcher::John, EVehicleId::Calypso},
                                                                   {EDispatcher::Lucy, EVehicleId::Helix},
                                                                   {EDispatcher::Jacob, EVehicleId::Daring}};
    const ECityBuildingId port = CConfigStaticCityBuildingsBase::GetBuildingId(ETransportType::Sea);
    // The numbers of trips below rest on this limit, so a change of the rule shows up here first.
    ASSERT_EQ(CVehicleRules::MaxVehiclesInAction(ETransportType::Sea, 1), 2);
    // The loop over the buildings would pass silently if the port were absent, and its level would
    // then be unknown. The flag makes that case fail.
    bool portFound = false;
    game.EditState([&](CTransportUserInfoDto& state) {
        for (const auto& [dispatcher, vehicle] : crews) {
            // The old records are erased before the new ones are added, so each dispatcher and
            // ship has exactly one record, whatever the preset held.
            std::erase_if(*state.Dispatchers, [&](const CDispatcherItemDto& held) { return held.Id == dispatcher; });
            state.Dispatchers->push_back({.Id = dispatcher, .Status = EDispatcherStatus::Free, .ExpirationTime = -1});
            std::erase_if(state.Vehicles->Vehicles, [&](const CVehicleItemDto& held) { return held.Id == vehicle; });
            state.Vehicles->Vehicles.push_back(
                {.Id = vehicle, .CurrentCapacity = 1, .IsOwned = true, .Reliability = 1});
        }
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            if (building.CityBuildingId == port) {
                building.Level = 1;
                portFound = true;
            }
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    ASSERT_TRUE(portFound);
    // Makes one request out of a run of crews, starting at the given index. The run must stay
    // within the three crews, and the send time is taken when the request is built.
    const auto trips = [&](size_t first, size_t count) {
        CHitGoForMaterialRequest request;
        for (size_t crew = first; crew < first + count; ++crew)
            request.GoForMaterialRecords.push_back({.VehicleId = crews[crew].second,
                                                    .TargetBuilding = EWorldBuildingId::CoalMine,
                                                    .Dispatcher = crews[crew].first,
                                                    .SendTime = CServerData::UnixTimestamp()});
        return request;
    };
    EXPECT_FALSE(game.Accepts(trips(0, 3))) << "three ships at once";
    // This also shows that the refused request booked nothing: John and Lucy were in it, and they
    // can still leave now.
    EXPECT_TRUE(game.Accepts(trips(0, 2)));
    // Jacob and his ship are both at home, so the two ships already out are what stops this trip.
    EXPECT_FALSE(game.Accepts(trips(2, 1))) << "a third while two are out";
}

TEST(DispatchLocalGame, AContractTripThatEndsBeforeItsAnswerArrivesStaysEnded) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    const std::string contract = ShortCoalContract(game);
    ASSERT_FALSE(contract.empty());
    CDispatchWorld world(game);
    world.Initialize();
    CPlayerDataDispatcherDecorator* sent = nullptr;
    ASSERT_EQ(world.dispatchers.DispatchVehicleWithMaterial(plane, EMaterialId::Coal, contract, &sent),
              EDispatcherErrorState::EverythingOk);
    ASSERT_NE(sent, nullptr);
    // The length is taken from the client's prediction, as the travel time on the contract is not
    // the whole rule for the completion.
    const int64_t trip = sent->Data().CompletionTime.LocalValue - world.dispatchers.Now();
    ASSERT_GT(trip, 0);
    // Guards the setup: the test counts on a trip of seconds, which the shortened contract should
    // give.
    ASSERT_LT(trip, 30);

    // The request waits in its batch while the trip runs out on the client's clock.
    game.PassTime(trip + 2);
    world.production.timers.FireAll();
    // The client frees the dispatcher by its own clock, before the server has answered the request
    // that sent him.
    EXPECT_EQ(sent->CurrentStatus(), EDispatcherStatus::Free);
    ASSERT_TRUE(world.production.Settle());
    EXPECT_THAT(world.production.peers.errors, testing::IsEmpty());
    EXPECT_EQ(sent->Data().Status.ServerValue, EDispatcherStatus::Free) << "the answer must not send it off again";
    EXPECT_TRUE(world.IsConsistent());

    const auto snapshot = game.Reconnect();
    ASSERT_NE(snapshot, nullptr);
    CDispatchWorld again(game);
    again.Initialize();
    EXPECT_EQ(again.dispatchers.BusyDispatchersCount(), 0);
    // Both worlds must report the same missing amount, so the load was counted once on the server,
    // not lost and not booked twice.
    EXPECT_EQ(again.contracts.GetMaterialMissingForContract(contract),
              world.contracts.GetMaterialMissingForContract(contract));
    EXPECT_TRUE(again.IsConsistent());
}

/// The client's trip timer is armed in whole seconds from its reading of the server's clock, so it fires up to a
/// second after the trip's end. An answer to another trip that the server gives in that second must leave the ended
/// trip to the client's timer: a delta that showed its dispatcher free would disagree with the client's copy of it.
TEST(DispatchLocalGame, ATripThatEndsWhileAnotherTripsAnswerIsUnderWayEndsByTheClientsClock) {
    // Declared before the game, so the clock is replaced before the game starts and stays in place
    // until the game is gone. From here time moves only when the test moves it.
    Platform::ManualClock clock(Platform::Clock::UtcNow());
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    const std::string contract = ShortCoalContract(game, true);
    ASSERT_FALSE(contract.empty());
    CDispatchWorld world(game);
    world.Initialize();
    CPlayerDataDispatcherDecorator* first = nullptr;
    ASSERT_EQ(world.dispatchers.DispatchVehicleWithMaterial(plane, EMaterialId::Coal, contract, &first),
              EDispatcherErrorState::EverythingOk);
    // The first trip is settled on its own, so that the later answer belongs to the second trip
    // alone.
    ASSERT_TRUE(world.production.Settle());
    const int64_t end = first->Data().CompletionTime.LocalValue;
    // There must be more than a second left, or the step to one second before the end would not go
    // forward.
    ASSERT_GT(end - world.dispatchers.Now(), 1);

    // The second trip leaves a second before the first one's end; its answer comes once the server's clock has
    // reached that end, before the client's timer has fired.
    game.PassTime(end - 1 - world.dispatchers.Now());
    CPlayerDataDispatcherDecorator* second = nullptr;
    ASSERT_EQ(world.dispatchers.DispatchVehicleWithMaterial(train, EMaterialId::Coal, contract, &second),
              EDispatcherErrorState::EverythingOk);
    // The second trip has to outlast the first, so that a single trip ends in the second that
    // follows.
    ASSERT_GT(second->Data().CompletionTime.LocalValue, end);
    // The clock now stands on the first trip's end. The timers are not fired yet, which is the gap
    // that this test is about.
    game.PassTime(1);
    ASSERT_TRUE(world.production.Settle());
    EXPECT_THAT(world.production.peers.errors, testing::IsEmpty());
    // Both copies still show the trip: the client's because its timer has not fired, the server's
    // because the answer did not mention the ended trip.
    EXPECT_EQ(first->CurrentStatus(), EDispatcherStatus::GoForContract);
    EXPECT_EQ(first->Data().Status.ServerValue, EDispatcherStatus::GoForContract);
    EXPECT_TRUE(world.IsConsistent());

    // Now the client ends the trip itself. The copies agree afterwards, and the reconnect confirms
    // that the server has the dispatcher free as well.
    world.production.timers.FireAll();
    EXPECT_EQ(first->CurrentStatus(), EDispatcherStatus::Free);
    EXPECT_EQ(world.vehicles.State(plane), EFakeVehicleState::Free);
    EXPECT_TRUE(world.IsConsistent());
    const auto snapshot = game.Reconnect();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(std::ranges::find(*snapshot->Dispatchers, first->Data().Id, &CDispatcherItemDto::Id)->Status,
              EDispatcherStatus::Free);
}

/// The coal mine opens with the first story's final reward: before that the client sends nobody there, as the
/// server refuses the trip, so no later collect of it can be refused either.
TEST(DispatchLocalGame, NoTripGoesToASiteThatTheStoryHasNotOpenedYet) {
    // Started without a preset, so the player is at the beginning and the first story is not
    // finished.
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // Pins the link between the mine and its story, on which the refusals below depend.
    ASSERT_EQ(CDispatchTrips::StoryOpening(EWorldBuildingId::CoalMine), EStoryContract::Region1_RoadClosed);
    CDispatchWorld world(game);
    world.Initialize();
    {
        ::Testing::LogCapture log;
        // The client refuses with None and logs the reason, so no dispatcher is booked and the car
        // stays free.
        EXPECT_EQ(world.dispatchers.DispatchVehicleForMaterial(EVehicleId::Petercar351, EMaterialId::Coal),
                  EDispatcherErrorState::None);
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("is not open")));
    }
    EXPECT_EQ(world.dispatchers.BusyDispatchersCount(), 0);
    EXPECT_EQ(world.vehicles.State(EVehicleId::Petercar351), EFakeVehicleState::Free);
    // The same trip goes to the server directly, past the client's check. It names a dispatcher
    // the player really has, so an unknown one cannot be the reason for the refusal.
    CHitGoForMaterialRequest request;
    request.GoForMaterialRecords.push_back({.VehicleId = EVehicleId::Petercar351,
                                            .TargetBuilding = EWorldBuildingId::CoalMine,
                                            .Dispatcher = game.Snapshot()->Dispatchers->front().Id,
                                            .SendTime = CServerData::UnixTimestamp()});
    EXPECT_FALSE(game.Accepts(request)) << "the server agrees";
    ASSERT_TRUE(world.production.Settle());
    EXPECT_TRUE(world.IsConsistent());
    // The list stays empty although the direct request was refused, so it speaks for the client's
    // own requests, of which none was turned down.
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

/// A player sends a vehicle and puts the game away at once, before the next frame could send the trip: the trip
/// leaves as the game pauses, so its time is still fresh when the server gets it, and the load is collected after
/// the game comes back, a while after the trip's end.
TEST(DispatchLocalGame, ATripSentJustBeforeTheGamePausesIsCollectedAfterItComesBack) {
    // The two delays stand for coming back soon after the trip's end and coming back a minute
    // later.
    for (const int late : {20, 60}) {
        SCOPED_TRACE(late);
        Platform::ManualClock clock(Platform::Clock::UtcNow());
        CLocalGame game("level5");
        ASSERT_TRUE(game.IsConnected());
        CDispatchWorld world(game);
        world.Initialize();
        CPlayerDataDispatcherDecorator* sent = nullptr;
        ASSERT_EQ(world.dispatchers.DispatchVehicleForMaterial(train, EMaterialId::Coal, &sent),
                  EDispatcherErrorState::EverythingOk);
        const int64_t trip = sent->Data().CompletionTime.LocalValue - world.dispatchers.Now();
        // The absence must exceed the server's tolerance. Otherwise a trip that was sent only
        // after the return would be accepted too, and the test would prove nothing about the
        // pause.
        ASSERT_GT(trip + late, LocalServer::ClientTimeToleranceSeconds) << "longer than a record's time may lag";

        // The pause comes before the clock moves, so the trip leaves with a fresh send time. In
        // the other order its record would already be old.
        game.Hits().OnApplicationPause(true);
        clock.Advance(std::chrono::seconds(trip + late));
        game.Hits().OnApplicationPause(false);
        // The client's reading of the server time is brought up to date before the timers fire, so
        // that the trip's end is judged by the time after the return.
        game.Hits().ServerTime().Update();
        world.production.timers.FireAll();
        // The collect succeeds on the client first. Settling then shows that the server knew the
        // trip and accepted the collect as well.
        ASSERT_EQ(world.dispatchers.CollectMaterial(*sent), EDispatcherErrorState::EverythingOk);
        ASSERT_TRUE(world.production.Settle());
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
        EXPECT_TRUE(world.IsConsistent());
        const auto after = game.Reconnect();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(std::ranges::find(*after->Dispatchers, sent->Data().Id, &CDispatcherItemDto::Id)->Status,
                  EDispatcherStatus::Free);
    }
}

/// The price of an hour's speed-up is the remote configuration's on both sides: the game reads it, and its connect
/// tells the server. A text that is no number leaves both at the default, and so does a cheaper price.
TEST(DispatchLocalGame, ASpeedUpCostsBothSidesTheRemoteConfigurationsPriceOfAnHour) {
    struct SCase {
        const char* remote;
        int hourPrice;
    };
    // The first text is a valid price and is used. The second is no number and the third is too
    // cheap, so both must give the default.
    for (const SCase c : {SCase{"50", 50}, SCase{"fifty", CConfigStaticDispatchers::DefaultSpeedUpHourPrice},
                          SCase{"1", CConfigStaticDispatchers::DefaultSpeedUpHourPrice}}) {
        SCOPED_TRACE(c.remote);
        CRemoteConfigQuenta remote(
            CConfigRemoteConfig{.isEnabled = true,
                                .overrides = {{"abtest_dispatcherspeedup_powexponent",
                                               ERemoteConfigKey::DispatcherSpeedUpPrice, c.remote}}});
        remote.Init();
        CLocalGame game("level12");
        // Set before the reconnect below, which is the connect that carries the configuration to
        // the server for this test.
        game.remoteConfig = remote.GetRemoteConfigDto();
        // An order's trip takes the order's travel time, long enough for the price of an hour to show.
        std::optional<CContractItemDto> order;
        EVehicleId vehicle = EVehicleId::None;
        // Looks for the first casual contract that one of the player's vehicles can serve. The
        // inner break leaves just the vehicle loop, and the check for a found order keeps later
        // contracts from replacing it.
        for (const CContractItemDto& contract : game.Snapshot()->Contracts->Contracts)
            if (contract.Type == EContractType::Casual && !order)
                for (const CVehicleItemDto& owned : game.Snapshot()->Vehicles->Vehicles)
                    if ((CConfigStatic::Vehicles().GetVehicle(owned.Id)->Type &
                         CConfigStatic::ContractsPositions()
                             .GetContractPosition(contract.ContractPosition)
                             ->AcceptedTransport) != ETransportType::None) {
                        // Stored as a copy, so the order stays usable after the edit and the
                        // reconnect have replaced the snapshot it came from.
                        order = contract;
                        vehicle = owned.Id;
                        break;
                    }
        ASSERT_TRUE(order);
        // Currency and material are erased and added again, which leaves one record of each with a
        // known amount: 1000 to pay with, and 10 units to load.
        game.EditState([&](CTransportUserInfoDto& state) {
            std::erase_if(*state.Currencies, [](const SCurrency& held) { return held.Id == ECurrency::HardCurrency; });
            state.Currencies->push_back({ECurrency::HardCurrency, 1000});
            std::erase_if(*state.Materials,
                          [&](const CMaterialItemDto& held) { return held.Id == order->MaterialToTransport; });
            state.Materials->push_back({.Id = order->MaterialToTransport, .Amount = 10});
        });
        ASSERT_NE(game.Reconnect(), nullptr);
        // The dispatchers get the same configuration object that the server's copy was made from,
        // so both sides start from one price.
        CDispatchWorld world(game, &remote);
        world.Initialize();
        CPlayerDataDispatcherDecorator* sent = nullptr;
        ASSERT_EQ(world.dispatchers.DispatchVehicleWithMaterial(vehicle, order->MaterialToTransport, order->Id, &sent),
                  EDispatcherErrorState::EverythingOk);
        const int64_t left = sent->Data().CompletionTime.LocalValue - world.dispatchers.Now();
        // On a short trip both hour prices could round to the same cost, and the cases could not
        // be told apart. The trip must be long enough for them to differ.
        ASSERT_NE(
            CConfigStaticDispatchers::DispatcherSpeedupPrice(left, 50),
            CConfigStaticDispatchers::DispatcherSpeedupPrice(left, CConfigStaticDispatchers::DefaultSpeedUpHourPrice))
            << "a trip of " << left << " s";
        // The expected price is worked out from the time left before the speed-up, with the hour
        // price that this case should lead to.
        const int price = CConfigStaticDispatchers::DispatcherSpeedupPrice(left, c.hourPrice);
        const auto hardCurrency = [&] {
            return world.production.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
        };
        const int before = hardCurrency();
        ASSERT_EQ(before, 1000);
        ASSERT_EQ(world.dispatchers.SpeedUp(*sent), EDispatcherErrorState::EverythingOk);
        // This checks the client's own charge. The server's charge is compared after settling,
        // when a different price would leave the two currency copies apart.
        EXPECT_EQ(hardCurrency(), before - price);
        ASSERT_TRUE(world.production.Settle());
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
        EXPECT_TRUE(world.IsConsistent()) << "the server charged the same";
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
