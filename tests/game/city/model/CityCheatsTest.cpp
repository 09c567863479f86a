/// Requests of the city that play could never send: each is refused, and the stored player stays as it was.
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CCityEconomy.h"
#include "tests/support/game/CLocalGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// What a refused request must leave alone.
std::string StoredCity(const CTransportUserInfoDto& state) {
    // The five parts are compared as one text, so a change in any field that the JSON carries
    // shows, without a list of fields here. Each part is dereferenced, so the snapshot must hold
    // all five.
    return Platform::ToJson(*state.City) + Platform::ToJson(*state.Currencies) + Platform::ToJson(*state.Materials) +
           Platform::ToJson(*state.OwnedLandForSale) + Platform::ToJson(*state.Progress);
}

// Works on its own copy and hands back the stamped request, so the builders below can fill a
// request and return it in one step. A field set after this call overrides what the stamping left
// there.
template <class Request>
Request Stamped(Request request) {
    CBaseRequestData::Stamp(request);
    // The token is set on its own after the stamp, so every request that goes through here carries
    // one and a refusal can be put down to the request's content.
    request.CommunicationToken = CBaseRequestData::Token();
    return request;
}

// All the cheats run against one player in the order of the table, and the stored city is compared
// once at the end. A cheat that got through could therefore also disturb the ones after it; the
// name printed with each failed check tells which was the first.
TEST(CityCheats, EveryCheatIsRefusedAndChangesNothing) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const std::shared_ptr<CTransportUserInfoDto> start = game.Reconnect();
    ASSERT_NE(start, nullptr);
    // A reference into the start snapshot, which stays alive until the end of the test; the
    // lookups below and the final comparison all read the same untouched copy.
    const std::vector<CPlayerDataBuildingDto>& buildings = start->City->Buildings;
    const auto uidOf = [&](ECityBuildingId kind) {
        // The found building is dereferenced at once, so the kind must be among those a new player
        // starts with.
        return std::ranges::find(buildings, kind, &CPlayerDataBuildingDto::CityBuildingId)->BuildingId;
    };
    const int hall = uidOf(ECityBuildingId::CityHall);
    const int headquarters = uidOf(ECityBuildingId::Headquarters);
    const int station = uidOf(ECityBuildingId::TrainStation);
    const SInt2 hallPlace = std::ranges::find(buildings, hall, &CPlayerDataBuildingDto::BuildingId)->Position2D;
    // The first cell of the stored road string, so the cheat aims at a road that is really there.
    // The start city must have at least one road.
    const SInt2 road = ReadRoads(start->City->RoadsString).front();
    // A free spot in the open: next to the highway, where the new player has nothing.
    const SInt2 open{20, 20};
    // The common base of the building cheats: variant A and a stamped time, with the rotation left
    // at its default. A cheat then bends one thing, such as the kind, the place or the id, where 7
    // serves as the id of a new building and 0 as none.
    const auto build = [&](ECityBuildingId kind, SInt2 position, int uid) {
        CBuildBuildingRequest request;
        request.Id = kind;
        request.Position = position;
        request.Variant = ECityBuildingVariant::A;
        request.Guid = uid;
        return Stamped(request);
    };
    const auto move = [](int uid, SInt2 position) {
        CMoveBuildingRequest request;
        request.BuildingId = uid;
        request.Position = position;
        return Stamped(request);
    };
    // Both lists are strings with a cell written as "x;y", so "30;30" names one cell and "1;x"
    // cannot be read as one. An empty string leaves that side of the change out.
    const auto roads = [](std::string build, std::string remove) {
        CHitCityRoadsChangeRequest request;
        request.RoadsToBuild = std::move(build);
        request.RoadsToRemove = std::move(remove);
        return Stamped(request);
    };
    const auto claimHall = [](int coins, bool adSeen, int64_t at, ECityHallVariant variant) {
        CHitCityHallClaimRequest request;
        request.CoinReward = coins;
        request.AdSeen = adSeen;
        request.ClaimTime = at;
        request.Variant = variant;
        return Stamped(request);
    };
    const auto mail = [](std::vector<CHitClaimPostalPackagesRecord> records) {
        CHitClaimPostalPackagesRequest request;
        request.Records = std::move(records);
        return Stamped(request);
    };
    // Read once, so that all the claim times below, and the honest claim at the end, are offsets
    // from the same moment.
    const int64_t now = CServerData::UnixTimestamp();

    // Each entry holds a function and not a finished request, so a request is built and stamped
    // only when its turn comes in the loop. The lambdas capture the locals above by reference and
    // must not outlive this test.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<CAnyHit>()>>> cheats = {
        {"a kind that does not exist", [&] { return MakeHit(build(ECityBuildingId(12345), open, 7)); }},
        {"a building with no id", [&] { return MakeHit(build(ECityBuildingId::ClassicApartments, open, 0)); }},
        {"an id that is taken", [&] { return MakeHit(build(ECityBuildingId::ClassicApartments, open, hall)); }},
        {"on top of the city hall", [&] { return MakeHit(build(ECityBuildingId::ClassicApartments, hallPlace, 7)); }},
        {"on a road", [&] { return MakeHit(build(ECityBuildingId::ClassicApartments, road, 7)); }},
        {"outside the city", [&] { return MakeHit(build(ECityBuildingId::ClassicApartments, {60, 0}, 7)); }},
        {"on a plot not bought", [&] { return MakeHit(build(ECityBuildingId::ClassicApartments, {-45, -45}, 7)); }},
        {"a second vehicle building", [&] { return MakeHit(build(ECityBuildingId::TrainStation, open, 7)); }},
        {"a building of a higher level",
         [&] { return MakeHit(build(ECityBuildingId::FuturisticSkysrcaper, open, 7)); }},
        {"a turn that is no right angle",
         [&] {
             auto request = build(ECityBuildingId::ClassicApartments, open, 7);
             // The cast puts a number into the enum that the request type would otherwise not let
             // through. It is done after build() because that helper has no parameter for the
             // rotation.
             request.Rotation = EBuildingRotation(45);
             return MakeHit(request);
         }},
        {"a look the kind does not come in",
         [&] {
             auto request = build(ECityBuildingId::ClassicApartments, open, 7);
             request.Variant = ECityBuildingVariant::Shadow;
             return MakeHit(request);
         }},
        {"a build timed a minute ahead",
         [&] {
             auto request = build(ECityBuildingId::ClassicApartments, open, 7);
             // Added to the time already stamped, so the request stands 60 seconds ahead of a
             // normal one whatever the clock reads.
             request.ClientTime += 60;
             return MakeHit(request);
         }},
        {"a daily offer that is not there",
         [&] {
             CHitClaimDailyBuildingRequest request;
             request.Id = ECityBuildingId::ToyStore;
             request.Position = open;
             request.Variant = ECityBuildingVariant::A;
             request.Guid = 7;
             request.DealGuid = "none";
             return MakeHit(Stamped(request));
         }},
        {"moving a building that is not there", [&] { return MakeHit(move(7, open)); }},
        {"moving onto the city hall", [&] { return MakeHit(move(headquarters, hallPlace)); }},
        {"moving a vehicle building", [&] { return MakeHit(move(station, open)); }},
        {"stashing the city hall",
         [&] {
             CMoveBuildingToStashRequest request;
             request.Guid = hall;
             return MakeHit(Stamped(request));
         }},
        {"taking a placed building out of the stash",
         [&] {
             CMoveBuildingFromStashRequest request;
             // The headquarters is used because it stands in the city from the start; the place
             // asked for is the open one, which leaves the building's not being in the stash as
             // the point of the cheat.
             request.Guid = headquarters;
             request.Position = open;
             return MakeHit(Stamped(request));
         }},
        {"an upgrade below its player level",
         [&] {
             CUpgradeBuildingRequest request;
             request.BuildingGuid = headquarters;
             return MakeHit(Stamped(request));
         }},
        {"speeding up an upgrade that does not run",
         [&] {
             CSpeedupUpgradeBuildingRequest request;
             request.BuildingGuid = headquarters;
             // This time is a field of the request itself, apart from what Stamped() fills in, so
             // it has to be given here.
             request.ClintTime = now;
             return MakeHit(Stamped(request));
         }},
        {"claiming an upgrade that was never started",
         [&] {
             CHitClaimBuildingUpgradeRequest request;
             request.BuildingGuid = headquarters;
             return MakeHit(Stamped(request));
         }},
        {"removing a road that is not there", [&] { return MakeHit(roads("", "30;30")); }},
        {"a road under the city hall",
         [&] { return MakeHit(roads(fmt::format("{};{}", hallPlace.x, hallPlace.y), "")); }},
        {"road cells that are no numbers", [&] { return MakeHit(roads("1;x", "")); }},
        {"land that does not exist",
         [&] {
             CHitBuyFreeLandRequest request;
             request.LandId = ELandForSale::None;
             return MakeHit(Stamped(request));
         }},
        {"land without its materials",
         [&] {
             CHitBuyFreeLandRequest request;
             request.LandId = ELandForSale::LandForSale52;
             return MakeHit(Stamped(request));
         }},
        {"more coins than the city hall holds",
         [&] { return MakeHit(claimHall(1'000'000, false, now, ECityHallVariant::Series)); }},
        {"an advert claim out of turn", [&] { return MakeHit(claimHall(0, true, now, ECityHallVariant::Series)); }},
        {"a city hall claim from the future",
         [&] { return MakeHit(claimHall(0, false, now + 3600, ECityHallVariant::Series)); }},
        {"a city hall claim of no variant", [&] { return MakeHit(claimHall(0, false, now, ECityHallVariant::None)); }},
        {"a city hall claim within four hours of the last",
         [&] { return MakeHit(claimHall(0, false, now, ECityHallVariant::Series)); }},
        {"mail from a building that is not there",
         [&] { return MakeHit(mail({{.PackageCount = 1, .BuildingUid = 7, .ClientTime = now}})); }},
        {"mail from a building that posts none",
         [&] { return MakeHit(mail({{.PackageCount = 1, .BuildingUid = hall, .ClientTime = now}})); }},
        {"no mail requests at all", [&] { return MakeHit(mail({})); }},
    };
    // A missing or unreadable answer ends the test, while an accepted cheat is only recorded, so
    // one run reports every cheat that passes.
    for (const auto& [name, cheat] : cheats) {
        const std::shared_ptr<CAnyHit> answer = game.Answer(*cheat());
        ASSERT_NE(answer, nullptr) << name;
        // Reading the answer as the common response base lets one loop judge every kind of request
        // by its error alone.
        const auto* response = answer->As<CHitResponseBase>();
        ASSERT_NE(response, nullptr) << name;
        EXPECT_NE(response->Error, EErrorState::Ok) << name;
    }

    // A new connection brings the player as the server has it now, taken the same way as the
    // start, so the two texts can be compared directly.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(StoredCity(*after), StoredCity(*start));

    // The same requests, made honestly, pass: the refusals were the cheats'.
    game.PassTime(CCityHallIncome::ClaimCooldownSeconds + 1);
    // This differs from the refused claim "within four hours of the last" in its time alone: the
    // clock and the claim time both move on by the cooldown plus one second. The extra second
    // matters, since at the exact end of the wait the claim is not yet due.
    const std::shared_ptr<CAnyHit> honest = game.Answer(
        *MakeHit(claimHall(0, false, now + CCityHallIncome::ClaimCooldownSeconds + 1, ECityHallVariant::Series)));
    ASSERT_NE(honest, nullptr);
    EXPECT_EQ(honest->As<CHitResponseBase>()->Error, EErrorState::Ok);
}

TEST(CityRoads, TheServerFindsTheHighwayItselfAfterAChange) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const std::shared_ptr<CTransportUserInfoDto> start = game.Snapshot();
    CHitCityRoadsChangeRequest request;
    // The stored string goes back unchanged as the list to remove, so every road goes in one
    // request and nothing is built.
    request.RoadsToRemove = start->City->RoadsString;
    const std::shared_ptr<CAnyHit> answer = game.Answer(*MakeHit(Stamped(request)));
    const auto* response = answer->As<CHitCityRoadsChangeResponse>();
    ASSERT_NE(response, nullptr);
    ASSERT_EQ(response->Error, EErrorState::Ok);
    EXPECT_EQ(response->Roads, "");
    // Every building that stood by a road has lost the highway; the vehicle buildings keep their fixed places.
    int cut = 0;
    // The answer lists the buildings that the change modified. Each of them must now be off the
    // highway, and counting them allows the comparison with the start below.
    for (const CModifiedBuildingItem& item : response->ModifiedData->Buildings) {
        EXPECT_FALSE(item.Item.IsConnectedToHighway) << static_cast<int>(item.Item.CityBuildingId);
        ++cut;
    }
    // Counts in the start snapshot the buildings that were on the highway, leaving out the vehicle
    // kinds, which the removal does not cut off.
    const auto joined = std::ranges::count_if(start->City->Buildings, [](const CPlayerDataBuildingDto& building) {
        return building.IsConnectedToHighway &&
               std::ranges::find(CConfigStaticCityBuildings::VehicleBuildings, building.CityBuildingId) ==
                   CConfigStaticCityBuildings::VehicleBuildings.end();
    });
    // Equal counts mean that no cut building is missing from the answer and no other is listed.
    // The check after it keeps the test from passing on 0 against 0, as it would if no building
    // had been connected.
    EXPECT_EQ(cut, joined);
    EXPECT_GT(cut, 0);
}

}  // namespace
}  // namespace Brinmoor::Testing
