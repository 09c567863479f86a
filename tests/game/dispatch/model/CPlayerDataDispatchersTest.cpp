/*
 * Checks the dispatcher manager's rules on the client alone, with a clock set by hand and fakes
 * for vehicles, contracts, timers and adverts. The fixture wires the real profile, materials and
 * dispatcher managers over shared player data, so a trip can be followed from the warehouse
 * through the contract to the vehicle. Time passes when a test writes the server time, and a trip
 * then ends when the fake timers are fired. The tests cover loads, refusals, expired dispatchers,
 * speed-ups, and dispatchers gained for currency or an advert.
 */
#include "game/core/model/CPlayerDataProfile.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "tests/game/dispatch/model/CDispatchWorld.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// The fixed start of the clock. Expected completion and expiration times are written as offsets
// from it, which keeps them exact.
constexpr int64_t now = 1'800'000'000;
constexpr EVehicleId truck = EVehicleId::Petercar351;
constexpr EVehicleId train = EVehicleId::PereMarquette1225;
constexpr EVehicleId ship = EVehicleId::Calypso;

/// Two permanent dispatchers, Peter and John, a truck and a train, and one contract for buckets.
class DispatchTrips : public Testing::PlayerDataTest {
protected:
    // The clock is set first, and the vehicles, the contract and the finished story are in place
    // before the dispatchers initialize, so that they start from a complete state.
    DispatchTrips() {
        hits.ServerTime().EpochTime = now;
        profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
        materials.Construct(hits, currencies, profile, modifiedData, &peers, nullptr, &ads, nullptr);
        // A capacity of 8 is the load that the truck brings back from the coal mine, and the limit
        // in the contract trips below.
        vehicles.vehicles[truck] = {.Id = truck, .CurrentCapacity = 8, .IsOwned = true, .Reliability = 1};
        vehicles.vehicles[train] = {.Id = train, .CurrentCapacity = 8, .IsOwned = true, .Reliability = 1};
        vehicles.vehicles[ship] = {.Id = ship, .CurrentCapacity = 8, .IsOwned = true, .Reliability = 1};
        HoldContract("c", EContractType::Story);
        contracts.finishedStories.insert(EStoryContract::Region1_RoadClosed);  // which opens the coal mine
        dispatchers.Construct(hits, materials, currencies, progress, modifiedData, timers, vehicles, contracts, &peers,
                              nullptr, &ads, nullptr, ENotificationsSettings::None);
        dispatchers.Initialize();
    }

    static constexpr EMaterialId bucket = EMaterialId::ExcavatorBucket;

    /// A contract for ten buckets, a minute's travel away.
    void HoldContract(const std::string& id, EContractType type) {
        // Both copies of the remaining amount start at ten, so the contract begins consistent. An
        // id that is already held keeps its first record, because emplace does not replace.
        const CContractItemDto contract{
            .Id = id, .Type = type, .MaterialToTransport = bucket, .RemainingMaterialAmount = 10, .TravelTime = 60};
        contracts.contracts.emplace(id, Testing::CFakeContracts::SContract{contract, CDataInt(10)});
    }

    CPlayerDataProfileManager profile{playerData.Profile()};
    Testing::CFakeTimers timers;
    Testing::CFakeAds ads;
    // The empty vehicle list is needed because the fake dereferences that pointer. The vehicles
    // themselves are added in the fixture's constructor.
    Testing::CFakeVehicles vehicles{CTransportUserInfoDto{.Vehicles = std::make_shared<CVehiclesDto>()}};
    Testing::CFakeContracts contracts{CTransportUserInfoDto{}};
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    // Declared last, so it is destroyed before the managers and fakes that were handed to it.
    CPlayerDataDispatchersManager dispatchers{playerData.Dispatchers()};
};

TEST_F(DispatchTrips, AContractTripCarriesWhatTheContractMissesTheWarehouseHoldsAndTheVehicleTakes) {
    struct SCase {
        int missing, inWarehouse, capacity, load;
    };
    // The load is the smallest of the three numbers, and each case lets another one decide: the
    // warehouse with 7, the vehicle with 8, the contract with 3.
    for (const SCase& trip : {SCase{10, 7, 8, 7}, SCase{10, 12, 8, 8}, SCase{3, 7, 8, 3}}) {
        SCOPED_TRACE(fmt::format("missing {} holding {} taking {}", trip.missing, trip.inWarehouse, trip.capacity));
        EXPECT_EQ(CDispatchTrips::ContractTripLoad(trip.missing, trip.inWarehouse, trip.capacity), trip.load);
    }

    // Ten needed and seven held: the warehouse is emptied and three remain.
    materials.AddMaterial(bucket, 4);
    // Four added to the three that the fixture's player already holds give seven, one less than
    // the truck could take.
    ASSERT_EQ(materials.GetAmount(bucket), 7);
    CPlayerDataDispatcherDecorator* sent = nullptr;
    ASSERT_EQ(dispatchers.DispatchVehicleWithMaterial(truck, bucket, "c", &sent), EDispatcherErrorState::EverythingOk);
    EXPECT_EQ(sent->Data().TransportedMaterialAmount.LocalValue, 7);
    EXPECT_EQ(materials.GetAmount(bucket), 0);
    EXPECT_EQ(contracts.GetMaterialMissingForContract("c"), 3);
    EXPECT_EQ(sent->Data().CompletionTime.LocalValue, CDispatchTrips::ContractTripCompletion(now, 60, truck));
    EXPECT_EQ(vehicles.State(truck), Testing::EFakeVehicleState::InProgress);
    // Nothing left to carry, then a vehicle already on the road.
    EXPECT_EQ(dispatchers.DispatchVehicleWithMaterial(train, bucket, "c"),
              EDispatcherErrorState::NotEnoughPlayerMaterial);
    // With five buckets back in the warehouse and three still missing, material is no longer the
    // obstacle, so the refusal must come from the truck being away.
    materials.AddMaterial(bucket, 5);
    EXPECT_EQ(dispatchers.DispatchVehicleWithMaterial(truck, bucket, "c"), EDispatcherErrorState::VehicleIsAlreadyUsed);

    // At its end the trip has delivered: the dispatcher and the vehicle are free, and the contract is told.
    hits.ServerTime().EpochTime = sent->Data().CompletionTime.LocalValue;
    timers.FireAll();
    EXPECT_FALSE(sent->IsBusy());
    EXPECT_EQ(vehicles.State(truck), Testing::EFakeVehicleState::Free);
    EXPECT_THAT(contracts.delivered, ElementsAre("c"));
}

TEST_F(DispatchTrips, NoTripGoesToALeagueContractOnceItsLeagueHasLocked) {
    HoldContract("league", EContractType::League);
    contracts.locked.insert("league");
    materials.AddMaterial(bucket, 4);
    // Read instead of assumed, since the player starts with some buckets of his own.
    const int held = materials.GetAmount(bucket);
    const ::Testing::LogCapture log;
    CPlayerDataDispatcherDecorator* sent = nullptr;
    // A locked league gives None, a refusal without an error state of its own. The reason is found
    // in the logged warning, and the output pointer stays null.
    EXPECT_EQ(dispatchers.DispatchVehicleWithMaterial(truck, bucket, "league", &sent), EDispatcherErrorState::None);
    EXPECT_EQ(sent, nullptr);
    EXPECT_THAT(log.Warnings(), ElementsAre("No trip to the league contract league: its league has locked"));
    // Nothing left the warehouse, nothing was booked and nobody went.
    EXPECT_EQ(materials.GetAmount(bucket), held);
    EXPECT_EQ(contracts.GetMaterialMissingForContract("league"), 10);
    EXPECT_EQ(vehicles.State(truck), Testing::EFakeVehicleState::Free);
    EXPECT_TRUE(dispatchers.GetBusyDispatchers().empty());

    // While the league runs, the same trip goes.
    contracts.locked.clear();
    EXPECT_EQ(dispatchers.DispatchVehicleWithMaterial(truck, bucket, "league", &sent),
              EDispatcherErrorState::EverythingOk);
    // The seven held fit into the truck and are fewer than the ten missing, so the whole stock
    // goes and three remain.
    EXPECT_EQ(contracts.GetMaterialMissingForContract("league"), 10 - held);
}

TEST_F(DispatchTrips, AnExpiredDispatcherWithALoadToCollectDoesNotHideAFreeOne) {
    CDispatcherItem& peter = dispatchers.GetDispatcher(EDispatcher::Peter)->Data();
    // Peter's time ran out 50 seconds ago, while he was on a trip that ended 10 seconds ago with 8
    // buckets. Both copies are written, so that he looks like a dispatcher loaded from the server.
    peter.UpdateData({.Id = EDispatcher::Peter,
                      .Status = EDispatcherStatus::GoForMaterial,
                      .Material = bucket,
                      .Vehicle = train,
                      .TransportedMaterialAmount = 8,
                      .StartTime = now - 100,
                      .CompletionTime = now - 10,
                      .ExpirationTime = now - 50},
                     EPlayerDataType::All);
    // The record was written directly into the data, past the manager, so the manager's timer is
    // set again by hand.
    dispatchers.SetUpdateTimer();
    EXPECT_EQ(dispatchers.DispatchersToCollectCount(), 1);
    // John alone is counted: Peter's load can still be collected, but he no longer adds to the
    // dispatchers who can be sent.
    EXPECT_EQ(dispatchers.TotalDispatchersCount(), 1);
    EXPECT_FALSE(dispatchers.IsEveryoneBusy());

    // John takes this trip, which leaves nobody free for the two below.
    ASSERT_EQ(dispatchers.DispatchVehicleForMaterial(truck, EMaterialId::Coal), EDispatcherErrorState::EverythingOk);
    EXPECT_TRUE(dispatchers.IsEveryoneBusy());
    // The train waits for its load to be collected, and Peter's time has run out, so he is never chosen.
    EXPECT_EQ(dispatchers.DispatchVehicleForMaterial(train, EMaterialId::Coal),
              EDispatcherErrorState::VehicleIsAlreadyUsed);
    EXPECT_EQ(dispatchers.DispatchVehicleForMaterial(ship, EMaterialId::Coal),
              EDispatcherErrorState::NotEnoughDispatchers);
}

TEST_F(DispatchTrips, ASpeedUpNeedsTwoSecondsLeftAndTheRoomForTheLoad) {
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 100, EPlayerDataType::All);
    CPlayerDataDispatcherDecorator* sent = nullptr;
    ASSERT_EQ(dispatchers.DispatchVehicleForMaterial(truck, EMaterialId::Coal, &sent),
              EDispatcherErrorState::EverythingOk);
    const int64_t end = sent->Data().CompletionTime.LocalValue;
    // One second before the end is too late and two seconds before is still accepted, so the limit
    // lies between them.
    hits.ServerTime().EpochTime = end - 1;
    EXPECT_EQ(dispatchers.SpeedUp(*sent), EDispatcherErrorState::SpeedUpTooLate);
    hits.ServerTime().EpochTime = end - 2;
    EXPECT_EQ(dispatchers.SpeedUp(*sent), EDispatcherErrorState::EverythingOk);
    // The speed-up brings the load of 8 straight into the warehouse, with no separate collect.
    EXPECT_EQ(materials.GetAmount(EMaterialId::Coal), 8);
    EXPECT_TRUE(sent->IsAfterSpeedup);
    // Two seconds cost one unit, the same as a whole minute in the table below, so 100 becomes 99.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 99);
    EXPECT_EQ(peers.challengePoints[EChallengeId::UseAnySpeedup], 1);

    ::Testing::LogCapture log;
    // The first speed-up has already freed the dispatcher, so a second one is refused and must not
    // be charged again.
    EXPECT_EQ(dispatchers.SpeedUp(*sent), EDispatcherErrorState::WrongDispatcherStatus);
    EXPECT_THAT(log.Errors(), ElementsAre("Cannot speed-up free dispatcher"));

    struct SCase {
        int64_t secondsLeft;
        int price;
    };
    // The cases sit on both sides of a price step, 312 and 313 seconds or 3599 and 3600. A day
    // costs 342 and not 24 times 15, which is 360, so long trips are cheaper by the hour.
    for (const SCase price :
         {SCase{60, 1}, SCase{312, 1}, SCase{313, 2}, SCase{3599, 14}, SCase{3600, 15}, SCase{86400, 342}})
        EXPECT_EQ(dispatchers.GetDispatcherSpeedUpPrice(price.secondsLeft), price.price) << price.secondsLeft;
}

TEST_F(DispatchTrips, BoughtTimeAddsToWhatATimeLimitedDispatcherStillHas) {
    constexpr int64_t day = 86400;
    dispatchers.AddBoughtDispatcherTemporary(EDispatcher::Caroline, 2 * day, EDispatcherPaymentType::None, 0);
    // Two days and seven days add up to nine from the start, as the second purchase extends the
    // time still left.
    dispatchers.AddBoughtDispatcherTemporary(EDispatcher::Caroline, 7 * day, EDispatcherPaymentType::None, 0);
    EXPECT_EQ(dispatchers.GetDispatcher(EDispatcher::Caroline)->Data().ExpirationTime.LocalValue, now + 9 * day);
    // Day ten is past the ninth, so she has expired, although her record is still in the
    // collection.
    hits.ServerTime().EpochTime = now + 10 * day;
    EXPECT_FALSE(dispatchers.OwnsDispatcher(EDispatcher::Caroline));
    dispatchers.AddBoughtDispatcherTemporary(EDispatcher::Caroline, 7 * day, EDispatcherPaymentType::None, 0);
    // An expired dispatcher starts again from the current time: ten and seven make 17 days, where
    // adding to the old expiration would give 16.
    EXPECT_EQ(dispatchers.GetDispatcher(EDispatcher::Caroline)->Data().ExpirationTime.LocalValue, now + 17 * day);
    // Peter, John and Caroline make three: buying her again renews her record and does not add
    // another.
    EXPECT_EQ(playerData.Dispatchers().Dispatchers.Collection.size(), 3u);
    // Jacob's advert without a record is not available.
    EXPECT_FALSE(dispatchers.IsFreeDispatcherAvailable());
    // An advert whose next use is exactly now counts as ready.
    ads.nextUse[EAdType::DispatcherJacob] = now;
    EXPECT_TRUE(dispatchers.IsFreeDispatcherAvailable());
}

TEST_F(DispatchTrips, TheShopsCardsPayAndAddTheDispatcherOnlyWhenAllowed) {
    // Maurice needs Caroline first; with her, the short offer is the cheaper one.
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 10'000, EPlayerDataType::All);
    EXPECT_EQ(dispatchers.GetRequired(EDispatcher::Oliver), EDispatcher::Caroline);
    // A missing required dispatcher gives None, not a money error, though the player could pay,
    // and no record is made for Maurice.
    EXPECT_EQ(dispatchers.BuyTemporaryDispatcherForHc(EDispatcher::Maurice, false), EDispatcherErrorState::None);
    EXPECT_EQ(dispatchers.GetDispatcher(EDispatcher::Maurice), nullptr);
    // The flag picks the offer: false buys one day, true buys seven, as Maurice's purchase below
    // shows.
    ASSERT_EQ(dispatchers.BuyTemporaryDispatcherForHc(EDispatcher::Caroline, false),
              EDispatcherErrorState::EverythingOk);
    CDispatcherItem& caroline = dispatchers.GetDispatcher(EDispatcher::Caroline)->Data();
    EXPECT_EQ(caroline.ExpirationTime.LocalValue, now + 86400);
    // The server counts the day from when the purchase reaches it, which may be the next second.
    for (const auto& [late, consistent] : {std::pair{1, true}, std::pair{39, true}, std::pair{40, false}}) {
        caroline.ExpirationTime.UpdateValue(now + 86400 + late, EPlayerDataType::Remote);
        EXPECT_EQ(caroline.IsConsistent(false, false), consistent) << late << " s later";
    }
    // A dispatcher held for good is a different state from one with a time limit, so the allowance
    // for a late purchase must not cover it.
    caroline.ExpirationTime.UpdateValue(CDispatcherItem::Permanent, EPlayerDataType::Remote);
    EXPECT_FALSE(caroline.IsConsistent(false, false)) << "held for good on the server";
    ASSERT_EQ(dispatchers.BuyTemporaryDispatcherForHc(EDispatcher::Maurice, true), EDispatcherErrorState::EverythingOk);
    EXPECT_EQ(dispatchers.GetDispatcher(EDispatcher::Maurice)->Data().ExpirationTime.LocalValue, now + 7 * 86400);
    // Oliver asks for nobody once Caroline and Maurice are both there. That matters for the last
    // purchase, where money must be the one obstacle.
    EXPECT_EQ(dispatchers.GetRequired(EDispatcher::Oliver), EDispatcher::None);
    EXPECT_LT(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 10'000);

    // Jacob comes for an advert only when one is ready.
    EXPECT_EQ(dispatchers.AddDispatcherForAd(), EDispatcherErrorState::None);
    ads.nextUse[EAdType::DispatcherJacob] = now;
    ASSERT_EQ(dispatchers.AddDispatcherForAd(), EDispatcherErrorState::EverythingOk);
    // The advert brings him for one hour. The refused attempt above used no advert, as the list of
    // used ones holds a single entry.
    EXPECT_EQ(dispatchers.GetDispatcher(EDispatcher::Jacob)->Data().ExpirationTime.LocalValue, now + 3600);
    EXPECT_THAT(ads.used, ElementsAre(EAdType::DispatcherJacob));

    // Without the money nothing changes.
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 0, EPlayerDataType::All);
    const size_t owned = playerData.Dispatchers().Dispatchers.Collection.size();
    // Oliver's requirement is met by now, so the refusal is NotEnoughHc and not the None that
    // Maurice got at first.
    EXPECT_EQ(dispatchers.BuyTemporaryDispatcherForHc(EDispatcher::Oliver, false), EDispatcherErrorState::NotEnoughHc);
    EXPECT_EQ(playerData.Dispatchers().Dispatchers.Collection.size(), owned);
}

}  // namespace
}  // namespace Brinmoor
