/// The rules of the dispatch menus' vehicle strip on the real managers of a local game: what a target asks of a
/// vehicle, the strip's order, and what a card says a vehicle would carry.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/CDispatchMenuPoolHandler.h"
#include "game/dispatch/ui/CDispatchersMenu.h"
#include "game/dispatch/ui/CMenuFollowVehicle.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/ui/CNeedMoreResourcesMenu.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::CLocalGame;
using Testing::CLocalManagers;
using SEntry = CDispatchMenuVehicleItem::SEntry;

// Gives each test a fresh local game with the client's managers on top of it, so a test may change
// stock, states or records without putting them back for the next one.
class DispatchMenuRules : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assert in `SetUp` keeps the test body from running, so `M()` is not reached
        // with an empty `client`.
        ASSERT_NE(game.Snapshot(), nullptr);
        client.emplace(game);
    }
    // Valid only once `SetUp` has filled `client`, as the dereference has no check of its own.
    CPlayerDataManagers& M() { return client->managers; }
    CContractDecoratorPtr StoryContract() { return M().contracts.GetStoryContract(EStoryContract::Region1_RoadClosed); }
    // Needs at least one owned vehicle, because `front()` on an empty list is undefined. The
    // result refers to the managers' own object, so a state set through it is what the managers
    // see.
    CPlayerDataVehicleDecorator& FirstVehicle() { return *M().vehicles.GetAllVehicles().front(); }

    // Builds a strip entry by hand. A null `decorator` stands for a vehicle the player does not
    // own; the material and contract keep their defaults until a test fills them in.
    SEntry Entry(EVehicleId id, bool relevant, CPlayerDataVehicleDecorator* decorator, int64_t travelTime = 0) const {
        SEntry entry;
        entry.VehicleSeverData = CConfigStatic::Vehicles().GetVehicle(id);
        entry.VehicleDecorator = decorator;
        entry.IsRelevant = relevant;
        entry.TravelTime = travelTime;
        return entry;
    }

    // `client` is built from `game` and has to go first, which the reverse order of destruction
    // gives as long as `game` is declared above it.
    CLocalGame game;
    std::optional<CLocalManagers> client;
};

// A target is either a building or a contract id. `Requirements` gets both, and the side that does
// not apply is passed as null or as an empty id.
TEST_F(DispatchMenuRules, AContractAsksForItsMaterialRegionAndTransportAndAGoneOneForNothing) {
    const CContractDecoratorPtr contract = StoryContract();
    ASSERT_NE(contract, nullptr);
    const SVehicleRequirementsData asked =
        CDispatchMenuPoolHandler::Requirements(nullptr, M().contracts, contract->Id());
    EXPECT_EQ(asked.TransportingMaterial, contract->Contract->MaterialToTransport);
    EXPECT_EQ(asked.AssignedContract, contract->Id());
    EXPECT_EQ(asked.Region, contract->Contract->Region);
    EXPECT_NE(asked.AcceptedTransport, ETransportType::None);
    // Passes the vehicle's static config and its decorator together, as for an owned vehicle; the
    // rarity test further down passes a null decorator instead.
    const auto suits = [this](const SVehicleRequirementsData& requirements,
                              const CPlayerDataVehicleDecorator* vehicle) {
        return CDispatchMenuPoolHandler::IsVehicleSuitableForThisTask(requirements, vehicle->StaticVehicleCfg(),
                                                                      vehicle, M().vehicles);
    };
    const std::vector<CPlayerDataVehicleDecorator*> fleet = M().vehicles.GetAllVehicles();
    EXPECT_TRUE(std::ranges::any_of(fleet, [&](const auto* vehicle) { return suits(asked, vehicle); }))
        << "the new player can serve the first story contract";

    // An unknown id yields requirements with no contract, and these must suit no vehicle at all,
    // so that a menu left open on a vanished contract offers nothing to send.
    const SVehicleRequirementsData gone = CDispatchMenuPoolHandler::Requirements(nullptr, M().contracts, "nothere");
    EXPECT_TRUE(gone.AssignedContract.empty());
    // `none_of` also holds for an empty fleet; the `any_of` check above is what shows that there
    // are vehicles here to turn down.
    EXPECT_TRUE(std::ranges::none_of(fleet, [&](const auto* vehicle) { return suits(gone, vehicle); }));

    const auto* mine = CConfigStatic::WorldBuildings().GetBuildingByMaterial(EMaterialId::Coal);
    ASSERT_NE(mine, nullptr);
    // With a building and no contract id, the material comes from the building and the contract's
    // travel time stays 0.
    const SVehicleRequirementsData fetch = CDispatchMenuPoolHandler::Requirements(mine, M().contracts, "");
    EXPECT_EQ(fetch.TransportingMaterial, EMaterialId::Coal);
    EXPECT_TRUE(fetch.AssignedContract.empty());
    EXPECT_EQ(fetch.ContractTravelTime, 0);
}

// Each failing row breaks just one of the three conditions and keeps the other two satisfied, so a
// wrong result points to the condition at fault.
TEST_F(DispatchMenuRules, SuitabilityNeedsTheRegionARarityOfTheSetAndACommonTransport) {
    const CConfigStaticVehicleItem& truck = FirstVehicle().StaticVehicleCfg();
    struct SCase {
        ERegion region;
        ERarity rarity;
        ETransportType accepted;
        bool suits;
    };
    // Picks a rarity that is sure to differ from the truck's, whatever the config gives it:
    // `Legendary` for a common truck, otherwise `Common`.
    const ERarity other = truck.Rarity == ERarity::Common ? ERarity::Legendary : ERarity::Common;
    // Rarities and transports are sets of bits. A rarity of `None` asks for nothing in particular,
    // and the truck's rarity joined with another still matches. The last row clears the truck's
    // own bit from 15: a type of 2 would leave 13, which shares no bit with it. The `Region9` row
    // relies on the truck belonging to another region.
    for (const SCase& c : {SCase{truck.Region, ERarity::None, ETransportType::All, true},
                           SCase{truck.Region, truck.Rarity, truck.Type, true},
                           SCase{truck.Region, ERarity(int(truck.Rarity) | int(other)), ETransportType::All, true},
                           SCase{truck.Region, other, ETransportType::All, false},
                           SCase{ERegion::Region9, ERarity::None, ETransportType::All, false},
                           SCase{truck.Region, ERarity::None, ETransportType(15 & ~int(truck.Type)), false}}) {
        SVehicleRequirementsData asked;
        asked.Region = c.region;
        asked.Rarity = c.rarity;
        asked.AcceptedTransport = c.accepted;
        // The decorator is null, so region, rarity and transport are judged from the static config
        // alone, and a vehicle the player lacks can still be suitable.
        EXPECT_EQ(CDispatchMenuPoolHandler::IsVehicleSuitableForThisTask(asked, truck, nullptr, M().vehicles), c.suits)
            << int(c.region) << " " << int(c.rarity) << " " << int(c.accepted);
    }
}

TEST_F(DispatchMenuRules, TheStripLeadsWithCollectionsThenRelevantFreeVehiclesAndEndsWithTheUnowned) {
    CPlayerDataVehicleDecorator& owned = FirstVehicle();
    const EVehicleId ownedId = owned.Id();
    std::vector<EVehicleId> others;
    // Gathers the ids the player does not own, to be used in entries with a null decorator.
    for (const CConfigStaticVehicleItem* config : CConfigStatic::Vehicles().GetAllVehicleItems())
        if (config->VehicleId != ownedId && !M().vehicles.ContainsVehicle(config->VehicleId))
            others.push_back(config->VehicleId);
    // The comparisons below take `others[0]` and `others[1]`, so fewer than two would read past
    // the end.
    ASSERT_GE(others.size(), 2u);
    const CPlayerDataDispatchersManager& dispatchers = M().dispatchers;
    // A negative result puts `x` ahead of `y`, a positive one behind it, and 0 leaves them level.
    const auto compare = [&dispatchers](const SEntry& x, const SEntry& y) {
        return CDispatchMenuPoolHandler::CVehiclesComparer{dispatchers}.Compare(x, y);
    };

    const SEntry freeRelevant = Entry(ownedId, true, &owned);
    const SEntry unowned = Entry(others[0], false, nullptr);
    EXPECT_LT(compare(freeRelevant, unowned), 0);
    EXPECT_GT(compare(unowned, freeRelevant), 0);
    // An entry compared with itself has to give 0, or a sort using this order would have no
    // consistent answer.
    EXPECT_EQ(compare(freeRelevant, freeRelevant), 0);

    // Among vehicles the player lacks, the shorter trip, then the rarer, then the higher id comes first.
    const SEntry quick = Entry(others[0], false, nullptr, 10);
    const SEntry slow = Entry(others[1], false, nullptr, 20);
    EXPECT_LT(compare(quick, slow), 0);
    // Equal travel times take the first criterion away, so rarity and then id have to decide.
    const SEntry same0 = Entry(others[0], false, nullptr, 10);
    const SEntry same1 = Entry(others[1], false, nullptr, 10);
    const auto* first = same0.VehicleSeverData;
    const auto* second = same1.VehicleSeverData;
    // Which of the two vehicles leads depends on the config, so the expectation is worked out from
    // it. Rarities 4 and 2 give -1, as the rarer one goes first; with equal rarities, ids 7 and 12
    // give 1, as the higher id goes first.
    const int expected = first->Rarity != second->Rarity ? (int(first->Rarity) > int(second->Rarity) ? -1 : 1)
                                                         : (int(first->VehicleId) > int(second->VehicleId) ? -1 : 1);
    EXPECT_EQ(compare(same0, same1), expected);
    // Swapping the arguments must flip the sign; a sort needs this to reach the same order from
    // any starting arrangement.
    EXPECT_EQ(compare(same1, same0), -expected);

    // A vehicle back from a trip leads even outside the relevant group.
    owned.SetState(EVehicleState::Collect);
    // The entry is marked as not relevant while its rival is, so only the `Collect` state can put
    // it in front.
    const SEntry collect = Entry(ownedId, false, &owned);
    const SEntry otherRelevant = Entry(others[0], true, nullptr);
    EXPECT_LT(compare(collect, otherRelevant), 0);
    owned.SetState(EVehicleState::Free);
}

// The amount is the smallest of capacity, stock and what the contract still misses, but the last
// two count only for a contract trip. With a capacity of 10, a stock of 6 and 8 missing, the card
// says 6.
TEST_F(DispatchMenuRules, ACardCarriesNoMoreThanTheWarehouseHoldsAndTheContractMisses) {
    const CContractDecoratorPtr contract = StoryContract();
    ASSERT_NE(contract, nullptr);
    CPlayerDataVehicleDecorator& vehicle = FirstVehicle();
    SEntry entry = Entry(vehicle.Id(), true, &vehicle);
    entry.Material = contract->Contract->MaterialToTransport;

    // The entry has no contract id yet, which makes this a trip to fetch material: neither the
    // stock nor any contract limits it.
    EXPECT_EQ(CDispatchMenuVehicleItem::AmountForTransport(entry, M().materials, M().contracts),
              vehicle.GetCurrentCapacity())
        << "a material trip fills the vehicle";
    // Setting the id turns the same entry into a contract trip, so the following checks differ
    // from the one above only in the target.
    entry.ContractId = contract->Id();
    const int stock = M().materials.GetMaterial(entry.Material).Amount.LocalValue;
    const int missing = M().contracts.GetMaterialMissingForContract(contract->Id());
    EXPECT_EQ(CDispatchMenuVehicleItem::AmountForTransport(entry, M().materials, M().contracts),
              std::min({vehicle.GetCurrentCapacity(), stock, missing}));
    // Takes out exactly what is there, leaving a stock of 0, which then is the smallest of the
    // three limits.
    M().materials.AddMaterial(entry.Material, -stock);
    EXPECT_EQ(CDispatchMenuVehicleItem::AmountForTransport(entry, M().materials, M().contracts), 0)
        << "an empty warehouse sends nothing";

    // The flag chooses the sign, plus for a gain and minus for a load that leaves the warehouse; 0
    // is written without a sign.
    EXPECT_EQ(CDispatchMenuVehicleItem::AmountText(0, false), "0");
    EXPECT_EQ(CDispatchMenuVehicleItem::AmountText(7, false), "-7");
    EXPECT_EQ(CDispatchMenuVehicleItem::AmountText(7, true), "+7");
}

/// The league's lock reaches the trips through the contracts that the dispatchers see: a trip to a league contract
/// whose period has locked would carry a load that can never be collected.
TEST_F(DispatchMenuRules, NoVehicleLeavesForALeagueContractOnceTheLeagueHasLocked) {
    const CContractItem& story = *StoryContract()->Contract;
    const EMaterialId material = story.MaterialToTransport;
    // Copies the story contract's customer, region, material and amounts, so that the trip differs
    // from an ordinary one mainly in its league type. The remaining amount is the full initial
    // one, so the contract still misses material.
    CContractItemDto league{.Id = "league",
                            .Type = EContractType::League,
                            .Customer = story.Customer,
                            .Region = story.Region,
                            .MaterialToTransport = material,
                            .InitialMaterialAmount = story.InitialMaterialAmount,
                            .RemainingMaterialAmount = story.InitialMaterialAmount,
                            .TravelTime = story.TravelTime,
                            .ContractPosition = story.ContractPosition};
    ASSERT_NE(M().contracts.AddContract(league), nullptr);
    // Makes sure there is something to load, so that an empty warehouse cannot be the reason why
    // nothing leaves.
    M().materials.AddMaterial(material, 5);
    // Stock and missing amount are noted before the dispatch, to be compared with the values after
    // it.
    const int stock = M().materials.GetMaterial(material).Amount.LocalValue;
    const int missing = M().contracts.GetMaterialMissingForContract("league");
    ASSERT_GT(missing, 0);
    // A lock time 10 before the server's present time has already passed; the assert below
    // confirms that the league manager sees it that way.
    client->playerData.League().LeagueLockTime = game.Hits().ServerTime().EpochTime - 10;
    ASSERT_TRUE(M().league.IsLeagueLocked());

    // Has to exist before the dispatch call, so that the warning logged during it is caught.
    const ::Testing::LogCapture log;
    // The call returns `None` although no vehicle leaves, so a caller cannot tell from the result.
    // The refusal shows only in what follows: the stock and the missing amount are unchanged, no
    // dispatcher is busy and a warning is in the log.
    EXPECT_EQ(M().dispatchers.DispatchVehicleWithMaterial(FirstVehicle().Id(), material, "league"),
              EDispatcherErrorState::None);
    EXPECT_EQ(M().materials.GetMaterial(material).Amount.LocalValue, stock);
    EXPECT_EQ(M().contracts.GetMaterialMissingForContract("league"), missing);
    EXPECT_TRUE(M().dispatchers.GetBusyDispatchers().empty());
    EXPECT_FALSE(log.Warnings().empty());
}

// Three queries must agree at every stage: whether a free dispatcher is available, whether Jacob
// can be afforded, and whether he is among the next dispatchers.
TEST_F(DispatchMenuRules, JacobIsOfferedForAnAdvertOnlyWhileTheDaysUsesLast) {
    CRemainingAds* record = M().ads.Get(EAdType::DispatcherJacob);
    ASSERT_NE(record, nullptr);
    // Moves the next use to just before the present, so the cooldown is over and the number of
    // uses left is all that decides.
    record->NextUseTime.UpdateValue(M().ads.Now() - 1, EPlayerDataType::All);
    record->RemainingUses.UpdateValue(1, EPlayerDataType::All);
    // Asks for the list anew on each call, since the answer has to follow the changes made to the
    // record in between.
    const auto offersJacob = [this] {
        return std::ranges::count(M().dispatchers.GetNextDispatchers(), EDispatcher::Jacob) > 0;
    };
    EXPECT_TRUE(M().dispatchers.IsFreeDispatcherAvailable());
    EXPECT_TRUE(M().dispatchers.CanAfford(EDispatcher::Jacob));
    EXPECT_TRUE(offersJacob());

    record->RemainingUses.UpdateValue(0, EPlayerDataType::All);
    EXPECT_FALSE(M().dispatchers.IsFreeDispatcherAvailable()) << "the cooldown has passed, but no use is left";
    EXPECT_FALSE(M().dispatchers.CanAfford(EDispatcher::Jacob));
    EXPECT_FALSE(offersJacob());

    // A place with no record at all has no advert to give either.
    record->RemainingUses.UpdateValue(1, EPlayerDataType::All);
    // One use is given back and checked first, so that the refusals below can come only from the
    // missing record and not from the 0 set earlier.
    ASSERT_TRUE(offersJacob());
    // Erases the entry in the player data itself; the assert that follows checks that the ads
    // manager no longer finds it. `record` is not used again after this point.
    client->playerData.Ads().AdsDb.Collection.erase(EAdType::DispatcherJacob);
    ASSERT_EQ(M().ads.Get(EAdType::DispatcherJacob), nullptr);
    EXPECT_FALSE(M().ads.AnyAdRemains(EAdType::DispatcherJacob));
    EXPECT_FALSE(M().dispatchers.IsFreeDispatcherAvailable()) << "no record";
    EXPECT_FALSE(M().dispatchers.CanAfford(EDispatcher::Jacob));
    EXPECT_FALSE(offersJacob());
}

TEST_F(DispatchMenuRules, OnlyAnOfferOfTheDayThatGrantsTheVehicleSellsIt) {
    // A product whose reward is the vehicle, and a vehicle that no product grants.
    const auto grants = [](const CProductBase& product, EVehicleId vehicle) {
        // Looks each reward up as a `CRewardConstant`. An id that gives no such reward comes back
        // as null and counts as not granting the vehicle.
        return std::ranges::any_of(product.rewards, [vehicle](ERewardId id) {
            const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(id);
            return reward && std::ranges::count(reward->vehicles, vehicle, &CRewardVehicle::vehicleId) > 0;
        });
    };
    // The default values mean "not found yet". The search takes its examples from the config, so
    // the test does not depend on a certain product or vehicle being there.
    EProductId offer = EProductId::None;
    EVehicleId sold{}, unsold{};
    for (const CConfigStaticVehicleItem* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems()) {
        EProductId granting = EProductId::None;
        // Goes through every product without stopping, so when several grant the same vehicle, the
        // last one in the collection is kept.
        for (const auto& [id, product] : CConfigStatic::StoreSortiment().Products)
            if (grants(*product, vehicle->VehicleId))
                granting = id;
        // Only the first vehicle that some product grants becomes `sold`, along with that product;
        // `unsold` is overwritten each time and ends as the last vehicle that none grants.
        if (granting != EProductId::None && offer == EProductId::None) {
            offer = granting;
            sold = vehicle->VehicleId;
        } else if (granting == EProductId::None) {
            unsold = vehicle->VehicleId;
        }
    }
    // Without both examples the checks below would compare default values and prove nothing.
    ASSERT_NE(offer, EProductId::None);
    ASSERT_NE(unsold, EVehicleId{});

    auto& generated = client->playerData.StoreSortiment().GeneratedSpecialOffers.Collection;
    // Starts from no offers at all, so that the product's place in the config alone is shown not
    // to be enough: it must also be among the generated offers.
    generated.clear();
    EXPECT_EQ(CMenuFollowVehicle::GetSpecialOffer(M().store, sold), EProductId::None) << "not offered today";
    generated.emplace_back(CSpecialOfferDto{.Id = offer, .RemainingCount = 1});
    EXPECT_EQ(CMenuFollowVehicle::GetSpecialOffer(M().store, sold), offer);
    // An offer is present at this point, but it grants another vehicle, so it must not be returned
    // for this one.
    EXPECT_EQ(CMenuFollowVehicle::GetSpecialOffer(M().store, unsold), EProductId::None);
}

// Needs a stage because the menu manager is a component and has to sit on a node.
class DispatchMenuTargets : public ::Testing::StageTest {
protected:
    /// A world's menu manager as a game makes it, with no menus made yet.
    CMenuManagerWorld& World() {
        // Each call makes a new node, so two calls give two separate managers. The node is
        // switched off before the manager is added to it.
        Platform::Node& node = Platform::Node::Create("WorldMenus");
        node.SetActive(false);
        return node.Add<CMenuManagerWorld>();
    }
};

/// The world's menus of a new game, or of the next test, start with no target, whatever the last ones were asked for.
TEST_F(DispatchMenuTargets, TheTargetsEndWithTheWorldsMenus) {
    ::Testing::LogCapture log;
    CMenuManagerWorld& before = World();
    before.OpenDispatchForContractMenu("contract", false);
    // The contract target set just before must survive this call: targets are kept apart by type,
    // a string for the contract id and an `EWorldBuildingId` for the building.
    before.OpenDispatchForMaterialMenu(EWorldBuildingId::CoalMine);
    EXPECT_EQ(CDispatchMenuTargets::Of(before).Target<std::string>(), "contract");
    EXPECT_EQ(CDispatchMenuTargets::Of(before).Target<EWorldBuildingId>(), EWorldBuildingId::CoalMine);
    // The first manager still has its targets while the second is asked, which shows that they
    // belong to one manager and are not shared. A target that was not set reads as the default
    // value of its type.
    CMenuManagerWorld& after = World();
    EXPECT_EQ(CDispatchMenuTargets::Of(after).Target<std::string>(), "");
    EXPECT_EQ(CDispatchMenuTargets::Of(after).Target<EWorldBuildingId>(), EWorldBuildingId{});
}

// The decrease comes in as a fraction and is written as a percentage with at most two decimals
// here: 0.0125 becomes 1.25 and then "-1,25%". Trailing zeros are dropped, so 0.035 gives "-3,5%"
// rather than "-3,50%", and a whole number such as 5 has no comma.
TEST(DispatchMenuTexts, TheReliabilityToastWritesHundredthsWithAComma) {
    EXPECT_EQ(CUiVehicleDurabilityDecreaseManager::FormatDecrease(0.0125), "-1,25%");
    EXPECT_EQ(CUiVehicleDurabilityDecreaseManager::FormatDecrease(0.035), "-3,5%");
    EXPECT_EQ(CUiVehicleDurabilityDecreaseManager::FormatDecrease(0.05), "-5%");
}

TEST(DispatchMenuFirstTrips, OnlyTheStorysFirstTripsAreReportedAsGameProgress) {
    using Step = std::optional<EFirstTimeGameProgress>;
    // One situation with the step expected at the tap and the one at the confirmation. An empty
    // `Step` means that nothing is reported.
    struct SRow {
        ETutorialState state;
        bool forMaterial;
        EStoryContract story;
        Step tap;
        Step confirmation;
    };
    // The first three rows are the trips that count, and state, kind of trip and story contract
    // all have to match. The third has a step for the tap but none for its confirmation. The
    // remaining rows change one or more of these parts and must report nothing.
    const SRow rows[] = {
        {ETutorialState::None, false, EStoryContract::Region1_RoadClosed,
         EFirstTimeGameProgress::ClickSendVehicleRoadContract,
         EFirstTimeGameProgress::ClickSendVehicleRoadContractConfirm},
        {ETutorialState::FirstContractClaimed, true, EStoryContract::None, EFirstTimeGameProgress::ClickSendAnyVehicle,
         EFirstTimeGameProgress::ClickSendAnyVehicleConfirm},
        {ETutorialState::MaterialClaimed, false, EStoryContract::Region1_CoalForWaterPurifier,
         EFirstTimeGameProgress::ClickSendVehicleCoalForWaterPurifierAContract, std::nullopt},
        // Another trip in the same state, or the same trip in another state, is no step of the funnel.
        {ETutorialState::None, true, EStoryContract::None, std::nullopt, std::nullopt},
        {ETutorialState::None, false, EStoryContract::Region1_CoalForWaterPurifier, std::nullopt, std::nullopt},
        {ETutorialState::FirstContractClaimed, false, EStoryContract::Region1_CoalForWaterPurifier, std::nullopt,
         std::nullopt},
        {ETutorialState::MaterialClaimed, true, EStoryContract::None, std::nullopt, std::nullopt},
        {ETutorialState::MaterialClaimed, false, EStoryContract::Region1_RoadClosed, std::nullopt, std::nullopt},
        {ETutorialState::Done, false, EStoryContract::Region1_RoadClosed, std::nullopt, std::nullopt},
    };
    // Every row is asked twice, with the last argument false for the tap and true for the
    // confirmation.
    for (const SRow& row : rows) {
        EXPECT_EQ(CDispatchMenuVehicleItem::FirstTripStep(row.state, row.forMaterial, row.story, false), row.tap)
            << int(row.state) << " " << int(row.story);
        EXPECT_EQ(CDispatchMenuVehicleItem::FirstTripStep(row.state, row.forMaterial, row.story, true),
                  row.confirmation)
            << int(row.state) << " " << int(row.story);
    }
}

// The change is subtracted from the missing amount and the result stops at 0: 10 - 3 is 7, 10 -
// (-4) is 14, and 2 - 5 would be -3 but gives 0, as a surplus is not a negative shortage.
TEST(NeedMoreResources, AGainOfTheMaterialLowersWhatIsMissingAndALossRaisesIt) {
    EXPECT_EQ(CNeedMoreResourcesMenu::MissingAfterChange(10, 3), 7);
    EXPECT_EQ(CNeedMoreResourcesMenu::MissingAfterChange(10, -4), 14);
    EXPECT_EQ(CNeedMoreResourcesMenu::MissingAfterChange(2, 5), 0);
}

}  // namespace
}  // namespace Brinmoor

namespace Brinmoor {
namespace {

// The offer moves the top offset from -20 to -180 and makes a one-row panel taller by the same
// 160, from 170 to 330. An empty list is as high as a single row. Collecting all at once is shown
// for two loads but not for one, and then the bottom offset grows from 20 to 95 to make room for
// it.
TEST(DispatchersMenuSize, ThePanelFollowsItsRowsTheOfferAndTheLoadsToCollect) {
    struct SCase {
        int rows, toCollect;
        bool offer;
        float height, top, bottom;
        bool collectAll;
    };
    // Five rows with one load come to 604, less than the 675 of four rows with two loads, so a
    // longer list need not mean a higher panel.
    for (const SCase& c : {SCase{1, 0, true, 330, -180, 20, false}, SCase{4, 2, false, 675, -20, 95, true},
                           SCase{0, 0, false, 170, -20, 20, false}, SCase{5, 1, false, 604, -20, 20, false},
                           SCase{1, 0, false, 170, -20, 20, false}}) {
        const CDispatchersMenu::SSize size = CDispatchersMenu::SizeFor(c.rows, c.toCollect, c.offer);
        EXPECT_FLOAT_EQ(size.panelHeight, c.height) << c.rows << " rows, " << c.toCollect << " to collect";
        EXPECT_EQ(size.topOffset, c.top);
        EXPECT_EQ(size.bottomOffset, c.bottom);
        EXPECT_EQ(size.collectAllShown, c.collectAll);
    }
}

/// The dispatchers' go-to points at the loads to collect: a row whose vehicle is back with its load, of the material
/// asked for. A row whose countdown has run out while its vehicle is still on its way, or free again, gets none.
TEST(DispatchersGoTo, OnlyAVehicleBackWithItsLoadGetsAnArrow) {
    using ServerData::EMaterialId;
    // An asked material of `None` accepts a row of any material, while `IronOre` turns a coal row
    // down. The last two rows have a fitting material, so there the vehicle's state alone rules
    // the arrow out.
    const struct {
        EMaterialId asked, row;
        EVehicleState vehicle;
        bool pointed;
    } cases[] = {
        {EMaterialId::None, EMaterialId::Coal, EVehicleState::Collect, true},
        {EMaterialId::Coal, EMaterialId::Coal, EVehicleState::Collect, true},
        {EMaterialId::IronOre, EMaterialId::Coal, EVehicleState::Collect, false},
        {EMaterialId::None, EMaterialId::Coal, EVehicleState::InProgress, false},
        {EMaterialId::Coal, EMaterialId::Coal, EVehicleState::Free, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGoToHandlerDispatchers::PointsAtRow(c.asked, c.row, c.vehicle), c.pointed)
            << EnumName(c.asked) << " " << EnumName(c.row) << " " << EnumName(c.vehicle);
}

// Takes the row's index and the number of rows; 1 is the top of the list and 0 its bottom. Index 2
// of 6 gives 0.5, not the 0.6 of an even spread (1 - 2/5). An index of -1 stands for no matching
// row and scrolls to the bottom.
TEST(DispatchersMenuScroll, TheFirstRowOfTheMaterialComesIntoView) {
    EXPECT_FLOAT_EQ(CDispatchersMenu::ScrollTargetForMaterial(2, 6), 0.5f) << "the third of six rows";
    EXPECT_FLOAT_EQ(CDispatchersMenu::ScrollTargetForMaterial(0, 6), 1.0f);
    EXPECT_FLOAT_EQ(CDispatchersMenu::ScrollTargetForMaterial(-1, 6), 0.0f) << "none carries it";
}

TEST(DispatchersMenuScroll, ASpeedUpBringsTheLastRowStillRunningAndNotWellInViewIntoView) {
    using SRow = CDispatchersMenu::SRowView;
    // Each row says whether it is shown and how much time it has left. All three are shown and
    // running, yet the last one still counts as not well in view because it lies at the end of the
    // list.
    const std::vector<SRow> allShown{{true, 100}, {true, 100}, {true, 100}};
    EXPECT_EQ(CDispatchersMenu::SpeedupScrollTarget(allShown), 0.0f) << "the last row is at an edge";
    // The fifth row has no time left and is passed over. The fourth is shown, but its neighbour
    // below is not, so it is chosen: index 3 of 5 gives 1 - 3/4 = 0.25.
    const std::vector<SRow> partly{{false, 100}, {true, 0}, {true, 100}, {true, 100}, {false, 0}};
    EXPECT_EQ(CDispatchersMenu::SpeedupScrollTarget(partly), 0.25f) << "the fourth of five, beside an unshown row";
    // A single row has no span to divide by, as 5 - 1 was above, and gives 1.
    const std::vector<SRow> one{{true, 30}};
    EXPECT_EQ(CDispatchersMenu::SpeedupScrollTarget(one), 1.0f);
    // A time of 0 or below counts as finished. With no row running there is no target, which
    // differs from a target of 0, the bottom of the list.
    const std::vector<SRow> done{{true, 0}, {false, -5}};
    EXPECT_EQ(CDispatchersMenu::SpeedupScrollTarget(done), std::nullopt) << "nothing left to speed up";
}

// Digits are grouped in threes from the right, so 1234567 gets two blanks, while a number of up to
// three digits such as 15 gets none.
TEST(DispatchersMenuRow, APriceGroupsItsThousandsWithABlank) {
    EXPECT_EQ(CDispatchersMenuItem::FormatPrice(1234), "1 234");
    EXPECT_EQ(CDispatchersMenuItem::FormatPrice(15), "15");
    EXPECT_EQ(CDispatchersMenuItem::FormatPrice(1234567), "1 234 567");
}

// The arguments are start, end and present time: (150 - 100) / (200 - 100) is 0.5. At 250 the
// quotient would be 1.5 and is held at 1. When start and end are equal there is nothing to divide
// by, and the trip counts as complete.
TEST(FollowVehicle, TheTripsShareIsDoneWithinItsBoundsAndWholeForAnEmptyTrip) {
    EXPECT_FLOAT_EQ(CMenuFollowVehicle::Progress(100, 200, 150), 0.5f);
    EXPECT_FLOAT_EQ(CMenuFollowVehicle::Progress(100, 200, 250), 1.0f) << "waiting to be collected";
    EXPECT_FLOAT_EQ(CMenuFollowVehicle::Progress(100, 100, 100), 1.0f);
}

TEST(FollowVehicle, ThePathsSmallVehicleMovesFromStartToGoalAndKeepsItsHeight) {
    // The three heights differ on purpose: a result of 7 can only come from `current`, not from
    // the start's 5 or the goal's 9.
    const Platform::Vec3 origin{-100, 5, 10}, target{100, 9, 30}, current{0, 7, 0};
    // A quarter of the way gives x = -100 + 0.25 * 200 = -50 and z = 10 + 0.25 * 20 = 15. Shares
    // outside 0 to 1 are held at the ends, so 1.5 stops at the goal and -1 at the start.
    EXPECT_EQ(CMenuFollowVehiclePath::MarkerPosition(origin, target, current, 0.25f), Platform::Vec3(-50, 7, 15));
    EXPECT_EQ(CMenuFollowVehiclePath::MarkerPosition(origin, target, current, 1.5f), Platform::Vec3(100, 7, 30));
    EXPECT_EQ(CMenuFollowVehiclePath::MarkerPosition(origin, target, current, -1), Platform::Vec3(-100, 7, 10));
}

}  // namespace
}  // namespace Brinmoor
