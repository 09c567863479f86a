/// Requests of the vehicles, the levels and the regions that a fair client never sends: each is refused, and the
/// stored player stays as it was.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "serverdata/protocol/messages/World.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using Testing::leastInt;
using Testing::mostInt;
using Testing::SCheat;

// The time given to the base class for the stored player of these tests.
constexpr int64_t now = 1'700'000'000;

// The id has to be among the player's vehicles, as the result of the search is used without a
// check. The reference points into `state`, so writing through it changes that state, and it must
// not be kept past it.
CVehicleItemDto& Find(CTransportUserInfoDto& state, EVehicleId id) {
    return *std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id);
}

/// A starting vehicle two steps below its greatest capacity and worn, with coins and screws aplenty but no gold.
class CheatingVehicleRequests : public Testing::CCheatTable {
protected:
    // The edit also fills in `vehicle` and `most`, which depend on the player that the base class
    // has made.
    CheatingVehicleRequests() : CCheatTable(now) {
        store.Edit([&](CTransportUserInfoDto& state) {
            vehicle = state.Vehicles->Vehicles.front().Id;
            most = CConfigStatic::Vehicles().GetMaxCapacity(vehicle);
            CVehicleItemDto& held = Find(state, vehicle);
            // Leaves room for two steps. With a greatest capacity of 40 the vehicle holds 38, so a
            // count of 2 is the last fair one and 3 is the first too many.
            held.CurrentCapacity = most - 2;
            // Worn, so that a repair has something to do; at 1 it would be refused as needless.
            held.Reliability = 0.5;
            // Replaces the whole list and so takes away the gold a new player may hold. The screws
            // are then added to the coins.
            state.Currencies = {{ECurrency::SoftCurrency, 1'000'000}};
            for (const ECurrency screw :
                 {ECurrency::CommonScrew, ECurrency::UncommonScrew, ECurrency::RareScrew, ECurrency::EpicScrew})
                state.Currencies->push_back({screw, 1'000'000});
        });
    }

    // Takes a list because one request may name several vehicles, or the same one twice, which the
    // cases below use.
    static CHitVehicleUpgradeRequest Upgrade(std::vector<CHitVehicleUpgradeRecord> records) {
        CHitVehicleUpgradeRequest request;
        request.Records = std::move(records);
        return request;
    }

    EVehicleId vehicle{};
    int most = 0;
};

TEST_F(CheatingVehicleRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    constexpr auto unknown = static_cast<EVehicleId>(987654);
    const EVehicleId notOwned = EVehicleId::A300;
    // Guards the cases below: if A300 ever became a starting vehicle, they would no longer ask for
    // a vehicle not owned.
    ASSERT_EQ(std::ranges::count(store.State()->Vehicles->Vehicles, notOwned, &CVehicleItemDto::Id), 0);
    const auto broke = [](CTransportUserInfoDto& state) { state.Currencies = {}; };
    // Meets the level and the capacity that an evolution asks for, but gives no parts. The cases
    // below build on it and spoil one more thing, or send it as it is to be refused for the parts.
    const auto evolvable = [&](CTransportUserInfoDto& state) {
        state.Progress->Level = CConfigStaticVehicleEvolution::MinEvolutionLevel;
        Find(state, vehicle).CurrentCapacity = most;
    };
    // The sends are run later by ExpectEachRefused and hold references to the locals above. The
    // counts stand at the edges: 0, below 0, one step past the room of 2, and the ends of int,
    // where adding to the capacity would overflow. The two records of 2 are fair one by one but
    // ask for 4 together, so records must be judged as a sum. A fair step beside a vehicle not
    // owned must not be kept either.
    const std::vector<SCheat> cheats = {
        {"an upgrade of no records", [&] { return Send(Upgrade({})); }},
        {"an upgrade of a vehicle not owned", [&] { return Send(Upgrade({{notOwned, 1}})); }},
        {"an upgrade of no vehicle the game knows", [&] { return Send(Upgrade({{unknown, 1}})); }},
        {"an upgrade of no steps", [&] { return Send(Upgrade({{vehicle, 0}})); }},
        {"an upgrade of a negative count", [&] { return Send(Upgrade({{vehicle, -1}})); }},
        {"an upgrade of the least count", [&] { return Send(Upgrade({{vehicle, leastInt}})); }},
        {"an upgrade past the greatest capacity", [&] { return Send(Upgrade({{vehicle, 3}})); }},
        {"an upgrade of the greatest count", [&] { return Send(Upgrade({{vehicle, mostInt}})); }},
        {"the last steps sent twice in one request", [&] { return Send(Upgrade({{vehicle, 2}, {vehicle, 2}})); }},
        {"a fair step and a vehicle not owned", [&] { return Send(Upgrade({{vehicle, 1}, {notOwned, 1}})); }},
        {"an upgrade not paid for", [&] { return While(broke, Upgrade({{vehicle, 1}})); }},
        {"a repair of a vehicle not owned", [&] { return Send(CHitRepairVehicleRequest{.Id = notOwned}); }},
        {"a repair of a vehicle as good as new",
         [&] {
             // A reliability of 1 is the full value, which leaves nothing to repair.
             return While([&](CTransportUserInfoDto& state) { Find(state, vehicle).Reliability = 1; },
                          CHitRepairVehicleRequest{.Id = vehicle});
         }},
        {"a repair not paid for",
         [&] {
             return While(
                 [&](CTransportUserInfoDto& state) {
                     // Coins, screws and materials all go, so the repair finds nothing to pay
                     // with, whichever of them it asks for.
                     broke(state);
                     state.Materials->clear();
                 },
                 CHitRepairVehicleRequest{.Id = vehicle});
         }},
        {"an evolution below its level", [&] { return Send(CHitEvolveVehicleRequest{.VehicleId = vehicle}); }},
        {"an evolution below the greatest capacity",
         [&] {
             return While(
                 [&](CTransportUserInfoDto& state) {
                     // Has to come first: it sets the capacity to the greatest, and the next line
                     // then takes one off. The other way round the lowered capacity would be
                     // overwritten.
                     evolvable(state);
                     --Find(state, vehicle).CurrentCapacity;
                 },
                 CHitEvolveVehicleRequest{.VehicleId = vehicle});
         }},
        {"an evolution past the last star",
         [&] {
             return While(
                 [&](CTransportUserInfoDto& state) {
                     evolvable(state);
                     // Level and capacity are met, so what is left to refuse is the star count,
                     // which is already at its greatest.
                     Find(state, vehicle).StarsCount = CConfigStaticMerging::MaxStarsCount;
                 },
                 CHitEvolveVehicleRequest{.VehicleId = vehicle});
         }},
        {"an evolution without its parts",
         [&] { return While(evolvable, CHitEvolveVehicleRequest{.VehicleId = vehicle}); }},
        {"an evolution of a vehicle not owned",
         [&] { return While(evolvable, CHitEvolveVehicleRequest{.VehicleId = notOwned}); }},
    };
    // The cases must leave the player as the constructor made it, since the fair requests below
    // count on the two steps still being free.
    Testing::ExpectEachRefused(store, cheats);
    // The fair forms are taken: both steps at once, and the repair.
    const std::string before = store.Stored();
    // Two records of the same vehicle add up: from two below the greatest capacity to exactly
    // that.
    EXPECT_EQ(Send(Upgrade({{vehicle, 1}, {vehicle, 1}})), EErrorState::Ok);
    EXPECT_EQ(Find(*store.State(), vehicle).CurrentCapacity, most);
    EXPECT_EQ(Send(Upgrade({{vehicle, 1}})), EErrorState::InternalHitError) << "no step left";
    // Shows that the comparison of stored text does notice an accepted request; without this, the
    // refusals above would prove little.
    EXPECT_FALSE(store.Stored() == before);
}

/// A level is claimed once, and only the region that it opens is reported as seen, once.
TEST_F(CheatingVehicleRequests, LevelsAndRegionsAreClaimedOnceAndInOrder) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    const auto state = store.State();
    const int level = state->Progress->LastSeenLevel;
    const ERegion seen = state->Progress->LastRegionSeen;
    // The first level whose claim opens a region beyond the one seen.
    int opening = level + 1;
    // Starts past the level already claimed. If region 2 opened at level 10 and level 1 were
    // claimed, this would go from 2 up to 10 and stop there. It ends because a new player has a
    // further region ahead.
    while (regions.GetPlayerHighestAvailableRegion(opening) == seen)
        ++opening;
    const ERegion next = regions.GetPlayerHighestAvailableRegion(opening);
    const auto regionSeen = [&](ERegion region) { return Send(CHitRegionSeenRequest{.RegionSeen = region}); };
    // Raises the level reached but not LastSeenLevel, so the player could claim but has not yet.
    // In that state the next region is still refused: the claim opens it, not the level.
    const auto reached = [&](CTransportUserInfoDto& edited) { edited.Progress->Level = opening; };
    Testing::ExpectEachRefused(
        store, {
                   {"a level not reached", [&] { return Send(CHitClaimLevelRequest{}); }},
                   {"no region", [&] { return regionSeen(ERegion::None); }},
                   {"the region seen already", [&] { return regionSeen(seen); }},
                   {"a region that no claimed level opens",
                    [&] { return While(reached, CHitRegionSeenRequest{.RegionSeen = next}); }},
                   {"a region of no number the game knows", [&] { return regionSeen(static_cast<ERegion>(987654)); }},
               });
    // The levels up to the opening one are claimed one at a time, and the last claim cannot be sent again.
    store.Edit(reached);
    // The request names no level, so each claim takes the next one. From level + 1 to `opening`
    // that uses up all the levels reached, and one more claim has nothing left to take.
    for (int claim = level + 1; claim <= opening; ++claim)
        ASSERT_EQ(Send(CHitClaimLevelRequest{}), EErrorState::Ok) << claim;
    Testing::ExpectEachRefused(store,
                               {
                                   {"a level claimed again", [&] { return Send(CHitClaimLevelRequest{}); }},
                                   {"a region beyond the one opened",
                                    [&] { return regionSeen(static_cast<ERegion>(static_cast<int>(next) + 1)); }},
                               });
    EXPECT_EQ(regionSeen(next), EErrorState::Ok);
    // Now the region is the last one seen, so the same report that was just accepted is refused.
    Testing::ExpectEachRefused(store, {{"the new region seen twice", [&] { return regionSeen(next); }}});
}

}  // namespace
}  // namespace LocalServer
