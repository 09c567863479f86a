/// Requests of the city and the currency exchange that a fair client never sends: each is refused, and the stored
/// player stays as it was.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

class CheatingCityRequests : public testing::Test {
protected:
    template <class Request>
    EErrorState Send(Request request, int64_t time = now) {
        return store.ErrorAt(std::move(request), time);
    }

    Testing::CStoredPlayer store{now, [](CTransportUserInfoDto& state) {
                                     state.Currencies = {{ECurrency::SoftCurrency, 100}, {ECurrency::HardCurrency, 5}};
                                 }};
    const CPlayerDataBuildingDto placed = store.State()->City->Buildings.front();
    const std::vector<SInt2> roads = ReadRoads(store.State()->City->RoadsString);
};

TEST_F(CheatingCityRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    const auto build = [&](int guid) {
        CBuildBuildingRequest request;
        request.Id = placed.CityBuildingId;
        request.Variant = ECityBuildingVariant::A;
        request.Position = {40, 40};
        request.Guid = guid;
        return request;
    };
    const auto move = [&](int guid) {
        CMoveBuildingRequest request;
        request.BuildingId = guid;
        request.Position = placed.Position2D;
        return request;
    };
    const auto stash = [](int guid) {
        CMoveBuildingToStashRequest request;
        request.Guid = guid;
        return request;
    };
    const auto unstash = [&](int guid) {
        CMoveBuildingFromStashRequest request;
        request.Guid = guid;
        request.Position = placed.Position2D;
        return request;
    };
    const auto upgrade = [](int guid) {
        CUpgradeBuildingRequest request;
        request.BuildingGuid = guid;
        return request;
    };
    const auto claimUpgrade = [](int guid) {
        CHitClaimBuildingUpgradeRequest request;
        request.BuildingGuid = guid;
        return request;
    };
    const auto changeRoads = [](std::string remove, std::string build) {
        CHitCityRoadsChangeRequest request;
        request.RoadsToRemove = std::move(remove);
        request.RoadsToBuild = std::move(build);
        return request;
    };
    const auto claimHall = [](int coins, int64_t time, ECityHallVariant variant) {
        CHitCityHallClaimRequest request;
        request.CoinReward = coins;
        request.ClaimTime = time;
        request.Variant = variant;
        return request;
    };
    const auto exchange = [](int amount) {
        CHitCurrencyExchangeRequest request;
        request.Amount = amount;
        return request;
    };
    const std::string aRoad = WriteRoads(std::span(roads).first(1));
    const std::string twoRoads = WriteRoads(std::vector{roads.front(), roads.front()});
    constexpr int unknown = 987654;
    constexpr int most = std::numeric_limits<int>::max();

    struct SCheat {
        std::string_view what;
        std::function<EErrorState()> send;
    };
    const std::vector<SCheat> cheats = {
        {"a building sent 41 s late", [&] { return Send(build(unknown), now - 41); }},
        {"a building without an id", [&] { return Send(build(0)); }},
        {"a building with an id in use", [&] { return Send(build(placed.BuildingId)); }},
        {"moving a building not owned", [&] { return Send(move(unknown)); }},
        {"stashing a building not owned", [&] { return Send(stash(unknown)); }},
        {"taking out a building not in the stash", [&] { return Send(unstash(placed.BuildingId)); }},
        {"upgrading a building not owned", [&] { return Send(upgrade(unknown)); }},
        {"claiming an upgrade never started", [&] { return Send(claimUpgrade(placed.BuildingId)); }},
        {"removing a road not there", [&] { return Send(changeRoads(WriteRoads(std::vector{SInt2{41, 41}}), "")); }},
        {"a road where one is", [&] { return Send(changeRoads("", aRoad)); }},
        {"a road built twice", [&] { return Send(changeRoads(aRoad, twoRoads)); }},
        {"roads that do not read", [&] { return Send(changeRoads("", "not roads")); }},
        {"a road without its second coordinate", [&] { return Send(changeRoads("", "41;41;42")); }},
        {"city hall coins claimed 41 s early",
         [&] { return Send(claimHall(0, now - 41, ECityHallVariant::SeriesGraphics)); }},
        {"negative city hall coins", [&] { return Send(claimHall(-1, now, ECityHallVariant::SeriesGraphics)); }},
        {"more city hall coins than due", [&] { return Send(claimHall(most, now, ECityHallVariant::Series)); }},
        {"a city hall claim of no variant", [&] { return Send(claimHall(0, now, ECityHallVariant::None)); }},
        {"no land", [&] { return Send(CHitBuyFreeLandRequest{}); }},
        {"exchanging nothing", [&] { return Send(exchange(0)); }},
        {"exchanging a negative amount", [&] { return Send(exchange(-100)); }},
        {"exchanging more than the hard currency buys", [&] { return Send(exchange(most)); }},
    };
    const std::string before = store.Stored();
    for (const SCheat& cheat : cheats) {
        SCOPED_TRACE(cheat.what);
        EXPECT_NE(cheat.send(), EErrorState::Ok);
        EXPECT_EQ(store.Stored(), before);
    }
    // A fair exchange is taken.
    EXPECT_EQ(Send(exchange(1)), EErrorState::Ok);
    EXPECT_NE(store.Stored(), before);
}

TEST_F(CheatingCityRequests, LandFarFromTheCityIsNotSoldWhatThePlayerHolds) {
    store.Edit([](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::SoftCurrency, 1'000'000}};
        for (const SMaterial needed : CConfigStatic::LandForSale().GetPrice(0)->Materials)
            state.Materials->push_back({.Id = needed.Id, .Amount = needed.Value});
    });
    const std::string before = store.Stored();
    EXPECT_NE(Send(CHitBuyFreeLandRequest{.LandId = ELandForSale::LandForSale12}), EErrorState::Ok);
    EXPECT_EQ(store.Stored(), before);
    EXPECT_EQ(Send(CHitBuyFreeLandRequest{.LandId = ELandForSale::LandForSale52}), EErrorState::Ok);
    EXPECT_EQ(store.State()->OwnedLandForSale, std::vector{ELandForSale::LandForSale52});
}

}  // namespace
}  // namespace LocalServer
