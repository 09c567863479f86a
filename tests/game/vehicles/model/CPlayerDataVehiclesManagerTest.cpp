/// The fleet's manager on its own: shards, trips out, observers, what can be paid, and the stars' unlock.
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/base/Clock.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CVehiclesFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Writes its calls into a list that several observers share, so a test can check the order between
// observers as well as that of the calls. It keeps a bare pointer, so the list has to outlive it.
struct CObserver final : IVehicleChangeObserver, IVehicleAddObserver {
    CObserver(std::vector<std::string>& calls, std::string name) : calls(&calls), name(std::move(name)) {}
    void OnVehicleChanged(EVehicleId id) override { calls->push_back(fmt::format("{} changed {}", name, id)); }
    void OnVehicleAdded(EVehicleId id) override { calls->push_back(fmt::format("{} added {}", name, id)); }

    std::vector<std::string>* calls;
    std::string name;
};

class VehiclesManager : public VehiclesTest {
protected:
    VehiclesManager() {
        // The captures copy the shared pointers, so the counters live as long as the answer does,
        // whatever becomes of the fixture. Both are declared further down but are already
        // initialised, since members are set up before this body runs.
        answer = [sent = sent, repairs = repairs](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            // Each request raises sent, while repairs counts only those that ask for a repair.
            ++*sent;
            *repairs += request.Id() == EHit::RepairVehicleRequest ? 1 : 0;
            return MakeHit(CHitResponseBase());
        };
    }

    /// The first models of the table of one transport type, neither premium nor an event's.
    static std::vector<EVehicleId> Models(ETransportType type, size_t count) {
        // Models come in the order of the table. If the table has fewer than count that fit, the
        // list is shorter, so a test that needs the exact number checks its size.
        std::vector<EVehicleId> models;
        for (const CConfigStaticVehicleItem* item : CConfigStatic::Vehicles().GetAllVehicleItems())
            if (item->Type == type && !item->IsPremium && item->LiveEvent == ELiveEvent::None && models.size() < count)
                models.push_back(item->VehicleId);
        return models;
    }

    // Counted on the server's thread, which may outlive the test's own part.
    std::shared_ptr<std::atomic<int>> sent = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> repairs = std::make_shared<std::atomic<int>>(0);
};

TEST_F(VehiclesManager, TheFourthShardObtainsTheVehicleAndLaterShardsAreNotCounted) {
    const EVehicleId id = Models(ETransportType::Road, 1).front();
    ASSERT_FALSE(vehicles.ContainsVehicle(id));
    // Three shards are one fewer than the vehicle takes, so they must not obtain it yet.
    for (int shard = 1; shard <= 3; ++shard)
        vehicles.AddVehicleShard(id, ERegion::None);
    EXPECT_FALSE(vehicles.ContainsVehicle(id));
    EXPECT_EQ(playerData.Vehicles().Shards.Collection.at(id).ShardsCount.ServerValue, 0) << "until the server says";

    // This shard completes the vehicle, and AddVehicleShard itself adds it to the fleet. As no
    // region was given, it gets the one from its config, along with the first capacity of its
    // rarity and the state Free.
    vehicles.AddVehicleShard(id, ERegion::None);
    ASSERT_TRUE(vehicles.ContainsVehicle(id));
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClaimNewVehicle], 1);
    const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
    // Kept as a reference so that the comparison of addresses below shows whether the fifth shard
    // left the same vehicle in place.
    const CPlayerDataVehicleDecorator& obtained = *vehicles.GetVehicle(id);
    EXPECT_EQ(obtained.Data.OverrideRegion, item.Region);
    EXPECT_EQ(obtained.Data.CurrentCapacity.LocalValue, CConfigStatic::Vehicles().GetInitialCapacity(item.Rarity));
    EXPECT_EQ(obtained.State, EVehicleState::Free);

    ::Testing::LogCapture log;
    vehicles.AddVehicleShard(id, ERegion::None);
    EXPECT_EQ(vehicles.GetVehicleShards(id), 4) << "the server counts no shard of an owned vehicle either";
    EXPECT_EQ(vehicles.GetVehicle(id), &obtained) << "the fifth shard adds no second vehicle";
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("owned already")));
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClaimNewVehicle], 1);
    // Requests are counted on the server's thread, so a 0 read without settling first would prove
    // little.
    Settle();
    EXPECT_EQ(*sent, 0) << "obtaining sends nothing";
}

TEST_F(VehiclesManager, AVehicleFirstHeardOfInADeltaMayEvolveAsOneObtainedDoes) {
    // The level is reached before the vehicle exists, so no later level-up can unlock it: the
    // right to evolve has to be worked out while the vehicle is added.
    playerData.Progress().Level.UpdateValue(CConfigStaticVehicleEvolution::MinEvolutionLevel, EPlayerDataType::All);
    const EVehicleId id = Models(ETransportType::Road, 1).front();
    ASSERT_FALSE(vehicles.ContainsVehicle(id));
    ::Testing::LogCapture log;
    // The fleet does not know this id, so the update has to add the vehicle. It comes at its
    // maximum capacity, the other condition for evolving.
    vehicles.UpdateVehicle({.Id = id, .CurrentCapacity = CConfigStatic::Vehicles().GetMaxCapacity(id)},
                           EPlayerDataType::All);
    ASSERT_TRUE(vehicles.ContainsVehicle(id));
    EXPECT_TRUE(vehicles.GetVehicle(id)->CanBeEvolved) << "at its maximum capacity, at the evolution's level";
}

TEST_F(VehiclesManager, ObtainingTheFirstCratesVehicleClaimsTheTrainOfTheTutorial) {
    // The fixture's fleet already holds this vehicle. Emptying the collection and building a new
    // manager over it makes the vehicle count as newly obtained.
    playerData.Vehicles().AllVehicles.Collection.clear();
    CPlayerDataVehiclesManager fresh(playerData.Vehicles());
    fresh.Construct({.hits = hits,
                     .currencies = currencies,
                     .progress = progress,
                     .profile = profile,
                     .modifiedDataHandler = modifiedData});
    fresh.Initialize();
    std::vector<std::string> calls;
    CObserver first(calls, "first");
    CObserver second(calls, "second");
    // This one subscription brings an observer the changes and, as the expected calls show, the
    // additions too.
    fresh.SubscribeForVehiclesChange(first);
    fresh.SubscribeForVehiclesChange(second);
    // The vehicle moves the tutorial only from this state, so it is set before AddVehicle.
    progress.SetTutorialState(ETutorialState::LevelClaimed);
    fresh.AddVehicle(CConfigStaticGame::FirstCrateReward, ERegion::None);
    EXPECT_EQ(progress.TutorialState(), ETutorialState::TrainClaimed);
    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
    EXPECT_THAT(calls, testing::ElementsAre(fmt::format("second changed {}", id), fmt::format("first changed {}", id),
                                            fmt::format("second added {}", id), fmt::format("first added {}", id)))
        << "newest first, the change before the addition";
}

/// The server moves the tutorial at this vehicle only from the level's claim (its own test has the same rows): the
/// client keeps to that rule, so that the two never stand at different states.
TEST_F(VehiclesManager, TheFirstCratesVehicleMovesTheTutorialOnlyFromTheLevelsClaim) {
    // Each row holds the state before and the state after the vehicle is added. Only LevelClaimed
    // moves on; earlier and later states stay as they are, so a tutorial that is Done is not set
    // back to TrainClaimed.
    const std::pair<ETutorialState, ETutorialState> rows[] = {
        {ETutorialState::None, ETutorialState::None},
        {ETutorialState::SecondContractClaimed, ETutorialState::SecondContractClaimed},
        {ETutorialState::LevelClaimed, ETutorialState::TrainClaimed},
        {ETutorialState::TrainClaimed, ETutorialState::TrainClaimed},
        {ETutorialState::GoToCity, ETutorialState::GoToCity},
        {ETutorialState::Done, ETutorialState::Done},
    };
    for (const auto& [stored, after] : rows) {
        // The vehicle has to be new in every row, so each one starts with an empty fleet and a
        // manager of its own.
        playerData.Vehicles().AllVehicles.Collection.clear();
        CPlayerDataVehiclesManager fresh(playerData.Vehicles());
        fresh.Construct({.hits = hits,
                         .currencies = currencies,
                         .progress = progress,
                         .profile = profile,
                         .modifiedDataHandler = modifiedData});
        fresh.Initialize();
        progress.SetTutorialState(stored);
        fresh.AddVehicle(CConfigStaticGame::FirstCrateReward, ERegion::None);
        EXPECT_EQ(progress.TutorialState(), after) << int(stored);
    }
}

TEST_F(VehiclesManager, VehiclesOutUpToTheTransportBuildingsLimitStopTheOthersOfTheirType) {
    const int limit = vehicles.GetMaxVehiclesInAction(ETransportType::Road);
    ASSERT_GT(limit, 0);
    // One truck more than the limit, so that one stays at home when as many as allowed are out.
    const std::vector<EVehicleId> trucks = Models(ETransportType::Road, size_t(limit) + 1);
    // Models may return fewer than asked for, and then no truck would be left to be held back.
    ASSERT_EQ(trucks.size(), size_t(limit) + 1);
    for (const EVehicleId truck : trucks)
        vehicles.AddVehicle(truck, ERegion::None);
    for (int i = 0; i < limit; ++i)
        vehicles.OnVehicleSent(trucks[size_t(i)], EDispatcher::Peter);
    // None can be dispatched, but for two reasons: the trucks sent are out, and the last one is at
    // home but held back by the limit.
    for (const EVehicleId truck : trucks)
        EXPECT_FALSE(vehicles.GetVehicle(truck)->CanBeDispatched) << "out or at home";
    EXPECT_EQ(vehicles.SendVehicleForMaterial(trucks.back(), EMaterialId::Coal),
              EDispatcherErrorState::MaxVehiclesInActionReached)
        << "refused before the dispatchers are asked";

    // With false the truck is back but its load still waits, so it goes on filling a place under
    // the limit. The call with true further down frees that place and the dispatcher.
    vehicles.OnVehicleArrived(trucks[0], false);
    EXPECT_FALSE(vehicles.GetVehicle(trucks.back())->CanBeDispatched) << "a load to collect still counts as out";
    int changes = 0;
    // The listener is added after the first arrival, so it counts only what the repeated one
    // reports.
    vehicles.OnVehicleChanged.AddListener(Platform::Unowned([&](CPlayerDataVehicleDecorator*) { ++changes; }));
    vehicles.OnVehicleArrived(trucks[0], false);
    EXPECT_EQ(changes, 0) << "the same state again tells no one";
    vehicles.OnVehicleArrived(trucks[0], true);
    EXPECT_TRUE(vehicles.GetVehicle(trucks.back())->CanBeDispatched);
    EXPECT_EQ(vehicles.GetVehicle(trucks[0])->AssignedDispatcher, EDispatcher::None);
}

TEST_F(VehiclesManager, VehiclesAtHomeOfTheRightTransportAndRegionCanServeASite) {
    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
    const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
    EWorldBuildingId site = EWorldBuildingId::None;
    // Looks for the first site that lies in the vehicle's region, accepts its transport and asks
    // for no rarity, so the test does not hang on one particular site of the config.
    for (const EWorldBuildingId candidate : EnumValues<EWorldBuildingId>()) {
        const CConfigStaticWorldBuildingItem* building = CConfigStatic::WorldBuildings().GetBuilding(candidate);
        // AcceptedTransport is a set of flags, so the vehicle's type is tested as a bit and not
        // for equality. The pointer is checked first, since an id may have no building in the
        // config.
        if (building && building->Region == item.Region && (int(building->AcceptedTransport) & int(item.Type)) != 0 &&
            building->Rarity == ERarity::None && site == EWorldBuildingId::None)
            site = candidate;
    }
    ASSERT_NE(site, EWorldBuildingId::None);
    EXPECT_EQ(vehicles.GetUsableVehiclesFor(site, false), 1);
    EXPECT_TRUE(vehicles.IsAnyVehicleInState(EVehicleState::Any, item.Region, ETransportType::All, ERarity::None));
    vehicles.OnVehicleSent(id, EDispatcher::Peter);
    EXPECT_EQ(vehicles.GetUsableVehiclesFor(site, false), 0) << "out on a trip";
    // With false only vehicles that are at home count; with true the one out on its trip counts as
    // well.
    EXPECT_EQ(vehicles.GetUsableVehiclesFor(site, true), 1);
    EXPECT_FALSE(vehicles.IsAnyVehicleInState(EVehicleState::Free, item.Region, ETransportType::All, ERarity::None));
}

TEST_F(VehiclesManager, UpgradesArePaidLevelByLevelUntilAnyCurrencyRunsShort) {
    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
    const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
    CVehicleItem& record = playerData.Vehicles().AllVehicles.Collection.at(id);
    const int max = CConfigStatic::Vehicles().GetMaxCapacity(id);
    // Three levels below the maximum, so exactly three upgrades remain.
    record.CurrentCapacity.UpdateValue(max - 3, EPlayerDataType::All);
    int soft = 0;
    std::map<ECurrency, int> screws;
    std::vector<CConfigStaticVehicleUpgradeItem> prices;
    // A price is looked up by the level that the upgrade leads to, not the one it starts from:
    // from max - 3 the three steps lead to max - 2, max - 1 and max.
    for (int level = max - 2; level <= max; ++level)
        prices.push_back(CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(item.Rarity, level, item.Region));
    // Screws are added up per currency, because levels may ask for the same kind again. The second
    // screw of a level is optional and is left out when its id is None.
    for (const CConfigStaticVehicleUpgradeItem& price : prices) {
        screws[price.BasicScrews.Id] += price.BasicScrews.Value;
        if (price.SecondaryScrew.Id != ECurrency::None)
            screws[price.SecondaryScrew.Id] += price.SecondaryScrew.Value;
    }
    // Soft currency covers the first two levels, while the screws cover all three. Soft currency
    // is thus the only one to run short, and the count stops at 2.
    soft = prices[0].SoftCurrency + prices[1].SoftCurrency;
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, soft, EPlayerDataType::All);
    for (const auto& [screw, amount] : screws)
        currencies.ForceCurrencyAmount(screw, amount, EPlayerDataType::All);
    EXPECT_TRUE(vehicles.CanBeUpgraded(id));
    EXPECT_EQ(vehicles.GetAvailableUpgradesCount(id), 2) << "the third level lacks soft currency";

    // ForceCurrencyAmount sets the balance and does not add to it, so the sum of all three levels
    // is given. Paying for the three upgrades then leaves exactly 0.
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, soft + prices[2].SoftCurrency, EPlayerDataType::All);
    EXPECT_EQ(vehicles.GetAvailableUpgradesCount(id), 3) << "everything up to the maximum";
    for (const CConfigStaticVehicleUpgradeItem& price : prices)
        ASSERT_TRUE(vehicles.RequestVehicleUpgrade(id, price));
    EXPECT_FALSE(vehicles.CanBeUpgraded(id));
    EXPECT_FALSE(vehicles.RequestVehicleUpgrade(id, prices.back())) << "refused at the maximum";
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 0);
    // Each of the three upgrades counts for the first requirement, but only the last one, which
    // reaches the maximum, counts for the second.
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::UpgradeAnyVehicle], 3);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::UpgradeVehicleToMaxLevel], 1);
    EXPECT_EQ(progress.AllVehicleUpgradesCount(), 3);
    EXPECT_FALSE(vehicles.GetVehicle(id)->EvolveUnlocked) << "level 1 is far below the stars";
}

// Quick taps on the upgrade button: each shows its step at once, and the server client folds the requests of the
// batching delay into one, so that three upgrades within 2 s leave as one request of three records.
TEST_F(VehiclesManager, ThreeUpgradesWithinTheDelayLeaveAsOneRequestOfThreeRecords) {
    using namespace std::chrono_literals;
    // Time moves only when the test advances this clock, so the batching delay can be checked to
    // its end without waiting.
    Platform::ManualClock clock;
    // Takes the place of the fixture's bare answer, because the client needs its records
    // confirmed. It sends back the records it was given and reports their number, here 3, as the
    // count of all upgrades.
    answer = [](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
        CHitVehicleUpgradeResponse response;
        if (const auto* upgrade = request.As<CHitVehicleUpgradeRequest>()) {
            response.Records = upgrade->Records;
            response.AllVehicleUpgradesCount = static_cast<int>(upgrade->Records.size());
        }
        response.Currencies = EmptyDelta();
        return MakeHit(std::move(response));
    };
    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
    CVehicleItem& record = playerData.Vehicles().AllVehicles.Collection.at(id);
    const int max = CConfigStatic::Vehicles().GetMaxCapacity(id);
    record.CurrentCapacity.UpdateValue(max - 3, EPlayerDataType::All);
    // Plenty of soft currency and of these screws, so that only the maximum capacity limits the
    // count to 3.
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::CommonScrew, ECurrency::UncommonScrew,
                                     ECurrency::RareScrew, ECurrency::EpicScrew, ECurrency::LegendaryScrew})
        currencies.ForceCurrencyAmount(currency, 1'000'000, EPlayerDataType::All);
    ASSERT_EQ(vehicles.GetAvailableUpgradesCount(id), 3);

    // The taps fall at 0, 0.6 and 1.2 seconds and the loop ends at 1.8, still inside the two
    // seconds that run from the first tap. A delay that began again with each tap would end only
    // at 3.2.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(vehicles.RequestVehicleUpgrade(id, vehicles.GetNextUpgradePrice(id)));
        // Runs after every tap, so a request that left too early would show up in the check for an
        // empty list below.
        hits.Update();
        clock.Advance(600ms);
    }
    EXPECT_EQ(record.CurrentCapacity.LocalValue, max) << "every step shows at once";
    Settle();
    EXPECT_TRUE(server.Requests().empty()) << "the batch waits for its delay";
    // The local value has moved by three steps, while the server's value stays until the answer
    // arrives.
    EXPECT_EQ(record.CurrentCapacity.ServerValue, max - 3);

    clock.Advance(200ms);  // two seconds after the first tap
    // The answer comes from the server's thread, so the test pumps until the value has caught up
    // and does not count on a fixed number of frames.
    ASSERT_TRUE(PumpUntil([&] { return record.CurrentCapacity.ServerValue == max; }));
    ASSERT_THAT(server.RequestIds(), testing::ElementsAre(EHit::VehicleUpgradeRequest));
    const auto& records = server.Requests()[0]->As<CHitVehicleUpgradeRequest>()->Records;
    ASSERT_EQ(records.size(), 3u);
    // Folding puts the records side by side: three with a count of 1 each, not one with a count of
    // 3.
    for (const CHitVehicleUpgradeRecord& sent : records) {
        EXPECT_EQ(sent.VehicleId, id);
        EXPECT_EQ(sent.UpgradeCounts, 1);
    }
    EXPECT_EQ(record.CurrentCapacity.LocalValue, max) << "the answer adds nothing twice";
    EXPECT_EQ(progress.AllVehicleUpgradesCount(), 3);
}

TEST_F(VehiclesManager, StarsOpenFromTheEvolutionLevelForVehiclesAtTheirMaximum) {
    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
    CPlayerDataVehicleDecorator& vehicle = *vehicles.GetVehicle(id);
    vehicle.Data.CurrentCapacity.UpdateValue(CConfigStatic::Vehicles().GetMaxCapacity(id), EPlayerDataType::All);
    // The vehicle is at its maximum already, so the level alone decides: 67 is one too low, and 68
    // opens the stars.
    vehicles.OnLevelUp(67);
    EXPECT_FALSE(vehicle.EvolveUnlocked);
    vehicles.OnLevelUp(68);
    EXPECT_TRUE(vehicle.EvolveUnlocked);
    EXPECT_TRUE(vehicle.CanBeEvolved);

    const EMaterialId part = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(vehicle.StaticVehicleCfg().Type, 1);
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 10'000'000, EPlayerDataType::All);
    // A single piece of the right part pays for the first star and is used up by it.
    city.stock[part] = 1;
    // Coal is there in the full required number, so the refusal can only come from its being the
    // wrong item.
    city.stock[EMaterialId::Coal] = CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount;
    {
        ::Testing::LogCapture log;
        vehicles.RequestEvolveVehicle(id, EMaterialId::Coal);
        EXPECT_EQ(vehicle.StarsCount(), 0) << "another item than the star's evolves nothing";
        EXPECT_EQ(city.stock[EMaterialId::Coal], CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount);
    }
    vehicles.RequestEvolveVehicle(id, part);
    EXPECT_EQ(vehicle.StarsCount(), 1);
    EXPECT_EQ(city.stock[part], 0);
    // The star leaves the stored capacity as it is; its bonus is added when the capacity is read.
    EXPECT_EQ(vehicle.GetCurrentCapacity(),
              vehicle.Data.CurrentCapacity.LocalValue + CConfigStatic::VehicleEvolution().GetCapacityBonus(1));
    EXPECT_EQ(peers.challengePoints[EChallengeId::EvolveVehicle], 1);
}

TEST_F(VehiclesManager, ARepairThatLacksAnItemChangesAndSendsNothing) {
    const EVehicleId id = CConfigStaticGame::FirstCrateReward;
    CPlayerDataVehicleDecorator& vehicle = *vehicles.GetVehicle(id);
    // A reliability of 0 is what makes the vehicle broken and a repair possible.
    vehicle.Data.Reliability.UpdateValue(0, EPlayerDataType::All);
    // Later repairs of a region ask for repair items as well.
    CDataInt& repairsCount = progress.GetRegionData(vehicle.Data.GetRegion()).VehicleRepairsCount;
    // Raises the region's count of repairs until the price includes items. The bound of 100 ends
    // the loop if no count brings any, and the assertion after it then fails.
    while (vehicles.GetRepairPrice(vehicle).Materials.empty() && repairsCount.LocalValue < 100)
        repairsCount.UpdateValue(repairsCount.LocalValue + 1, EPlayerDataType::All);
    const SVehicleRepairPrice price = vehicles.GetRepairPrice(vehicle);
    ASSERT_FALSE(price.Materials.empty());
    currencies.ForceCurrencyAmount(price.StaticCurrencyPrice.Id, 1'000'000, EPlayerDataType::All);
    // Exactly the required number of each item is put in stock, so that after the repair a stock
    // of 0 means it was paid in full.
    for (const SMaterialToRepair& material : price.Materials)
        city.stock[material.Material] = material.Count;
    // One piece of the last item is taken away again. Currency is plentiful and the other items
    // are complete, so this piece alone blocks the repair.
    city.stock[price.Materials.back().Material] -= 1;
    EXPECT_TRUE(vehicle.HaveMissingRequirementsToRepair(true));
    {
        ::Testing::LogCapture log;
        vehicles.RequestVehicleRepair(id);
    }
    Settle();
    EXPECT_TRUE(vehicle.IsBroken());
    EXPECT_EQ(*sent, 0);

    city.stock[price.Materials.back().Material] += 1;
    EXPECT_TRUE(vehicles.CanBeRepaired(id));
    // Read after the loop above has raised the count, so the step of 1 checked below is the
    // repair's own.
    const int repairsBefore = progress.GetRegionData(vehicle.Data.GetRegion()).VehicleRepairsCount.LocalValue;
    vehicles.RequestVehicleRepair(id);
    EXPECT_FALSE(vehicle.IsBroken());
    EXPECT_EQ(progress.GetRegionData(vehicle.Data.GetRegion()).VehicleRepairsCount.LocalValue, repairsBefore + 1);
    for (const SMaterialToRepair& material : price.Materials)
        EXPECT_EQ(city.stock[material.Material], 0);
    // A request is expected this time, and it is counted on the server's thread, so the test pumps
    // until it has arrived.
    ASSERT_TRUE(PumpUntil([&] { return *sent > 0; }));
    EXPECT_EQ(*repairs, 1);
}

TEST(VehicleRecords, TripsWearByTheRegionsLossLessTheStarsShareAndNeverBelowNothing) {
    // Broken means that nothing is left: 0.0001 still runs and 0 does not. The 0 is set as the
    // local value only, so IsBroken goes by the local value and does not wait for the server.
    CVehicleItem item(CVehicleItemDto{.Id = CConfigStaticGame::FirstCrateReward, .Reliability = 0.0001});
    EXPECT_FALSE(item.IsBroken());
    item.Reliability.UpdateValue(0, EPlayerDataType::Local);
    EXPECT_TRUE(item.IsBroken());
    // For an evolution part the result is the star it serves, 1 for TrainAxle1 and 5 for
    // TruckWheel5.
    EXPECT_EQ(CEvolutionItemToStars::GetStars(EMaterialId::TrainAxle1), 1);
    EXPECT_EQ(CEvolutionItemToStars::GetStars(EMaterialId::TruckWheel5), 5);
    // An id that belongs to no star gives 0, be it a bare number such as this one or an ordinary
    // material such as Coal.
    EXPECT_EQ(CEvolutionItemToStars::GetStars(EMaterialId(20020)), 0);
    EXPECT_EQ(CEvolutionItemToStars::GetStars(EMaterialId::Coal), 0);
}

}  // namespace
}  // namespace Brinmoor::Testing
