/// The fleet and the workshop played against the real local server: what the client predicts is what the server
/// stores, and a restart shows the same.
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Json.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CServerData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// The warehouse as far as vehicles use it, kept like the materials manager keeps it: local amounts, and the server's
/// from each delta.
struct CFakeWarehouse final : IVehicleMaterials, IVehicleCity, IModifiedDataSection {
    // Both maps start from the same snapshot, so any later difference between them comes from the
    // requests a test makes.
    explicit CFakeWarehouse(const CTransportUserInfoDto& snapshot) {
        for (const CMaterialItemDto& material : *snapshot.Materials)
            local[material.Id] = remote[material.Id] = material.Amount;
        // Buildings in the stash are left out, so a lookup of their uid gives level 0, the same as
        // for a building that does not exist.
        for (const CPlayerDataBuildingDto& building : snapshot.City->Buildings)
            if (!building.IsInStash)
                levels[building.BuildingId] = {building.CityBuildingId, building.Level};
    }

    // Reads with find rather than operator[], so asking about a material the player lacks adds no
    // row that would later upset the comparison of local with remote.
    int GetMaterialAmount(EMaterialId material) const override {
        const auto found = local.find(material);
        return found == local.end() ? 0 : found->second;
    }
    // Moves the client's prediction alone; remote waits for the server's delta. The first addition
    // of a material starts its row from 0.
    void AddMaterial(EMaterialId material, int amount, CParticleSource) override { local[material] += amount; }
    // Takes the first placed building of the kind in order of uid, not the highest one, and gives
    // 0 when none is placed.
    int GetBuildingLevel(ECityBuildingId building) const override {
        for (const auto& [uid, placed] : levels)
            if (placed.first == building)
                return placed.second;
        return 0;
    }
    int GetBuildingLevelOfUid(int buildingUid) const override {
        const auto found = levels.find(buildingUid);
        return found == levels.end() ? 0 : found->second.second;
    }
    OrvelEngine::CEvent<ECityBuildingId>& OnBuildingLevelUpClaim() override { return levelUp; }
    // The delta carries whole amounts, not differences, so they are assigned: 4 held and a delta
    // of 3 leaves 3. Materials the delta does not name keep their last known amount.
    void SyncModifiedData(const CModifiedDataDto& delta) override {
        for (const CMaterialItemDto& material : delta.Materials.Collection)
            remote[material.Id] = material.Amount;
    }

    // What the client believes it holds, moved at once by AddMaterial. A test may also change it
    // directly to set up a case, but must undo that before comparing with remote.
    std::map<EMaterialId, int> local;
    std::map<EMaterialId, int> remote;
    // Building uid to its kind and level, for placed buildings.
    std::map<int, std::pair<ECityBuildingId, int>> levels;
    OrvelEngine::CEvent<ECityBuildingId> levelUp;
};

/// The managers of one connection, built on its snapshot.
struct CFleet : CLocalCore {
    // The base comes up first and provides playerData, then the members follow in their order of
    // declaration. The snapshot is read here, so edits to the game's state must be followed by a
    // reconnect before a fleet is built.
    explicit CFleet(CLocalGame& game)
        : CLocalCore(game),
          hits(game.Hits()),
          warehouse(*game.Snapshot()),
          vehicles(playerData.Vehicles()),
          evolution(playerData.Evolution()) {
        // The handler is given the same vehicles manager and warehouse that the client logic works
        // on, so the server's deltas land beside the predictions they are compared with. Addresses
        // of members are handed out, so the object has to stay where it was built.
        modifiedData.Construct(currencies, toRequest, {.vehicles = &vehicles, .materials = &warehouse});
        // One warehouse object plays both materials and city. The peers take the place of
        // challenges and story progression, and the tests read the points and errors they
        // gathered.
        vehicles.Construct({.hits = hits,
                            .currencies = currencies,
                            .progress = progress,
                            .profile = profile,
                            .modifiedDataHandler = modifiedData,
                            .materials = &warehouse,
                            .city = &warehouse,
                            .challenges = &peers,
                            .storyProgression = &peers});
        evolution.Construct({.hits = hits,
                             .currencies = currencies,
                             .modifiedDataHandler = modifiedData,
                             .globalTimer = screens,
                             .materials = &warehouse,
                             .city = &warehouse,
                             .storyProgression = &peers,
                             .challenges = &peers});
        vehicles.Initialize();
        vehicles.InitVehicleStatesAfterDispatchersInitialization();
        evolution.Initialize();
    }

    // Refers to what the game hands out, so the game must outlive the fleet.
    CServerHits& hits;
    CFakeRewardScreens screens;
    // Declared before the two managers that are given its address, so it is built before them and
    // destroyed after them.
    CFakeWarehouse warehouse;
    CPlayerDataVehiclesManager vehicles;
    CPlayerDataEvolutionManager evolution;
};

// The vehicle must be in the state, as the result of the search is dereferenced directly. The
// reference points into the state, which the caller has to keep alive while using it.
const CVehicleItemDto& StoredVehicle(const CTransportUserInfoDto& state, EVehicleId id) {
    return *std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id);
}

// A material without a row counts as 0, so one the client has spent completely compares equal
// whether or not the server still keeps a row for it.
int Stored(const CTransportUserInfoDto& state, EMaterialId material) {
    for (const CMaterialItemDto& held : *state.Materials)
        if (held.Id == material)
            return held.Amount;
    return 0;
}

// Picks a truck, a train and a workshop from a saved player, edits the stored state so that the
// actions under test are possible, and reconnects so that the edits reach the snapshot. Tests that
// need more edit the state and reconnect once more.
class VehiclesOnTheLocalServer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.IsConnected());
        const CConfigStaticVehicle& config = CConfigStatic::Vehicles();
        // The first vehicle of each kind that is not premium wins; later ones fail the comparison
        // with None and are passed over.
        for (const CVehicleItemDto& vehicle : game.Snapshot()->Vehicles->Vehicles) {
            const CConfigStaticVehicleItem& item = *config.GetVehicle(vehicle.Id);
            if (item.Type == ETransportType::Road && !item.IsPremium && truck == EVehicleId::None)
                truck = vehicle.Id;
            else if (item.Type == ETransportType::Rail && !item.IsPremium && train == EVehicleId::None)
                train = vehicle.Id;
        }
        // Stops here if the saved player lacks such a vehicle, before the edit below looks up the
        // capacity of an id that stands for none.
        ASSERT_NE(truck, EVehicleId::None);
        ASSERT_NE(train, EVehicleId::None);
        // What play reaches only after long: a truck three upgrades from its maximum, a train worn down by its trips,
        // a workshop in the city, and the money and parts for all of it.
        game.EditState([&](CTransportUserInfoDto& state) {
            for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles) {
                if (vehicle.Id == truck)
                    vehicle.CurrentCapacity = config.GetMaxCapacity(truck) - 3;
                // A reliability of 0 is what makes the train count as broken, which the repair in
                // the first test starts from.
                if (vehicle.Id == train)
                    vehicle.Reliability = 0;
            }
            for (SCurrency& currency : *state.Currencies)
                currency.Value = 1'000'000;
            // The loop above reaches just the currencies the player already has a row for. A screw
            // without a row is appended here, and the count keeps one that has a row from getting
            // a second.
            for (const ECurrency screw : CConfigStatic::Vehicles().Screws)
                if (std::ranges::count(*state.Currencies, screw, &SCurrency::Id) == 0)
                    state.Currencies->push_back({screw, 1'000'000});
            // The amount is exact, not plentiful: the first test expects 0 left after the star and
            // the merge, so a change here must be matched there.
            const EMaterialId wheel = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType::Road, 1);
            Stock(state, wheel) = 4;
            // The repair items are stocked generously because no test counts on a particular
            // amount being left.
            for (const CConfigStaticMaterialItem* item :
                 CConfigStatic::Materials().GetSpecialMaterials(ESpecialItemType::VehicleRepairItem))
                Stock(state, item->MaterialId) = 50;
            // Takes the first workshop and leaves the others as they are; the test of refused
            // requests needs a second one to put in the stash.
            for (CPlayerDataBuildingDto& building : state.City->Buildings)
                if (building.CityBuildingId == ECityBuildingId::Workshop && workshop == 0) {
                    // A workshop in the stash would be missing from the warehouse's levels and the
                    // server would refuse to merge in it.
                    building.IsInStash = false;
                    workshop = building.BuildingId;
                }
            // A seasonal challenge of each kind that the fleet counts, far from done.
            for (const EChallengeId id : countedChallenges)
                state.Challenges->ActiveChallenges.push_back({.Id = id,
                                                              .Type = EChallengeType::Seasonal,
                                                              .Guid = fmt::format("fleet-{}", id),
                                                              .TargetProgressPoints = 100});
        });
        // The edit changes the server's stored state; the reconnect brings it into the snapshot
        // the client's managers are built on.
        ASSERT_NE(game.Reconnect(), nullptr);
        ASSERT_NE(workshop, 0);
    }

    // Returns the amount for reading or writing in place, adding a row if the material has none.
    // Use the reference at once, since a later addition to the list may move the rows.
    static int& Stock(CTransportUserInfoDto& state, EMaterialId material) {
        const auto found = std::ranges::find(*state.Materials, material, &CMaterialItemDto::Id);
        return found != state.Materials->end() ? found->Amount
                                               : state.Materials->emplace_back(CMaterialItemDto{.Id = material}).Amount;
    }

    // Used both to seed the challenges and to compare them at the end. A kind added here needs a
    // step in the first test that earns it points, or the check for more than 0 fails.
    static constexpr EChallengeId countedChallenges[] = {EChallengeId::UpgradeAnyVehicle, EChallengeId::EvolveVehicle,
                                                         EChallengeId::MergeEvolutionItem};
    CLocalGame game{"level100"};
    // GoogleTest builds a new fixture for each test, so this starts as None and the choice is made
    // anew each time.
    EVehicleId truck = EVehicleId::None;
    EVehicleId train = EVehicleId::None;
    // Uid of the placed workshop; 0 means none was found, which SetUp treats as a failure.
    int workshop = 0;
};

// The steps depend on their order: evolving needs the truck at its maximum, and the merge uses the
// wheels the star leaves over. The client's own values are checked right after an action, the
// server's after Settle, and the stored state after a reconnect.
TEST_F(VehiclesOnTheLocalServer, UpgradeEvolveRepairAndMergeAreStoredAsTheClientShowsThem) {
    CFleet fleet(game);
    CPlayerDataVehiclesManager& vehicles = fleet.vehicles;
    const int maxCapacity = CConfigStatic::Vehicles().GetMaxCapacity(truck);
    // The truck starts at its maximum minus 3, so exactly three steps remain.
    EXPECT_EQ(vehicles.GetAvailableUpgradesCount(truck), 3);

    // Three upgrades within the batching delay go as one request of three records.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(vehicles.RequestVehicleUpgrade(truck, vehicles.GetNextUpgradePrice(truck)));
    // The batch has not been sent yet, so this refusal comes from the client's prediction, which
    // already stands at the maximum.
    EXPECT_FALSE(vehicles.RequestVehicleUpgrade(truck, vehicles.GetNextUpgradePrice(truck))) << "at its maximum";
    // Sends the collected upgrades now instead of waiting for the batching delay to run out.
    vehicles.ExecutePendingVehicleUpgrades();
    ASSERT_TRUE(game.Settle());
    // The reference is kept across the evolution below, and the new star is read through the same
    // decorator.
    CPlayerDataVehicleDecorator& upgraded = *vehicles.GetVehicle(truck);
    EXPECT_EQ(upgraded.Data.CurrentCapacity.ServerValue, maxCapacity);
    EXPECT_EQ(fleet.progress.AllVehicleUpgradesCount(), 3);
    EXPECT_TRUE(upgraded.CanBeEvolved) << "a player above the evolution level";

    const EMaterialId wheel = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType::Road, 1);
    vehicles.RequestEvolveVehicle(truck, wheel);
    // Read before any Settle, so the star and the bonus are the client's prediction rather than
    // the server's answer.
    EXPECT_EQ(upgraded.StarsCount(), 1);
    EXPECT_EQ(upgraded.GetCurrentCapacity(), maxCapacity + CConfigStatic::VehicleEvolution().GetCapacityBonus(1));

    ASSERT_TRUE(vehicles.GetVehicle(train)->IsBroken());
    ASSERT_TRUE(vehicles.CanBeRepaired(train));
    vehicles.RequestVehicleRepair(train);
    EXPECT_FALSE(vehicles.GetVehicle(train)->IsBroken());

    // The client's call names the item put in, here the wheel, while the item that comes out is
    // one tier higher.
    const EMaterialId made = CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(wheel);
    // The saved player may already own some of these, so the claim is checked as one more than
    // before, not as a fixed amount.
    const int madeBefore = fleet.warehouse.GetMaterialAmount(made);
    ASSERT_NE(fleet.evolution.RequestStartEvolutionItemMerge(workshop, wheel), nullptr);
    EXPECT_EQ(fleet.warehouse.GetMaterialAmount(wheel), 0) << "one for the star, three for the merge";
    {
        // A second merge in the same workshop is refused before anything is paid.
        fleet.warehouse.local[wheel] += CConfigStaticMerging::ItemsRequiredToMerge;
        const int coins = fleet.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
        ::Testing::LogCapture log;
        EXPECT_EQ(fleet.evolution.RequestStartEvolutionItemMerge(workshop, wheel), nullptr);
        EXPECT_EQ(fleet.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), coins);
        EXPECT_EQ(fleet.warehouse.GetMaterialAmount(wheel), CConfigStaticMerging::ItemsRequiredToMerge);
        fleet.warehouse.local[wheel] -= CConfigStaticMerging::ItemsRequiredToMerge;
    }
    // Lets the start of the merge be answered before its claim goes out.
    ASSERT_TRUE(game.Settle());
    // The merge has only just begun, so it is claimed as a speed-up instead of waiting for its
    // end.
    fleet.evolution.RequestClaimEvolutionItemMerge(workshop, true);
    EXPECT_EQ(fleet.warehouse.GetMaterialAmount(made), madeBefore + 1);
    EXPECT_FALSE(fleet.evolution.IsMergeRunning(workshop));
    ASSERT_TRUE(game.Settle());

    EXPECT_TRUE(fleet.IsConsistent());
    // Compares whole maps, so both sides must hold the same materials, including those whose
    // amount has dropped to 0.
    EXPECT_EQ(fleet.warehouse.local, fleet.warehouse.remote);
    EXPECT_THAT(fleet.peers.errors, testing::IsEmpty());

    const std::shared_ptr<CTransportUserInfoDto> restarted = game.Reconnect();
    ASSERT_NE(restarted, nullptr);
    const CVehicleItemDto& storedTruck = StoredVehicle(*restarted, truck);
    // The stored capacity stays at the maximum although the truck has a star: the bonus is not
    // written into it, but follows from StarsCount when the client reads the current capacity.
    EXPECT_EQ(storedTruck.CurrentCapacity, maxCapacity);
    EXPECT_EQ(storedTruck.StarsCount, 1);
    EXPECT_EQ(StoredVehicle(*restarted, train).Reliability, 1);
    EXPECT_EQ(restarted->Progress->AllVehicleUpgradesCount, 3);
    // Repairs are counted by region, so the train's own region decides which counter has gone up
    // to 1.
    const CVehicleItem& repaired = fleet.playerData.Vehicles().AllVehicles.Collection.at(train);
    EXPECT_EQ(fleet.progress.GetRegionData(repaired.GetRegion()).VehicleRepairsCount.LocalValue, 1);
    // Goes through the client's materials, so one the client holds and the server does not is
    // caught as well: Stored gives 0 for it.
    for (const auto& [material, amount] : fleet.warehouse.local)
        EXPECT_EQ(Stored(*restarted, material), amount) << fmt::format("{}", material);
    for (const SCurrency& currency : *restarted->Currencies)
        EXPECT_EQ(fleet.currencies.GetCurrencyAmount(currency.Id, EPlayerDataType::Local), currency.Value)
            << fmt::format("{}", currency.Id);
    EXPECT_THAT(restarted->EvolutionMerge->RunningMerges, testing::IsEmpty());
    // The server counted each challenge at the same steps as the client.
    for (const EChallengeId id : countedChallenges) {
        const auto& stored = restarted->Challenges->ActiveChallenges;
        // Searches by the guid given in SetUp, not by kind, since the saved player may have other
        // challenges of the same kind.
        const auto challenge = std::ranges::find(stored, fmt::format("fleet-{}", id), &CChallengeDto::Guid);
        ASSERT_NE(challenge, stored.end());
        // Without this, a step counted by neither side would pass as 0 equal to 0.
        EXPECT_GT(fleet.peers.challengePoints[id], 0) << fmt::format("{}", id);
        EXPECT_EQ(challenge->ProgressPoints, fleet.peers.challengePoints[id]) << fmt::format("{}", id);
    }
}

/// What the requests of vehicles and the workshop may change, as the server stores it.
std::string Stored(const CTransportUserInfoDto& state) {
    // Joined into one string so that a single comparison covers every field of these five parts.
    // Other state, such as challenges or buildings, is not covered.
    return Platform::ToJson(*state.Vehicles) + Platform::ToJson(*state.Currencies) +
           Platform::ToJson(*state.Materials) + Platform::ToJson(*state.Progress) +
           Platform::ToJson(*state.EvolutionMerge);
}

TEST_F(VehiclesOnTheLocalServer, AMergesSpeedUpCostsWhatTheClientsClockShowedAtTheTap) {
    // 260 s left by the server's clock cost 2; the client's clock, 30 s ahead, shows 230 s, which cost 1.
    const int64_t left = 260;
    const int64_t ahead = 30;
    // Both prices are checked first, so a changed price table fails here and not as a puzzling
    // difference in currency below.
    ASSERT_EQ(CConfigStaticMerging::GetSpeedupPrice(left), 2);
    ASSERT_EQ(CConfigStaticMerging::GetSpeedupPrice(left - ahead), 1);
    const EMaterialId wheel = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType::Road, 1);
    game.EditState([&](CTransportUserInfoDto& state) {
        // The merge is written straight into the stored state, which sets the time left exactly
        // without paying for a start.
        state.EvolutionMerge->RunningMerges.push_back(
            {.CompletionTime = CServerData::UnixTimestamp() + left, .WorkshopGuid = workshop, .MaterialId = wheel});
    });
    const std::shared_ptr<CTransportUserInfoDto> before = game.Reconnect();
    ASSERT_NE(before, nullptr);
    // Expects the player to have a row for the hard currency, as the result of the search is
    // dereferenced directly.
    const auto hardCurrency = [](const CTransportUserInfoDto& state) {
        return std::ranges::find(*state.Currencies, ECurrency::HardCurrency, &SCurrency::Id)->Value;
    };
    // The refused claim comes first and must leave the merge running, or there would be nothing
    // for the next claim to collect.
    EXPECT_FALSE(game.Accepts(CHitClaimEvolutionItemMergeRequest{.BuildingId = workshop, .IsSpeedup = true}, 60))
        << "a clock further off than the tolerance";
    EXPECT_TRUE(game.Accepts(CHitClaimEvolutionItemMergeRequest{.BuildingId = workshop, .IsSpeedup = true}, ahead));
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    // Paying 1 and not 2 shows that the price followed the 230 s on the client's clock, not the
    // 260 s on the server's.
    EXPECT_EQ(hardCurrency(*after), hardCurrency(*before) - 1);
}

// The merged item goes into the warehouse: while it is full, neither a collect nor a speed-up takes it, and nothing
// of the player changes; one place free, the collect goes through.
TEST_F(VehiclesOnTheLocalServer, AMergedItemIsRefusedByAFullWarehouse) {
    const EMaterialId wheel = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType::Road, 2);
    // Coal serves as filler since it is not the item being collected; a negative room takes some
    // away again.
    const auto fill = [](CTransportUserInfoDto& state, int64_t room) { Stock(state, EMaterialId::Coal) += int(room); };
    game.EditState([&](CTransportUserInfoDto& state) {
        // The merge ended 10 s ago, so a plain collect cannot be refused for being too early and
        // the full warehouse is the one obstacle left.
        state.EvolutionMerge->RunningMerges.push_back(
            {.CompletionTime = CServerData::UnixTimestamp() - 10, .WorkshopGuid = workshop, .MaterialId = wheel});
        // Adds exactly the free room: with a capacity of 500 and 420 held, 80 coal would go in and
        // leave no place.
        fill(state, LocalServer::CWarehouse::Capacity(state) - LocalServer::CWarehouse::Total(state));
    });
    const std::shared_ptr<CTransportUserInfoDto> full = game.Reconnect();
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(game.Accepts(CHitClaimEvolutionItemMergeRequest{.BuildingId = workshop}));
    EXPECT_FALSE(game.Accepts(CHitClaimEvolutionItemMergeRequest{.BuildingId = workshop, .IsSpeedup = true}));
    const std::shared_ptr<CTransportUserInfoDto> refused = game.Reconnect();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(Stored(*refused), Stored(*full));

    // Removing one coal opens a single place, just enough for the merged item.
    game.EditState([&](CTransportUserInfoDto& state) { fill(state, -1); });
    EXPECT_TRUE(game.Accepts(CHitClaimEvolutionItemMergeRequest{.BuildingId = workshop}));
    const std::shared_ptr<CTransportUserInfoDto> collected = game.Reconnect();
    ASSERT_NE(collected, nullptr);
    // Comparing with the full state is valid because the edit in between touched coal and not the
    // wheel.
    EXPECT_EQ(Stored(*collected, wheel), Stored(*full, wheel) + 1);
    EXPECT_THAT(collected->EvolutionMerge->RunningMerges, testing::IsEmpty());
}

// Each request should be wrong in one respect, so the state is prepared to meet the other
// conditions, and the stored player is compared before and after the whole series.
TEST_F(VehiclesOnTheLocalServer, RequestsThatCheatAreRefusedWithThePlayerUnchanged) {
    const EMaterialId wheel = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType::Road, 1);
    const int maxCapacity = CConfigStatic::Vehicles().GetMaxCapacity(truck);
    int stashedWorkshop = 0;
    game.EditState([&](CTransportUserInfoDto& state) {
        // A second workshop, put away in the stash.
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            if (building.CityBuildingId == ECityBuildingId::Workshop && building.BuildingId != workshop &&
                stashedWorkshop == 0) {
                building.IsInStash = true;
                stashedWorkshop = building.BuildingId;
            }
        // An hour to go keeps the workshop busy throughout the test and makes a claim without
        // speed-up premature.
        state.EvolutionMerge->RunningMerges.push_back(
            {.CompletionTime = CServerData::UnixTimestamp() + 3600, .WorkshopGuid = workshop, .MaterialId = wheel});
        // Three second tier items are at hand, so the merges into the third tier below cannot be
        // refused for want of material.
        Stock(state, CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(wheel)) = 3;
        // Full reliability leaves the truck nothing to repair, which one of the requests relies
        // on.
        for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
            if (vehicle.Id == truck)
                vehicle.Reliability = 1;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    ASSERT_NE(stashedWorkshop, 0);
    const auto upgrade = [](EVehicleId vehicle, int count) {
        CHitVehicleUpgradeRequest request;
        request.Records = {{vehicle, count}};
        return MakeHit(request);
    };
    // The request names the item that comes out, unlike the client's
    // RequestStartEvolutionItemMerge, which takes the item that goes in.
    const auto merge = [](int workshopUid, EMaterialId made) {
        return MakeHit(CHitStartEvolutionItemMergeRequest{.BuildingId = workshopUid, .MaterialToMerge = made});
    };
    const EMaterialId secondTier = CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(wheel);
    const EMaterialId thirdTier = CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(secondTier);
    const struct {
        std::string_view cheat;
        std::shared_ptr<CAnyHit> request;
    } cheats[] = {
        {"upgrade a vehicle that is not owned", upgrade(EVehicleId::Titanic, 1)},
        {"upgrade by no step", upgrade(truck, 0)},
        {"upgrade by a negative count", upgrade(truck, -1)},
        {"upgrade past the maximum", upgrade(truck, maxCapacity)},
        {"a batch whose last record is refused",
         [&] {
             // The first record would pass by itself, as the truck still has steps left. If the
             // batch were applied up to the failing record, the comparison at the end would show
             // the extra upgrade.
             CHitVehicleUpgradeRequest request;
             request.Records = {{truck, 1}, {EVehicleId::Titanic, 1}};
             return MakeHit(request);
         }()},
        {"evolve below the maximum capacity", MakeHit(CHitEvolveVehicleRequest{.VehicleId = truck})},
        {"evolve a vehicle that is not owned", MakeHit(CHitEvolveVehicleRequest{.VehicleId = EVehicleId::Titanic})},
        {"repair a vehicle that is not owned", MakeHit(CHitRepairVehicleRequest{.Id = EVehicleId::Titanic})},
        {"repair a vehicle at full reliability", MakeHit(CHitRepairVehicleRequest{.Id = truck})},
        {"merge in a workshop that does not exist", merge(12345, thirdTier)},
        {"merge in a workshop in the stash", merge(stashedWorkshop, thirdTier)},
        {"merge in a busy workshop", merge(workshop, thirdTier)},
        {"merge into a first tier", merge(stashedWorkshop, wheel)},
        {"claim an unfinished merge", MakeHit(CHitClaimEvolutionItemMergeRequest{.BuildingId = workshop})},
        {"claim where nothing merges",
         MakeHit(CHitClaimEvolutionItemMergeRequest{.BuildingId = stashedWorkshop, .IsSpeedup = true})},
    };
    // The requests are built in advance, so each gets its token just before it is sent. No answer
    // at all counts as an error too, and so as a refusal.
    const auto errorOf = [&](CAnyHit& request) {
        dynamic_cast<CHitRequestTokenBased&>(request).CommunicationToken = CBaseRequestData::Token();
        const std::shared_ptr<CAnyHit> answer = game.Answer(request);
        return answer ? dynamic_cast<const CHitResponseBase&>(*answer).Error : EErrorState::InternalServerError;
    };
    // Shows that errorOf can report success, without which the refusals below would prove little.
    // It raises the truck from its maximum minus 3 to minus 2, so it has to run before the state
    // is recorded.
    ASSERT_EQ(errorOf(*upgrade(truck, 1)), EErrorState::Ok) << "the same request, honest, passes";
    const std::string before = Stored(*game.Reconnect());
    for (const auto& [cheat, request] : cheats)
        EXPECT_NE(errorOf(*request), EErrorState::Ok) << cheat;
    // Reads the state back through a new connection, so the comparison is with what the server
    // stored and not with what a client remembers.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Stored(*after), before);
}

/// A dispatcher of the new player's, free and kept for ever, for a trip of the test's.
void FreeJohn(CTransportUserInfoDto& state) {
    // The whole entry is replaced, which also resets the fields not named here, such as the
    // vehicle of an earlier trip. A state without John stays as it is.
    for (CDispatcherItemDto& dispatcher : *state.Dispatchers)
        if (dispatcher.Id == EDispatcher::John)
            dispatcher = {.Id = dispatcher.Id, .Status = EDispatcherStatus::Free, .ExpirationTime = -1};
}

TEST(VehiclesThroughTheWholeLayer, ASendTellsTheObserversOnceAndTheServerKeepsTheTrip) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    game.EditState(FreeJohn);
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataVehiclesManager& vehicles = client.managers.vehicles;
    std::vector<EVehicleId> changed;
    // The listener is added after the client is built, so changes during its start are not
    // counted, and before the send, so none of the trip's are missed.
    vehicles.OnVehicleChanged.AddListener(Platform::Unowned([&](CPlayerDataVehicleDecorator* vehicle) {
        // A call without a vehicle is recorded as None, so it would also fail the comparison
        // below.
        changed.push_back(vehicle ? vehicle->Data.Id : EVehicleId::None);
    }));
    ASSERT_EQ(vehicles.SendVehicleForMaterial(EVehicleId::Calypso, EMaterialId::Coal),
              EDispatcherErrorState::EverythingOk);
    // Comparing the whole list checks the number of calls as well as the vehicle: a second call
    // for the same vehicle would fail.
    EXPECT_EQ(changed, std::vector{EVehicleId::Calypso}) << "a tutorial advances on the first change";
    EXPECT_EQ(vehicles.GetVehicle(EVehicleId::Calypso)->State, EVehicleState::InProgress);
    EXPECT_TRUE(client.IsConsistent());
}

/// With stars a trip wears less than a hundredth, so a vehicle may be left with a trace of reliability: it is not
/// broken, and the server books its trip as the client sent it.
TEST(VehiclesThroughTheWholeLayer, AVehicleWithATraceOfReliabilityLeftStillGoesOnATrip) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    // The reliability set here, 0.0045, is above 0 but would read as 0.00 when rounded to
    // hundredths, so any such rounding on the way would make the vehicle look broken.
    game.EditState([](CTransportUserInfoDto& state) {
        FreeJohn(state);
        for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
            if (vehicle.Id == EVehicleId::Calypso)
                vehicle.Reliability = 0.0045;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    {
        // The client lives in its own block and is gone before the reconnect, so what is checked
        // afterwards is the server's state alone.
        CLocalManagers client(game);
        ASSERT_EQ(client.managers.vehicles.SendVehicleForMaterial(EVehicleId::Calypso, EMaterialId::Coal),
                  EDispatcherErrorState::EverythingOk);
        EXPECT_TRUE(client.IsConsistent());
        // The client's prediction could look right even if the server had turned the trip down, so
        // the refusals are checked separately.
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
    }
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    // Any dispatcher will do: what matters is that the server has one occupied with this vehicle,
    // not which one the client picked.
    EXPECT_TRUE(std::ranges::any_of(*after->Dispatchers, [](const CDispatcherItemDto& dispatcher) {
        return dispatcher.Status != EDispatcherStatus::Free && dispatcher.Vehicle == EVehicleId::Calypso;
    }));
}

}  // namespace
}  // namespace Brinmoor::Testing
