/*
 * Checks the vehicle table and the queries that filter it by region, transport type, rarity and
 * live event. The first test ties ids to models and fixes the total of 167, on which a later test
 * relies. The list tests compare exact order as well as content, because the overloads of
 * GetVehicles do not run through the table in the same direction.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum EVehicleId;
using ERegion::Region1, ERegion::Region2;
using ETransportType::Sea;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(Vehicles, EveryIdHasOneModelOfTheTypeThatItsNumberSays) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    EXPECT_EQ(vehicles.VehiclesCount(), 167);
    // The index is the id divided by 10000: an id of 20005 would give 2, which is Rail. Concorde
    // and the ids from PumpkinWizard up do not follow this numbering and are left out below.
    constexpr ETransportType blocks[] = {Sea, ETransportType::Air, ETransportType::Rail, ETransportType::Road};
    for (const EVehicleId id : EnumValues<EVehicleId>()) {
        ASSERT_EQ(vehicles.GetVehicle(id) != nullptr, id != None) << EnumName(id);
        if (id != None && id != Concorde && id < PumpkinWizard)
            EXPECT_EQ(vehicles.GetTransportType(id), blocks[int(id) / 10000]) << EnumName(id);
    }
}

TEST(Vehicles, CapacityGoesByRarityAndBoost) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    for (const auto& [id, capacity] : {std::pair(Maglev, 80), {Cormorant, 30}, {Calypso, 40}, {GhostTrain, 60}})
        EXPECT_EQ(vehicles.GetMaxCapacity(id), capacity) << EnumName(id);
    EXPECT_EQ(vehicles.GetInitialCapacity(ERarity::Legendary), 14);
    EXPECT_EQ(vehicles.GetInitialCapacity(ERarity::None), 0);

    const Testing::LogCapture log;
    EXPECT_EQ(vehicles.GetMaxCapacity(EVehicleId(7)), 0);
    // The plain string must match the whole message, unlike HasSubstr. An unknown id is logged and
    // gets capacity 0 instead of an exception.
    EXPECT_THAT(log.Errors(), ElementsAre("Vehicle with Id 7 doesn't exist"));
}

TEST(Vehicles, BeginnersFetchMaterialsFaster) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    // The same trip takes 240 seconds at level 1 and 160 at level 0. While the dispatcher is being
    // sent for material in the tutorial, it drops further to 144.
    const std::tuple<int, ETutorialState, int> cases[] = {{0, ETutorialState::DispatcherIsGoingForMaterial, 144},
                                                          {0, ETutorialState::MaterialClaimed, 160},
                                                          {1, ETutorialState::MaterialClaimed, 240}};
    for (const auto& [level, state, seconds] : cases)
        EXPECT_EQ(vehicles.GetTravelTime(EMaterialId::CrudeOil, Uk46, level, state), seconds);
    // This overload takes a duration instead of a material, and Uk46 leaves it unchanged.
    EXPECT_EQ(vehicles.GetTravelTime(3600, Uk46), 3600);
    EXPECT_THROW(vehicles.GetTravelTime(EMaterialId::Tnt, Uk46, 1, ETutorialState::Done), std::out_of_range);
}

TEST(Vehicles, ListsFollowTheTable) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    EXPECT_THAT(vehicles.GetVehicles(Region2, Sea, false), ElementsAre(QMax, Connector, Francine, LochFyne, Uk46));
    EXPECT_THAT(vehicles.GetVehicles(Region2, ERarity::Common, true), ElementsAre(Uk46, B90C, Gg14868, NL10320));
    EXPECT_THAT(vehicles.GetVehicles(ELiveEvent::Halloween),
                ElementsAre(PumpkinWizard, Skeleton, GhostTrain, FlyingDutchman));
    // None is no wildcard here: it gives an empty list, not the vehicles without an event. In the
    // set passed to GetVehiclesPremium below, None does select ordinary vehicles.
    EXPECT_THAT(vehicles.GetVehicles(ELiveEvent::None), IsEmpty());
    EXPECT_THAT(vehicles.GetVehiclesSpecialBundle(), ElementsAre(Maglev, Quarterback, Crescent));
    // The two lists must split the table without overlap or gap, so their sizes add up to the full
    // count.
    EXPECT_EQ(vehicles.GetVehicles(false).size() + vehicles.GetVehiclesPremium(ERegion::Region9).size(), 167u);

    // The sets are named variables because the query takes their address.
    const OrderedSet<ELiveEvent> easter = {ELiveEvent::Easter}, ordinary = {ELiveEvent::None};
    EXPECT_THAT(vehicles.GetVehiclesPremium(Region1, &easter), ElementsAre(EasterNA6A));
    EXPECT_THAT(vehicles.GetVehiclesPremium(Region2, &ordinary),
                testing::AllOf(testing::IsSupersetOf({Titanic, Mriya, Maglev}),
                               testing::Not(testing::Contains(testing::AnyOf(QueenMary, EasterNA6A)))));
}

TEST(Vehicles, TheMaskedQueryRunsBackwards) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    // These are the five ships that the region and type query returns in the test above, in
    // reverse order.
    EXPECT_THAT(vehicles.GetVehicles(ERarity::All, Region2, Sea, false, ELiveEvent::None),
                ElementsAre(Uk46, LochFyne, Francine, Connector, QMax));
    // Passing true lets in SunshineRocket, which the query above with false does not return.
    EXPECT_THAT(vehicles.GetVehicles(ERarity::Top2, Region2, Sea, true, ELiveEvent::None),
                ElementsAre(SunshineRocket, Connector, QMax));

    const auto& inCrate = CConfigStatic::Rewards().GetLiveEventVehicles(ELiveEvent::Halloween);
    // Fixes the size first, since two empty lists would also compare as equal below. The event has
    // four vehicles in all, so this query leaves one out.
    ASSERT_EQ(inCrate.size(), 3u);
    EXPECT_THAT(vehicles.GetVehicles(ERarity::All, Region2, ETransportType::All, false, ELiveEvent::Halloween),
                ElementsAreArray(inCrate.rbegin(), inCrate.rend()));
}

TEST(Vehicles, TrafficShowsSpecialModelsOnlyWhenRequired) {
    // The required models take their own places in the list, Whale at the front and Snowblower at
    // the end, and are not appended together.
    EXPECT_THAT(CConfigStatic::Vehicles().GetVehiclesTraffic(Region1, ETransportType::Road, {Whale, Snowblower}),
                ElementsAre(Whale, Semi, BulldogRModel1988, TranstarEagle4070B, T815, Petercar351, PetercarOptimus,
                            BulldogSuperliner, Snowblower));
}

}  // namespace
}  // namespace ServerData
