/// Requests of the city and the currency exchange that a fair client never sends: each is refused, and the stored
/// player stays as it was.
#include "server/player/CPlayerPresets.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Shop.h"
#include "serverdata/rules/CCityEconomy.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// City, currency exchange and mail requests are sent to the handlers at this fixed clock, each
// wrong in one chosen way, and the stored player is compared before and after. The cheats stand in
// tables of a name and a call, run by `Testing::ExpectEachRefused`, and the builders beside them
// fill in a request so that an entry shows just what is wrong with it. After the refusals a fair
// request succeeds on the same store, which shows that the setup itself was not what blocked the
// others. Times are offsets from this clock, so nothing hangs on the real one.
constexpr int64_t now = 1'700'000'000;

class CheatingCityRequests : public Testing::CCheatTable {
protected:
    CheatingCityRequests()
        : CCheatTable(now, [](CTransportUserInfoDto& state) {
              // The small wallet matters at both ends of the exchange cases: 5 hard currency pays
              // for the fair exchange of 1 at the end, but not for the greatest amount.
              state.Currencies = {{ECurrency::SoftCurrency, 100}, {ECurrency::HardCurrency, 5}};
          }) {}

    // Copied from the store that the base class has already made, before a request is sent. The
    // new player's city must hold at least one building, and below at least one road, since the
    // first of each is used.
    const CPlayerDataBuildingDto placed = store.State()->City->Buildings.front();
    const std::vector<SInt2> roads = ReadRoads(store.State()->City->RoadsString);
};

TEST_F(CheatingCityRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    // Only the id varies; kind, variant and position stay the same, so the entries differ in the
    // id or the sending time alone.
    const auto build = [&](int guid) {
        CBuildBuildingRequest request;
        request.Id = placed.CityBuildingId;
        request.Variant = ECityBuildingVariant::A;
        request.Position = {40, 40};
        request.Guid = guid;
        return request;
    };
    // The target is where the placed building already stands.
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
    // Roads travel as text, the ones to remove first. In the table "41;41;42" holds one whole
    // coordinate pair and half of another.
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
    // The click has a time of its own beside the request's client time, so a wrong click can be
    // sent in a request that is itself on time.
    const auto speedUp = [](int guid, int64_t click) {
        CSpeedupUpgradeBuildingRequest request;
        request.BuildingGuid = guid;
        request.ClintTime = click;
        return request;
    };
    const std::string aRoad = WriteRoads(std::span(roads).first(1));
    // The same existing road twice. The entry that builds it also removes that road in the same
    // request, so the place is free and only the repeat is left to refuse.
    const std::string twoRoads = WriteRoads(std::vector{roads.front(), roads.front()});
    constexpr int unknown = 987654;
    constexpr int most = Testing::mostInt;

    // The calls run later, inside `ExpectEachRefused`, and capture by reference, so the builders
    // and texts above must outlive that call. The building sent late, for example, goes out with
    // client time 1,699,999,959 against a clock of 1,700,000,000, and with an unused id, so that
    // only its time is wrong.
    const std::vector<Testing::SCheat> cheats = {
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
        {"speeding up an upgrade never started", [&] { return Send(speedUp(placed.BuildingId, now)); }},
        {"speeding up a building not owned", [&] { return Send(speedUp(unknown, now)); }},
        {"speeding up an upgrade with a click 41 s early",
         [&] {
             // An upgrade under way and 1000 hard currency are stored for this entry, so neither a
             // missing upgrade nor an empty wallet can explain the refusal; the click at `now -
             // 41` is what is left.
             return Testing::WhileStored(
                 store,
                 [&](CTransportUserInfoDto& state) {
                     // The first building is the one `placed` was copied from, so the request
                     // below names the upgrade set here, which ends at 1,700,003,600.
                     state.City->Buildings.front().UpgradeCompleteTime = now + 3600;
                     state.Currencies = {{ECurrency::HardCurrency, 1000}};
                 },
                 [&] { return Send(speedUp(placed.BuildingId, now - 41)); });
         }},
        {"speeding up an upgrade without the gold",
         [&] {
             // The counterpart of the entry above: the same upgrade and a click on time, but
             // nothing to pay with.
             return While(
                 [&](CTransportUserInfoDto& state) {
                     state.City->Buildings.front().UpgradeCompleteTime = now + 3600;
                     // Not zero amounts but no currency records at all, which also covers a wallet
                     // that lacks the entry.
                     state.Currencies = {};
                 },
                 speedUp(placed.BuildingId, now));
         }},
        {"no land", [&] { return Send(CHitBuyFreeLandRequest{}); }},
        {"exchanging nothing", [&] { return Send(exchange(0)); }},
        {"exchanging a negative amount", [&] { return Send(exchange(-100)); }},
        {"exchanging more than the hard currency buys", [&] { return Send(exchange(most)); }},
    };
    const std::string before = store.Stored();
    Testing::ExpectEachRefused(store, cheats);
    // A fair exchange is taken.
    EXPECT_EQ(Send(exchange(1)), EErrorState::Ok);
    // The fair exchange must show in the stored text, which proves that this comparison can see a
    // change.
    EXPECT_NE(store.Stored(), before);
}

// Both pieces of land are asked for with the same holdings, so the refusal of the first and the
// sale of the second can hang only on which land is named.
TEST_F(CheatingCityRequests, LandFarFromTheCityIsNotSoldWhatThePlayerHolds) {
    store.Edit([](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::SoftCurrency, 1'000'000}};
        // Records are added for the materials of the price at 0, so the player can pay it even if
        // the new state held none of them.
        for (const SMaterial needed : CConfigStatic::LandForSale().GetPrice(0)->Materials)
            state.Materials->push_back({.Id = needed.Id, .Amount = needed.Value});
    });
    const std::string before = store.Stored();
    EXPECT_NE(Send(CHitBuyFreeLandRequest{.LandId = ELandForSale::LandForSale12}), EErrorState::Ok);
    EXPECT_EQ(store.Stored(), before);
    EXPECT_EQ(Send(CHitBuyFreeLandRequest{.LandId = ELandForSale::LandForSale52}), EErrorState::Ok);
    // Exactly one entry: the land refused before left no trace in the list.
    EXPECT_EQ(store.State()->OwnedLandForSale, std::vector{ELandForSale::LandForSale52});
}

/// The seen building kinds hold each kind that exists once, however often a client names one, and a list that an
/// earlier server kept with repeats and unknown kinds is cleaned with the next kind added.
TEST_F(CheatingCityRequests, TheSeenBuildingKindsHoldEachKindThatExistsOnce) {
    // Taken from the configuration rather than named here. Three are needed: one already seen, one
    // to add to the faulty list, and one to add after the many repeats.
    const auto kinds = CConfigStatic::CityBuildings().GetAllBuildings();
    ASSERT_GE(kinds.size(), 3u);
    const ECityBuildingId first = kinds[0]->Id, second = kinds[1]->Id, third = kinds[2]->Id;
    const auto unknown = static_cast<ECityBuildingId>(987654);
    // The faulty list is written straight into the store, past the handler that would keep it
    // clean.
    store.Edit([&](CTransportUserInfoDto& state) { state.City->SeenBuildings = {first, first, unknown}; });
    const auto see = [&](ECityBuildingId kind) { return store.Send(CSetBuildingTypeSeenRequest{.BuildingId = kind}); };

    EXPECT_EQ(see(unknown).Error, EErrorState::InternalHitError);
    const std::string before = store.Stored();
    const CSetBuildingTypeSeenResponse again = see(first);
    EXPECT_EQ(again.Error, EErrorState::Ok) << "a kind seen before is no fault";
    // Seeing a known kind stores nothing, so the list is still first, first, unknown at this
    // point; the repeats go only when a new kind is added.
    EXPECT_EQ(store.Stored(), before);

    // The new kind triggers the cleaning: first, first, unknown becomes first, second, in the
    // order in which they were first seen.
    EXPECT_EQ(see(second).SeenBuildings, (std::vector{first, second}));
    // Repeats must not make the list grow; the next check would show them as extra entries before
    // the third kind.
    for (int i = 0; i < 50; ++i)
        see(second);
    EXPECT_EQ(see(third).SeenBuildings, (std::vector{first, second, third}));
    // The stored list is checked too, as the answer alone would not show that the cleaned list was
    // saved.
    EXPECT_EQ(store.State()->City->SeenBuildings, (std::vector{first, second, third}));
}

/// The mail of a city of level 30 six hours after its last claim: each record's buildings and counts are checked,
/// and the mail is taken once.
TEST(CheatingMailRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    Testing::CStoredPlayer store{now, [](CTransportUserInfoDto& state) {
                                     // The preset replaces the whole state, and it is made for a
                                     // player id of its own. The profile is set aside first and
                                     // put back, so the state still belongs to the player it is
                                     // stored for.
                                     const auto profile = state.Profile;
                                     state = *CPlayerPresets::Make("level30", {.id = 1}, 0, now);
                                     state.Profile = profile;
                                 }};
    // Moves the clock by one full waiting time, so that mail has come; `store.now` must be used
    // from here on, not `now`.
    store.now += CConfigStaticCityBuildings::PackageWaitingDuration;
    // Held in a local because `State` loads a new object at each call, and the iterator below
    // points into this one's buildings.
    const auto city = store.State()->City;
    // The same rule that gives the count below picks the building, so `held` is at least 1 and the
    // fair claim is not empty.
    const auto mailing = std::ranges::find_if(city->Buildings, [&](const CPlayerDataBuildingDto& held) {
        return !held.IsInStash && CCityBuildingRules::CollectablePackages(held, store.now) > 0;
    });
    ASSERT_NE(mailing, city->Buildings.end());
    const int uid = mailing->BuildingId;
    const int held = CCityBuildingRules::CollectablePackages(*mailing, store.now);
    // The request itself is sent on time; each record has its own count, building id and claim
    // time, in that order.
    const auto post = [&](std::vector<CHitClaimPostalPackagesRecord> records) {
        CHitClaimPostalPackagesRequest request;
        request.Records = std::move(records);
        return store.ErrorAt(request, store.now);
    };
    const int64_t at = store.now;
    constexpr int unknown = 987654;
    // The fair record is `{held, uid, at}`, and the entries depart from it in one way each. In the
    // doubled claim both records would be good alone, but with 3 packages waiting they would take
    // 6.
    Testing::ExpectEachRefused(
        store, {
                   {"mail of no building", [&] { return post({}); }},
                   {"mail of a building not owned", [&] { return post({{1, unknown, at}}); }},
                   {"no mail", [&] { return post({{0, uid, at}}); }},
                   {"negative mail", [&] { return post({{-1, uid, at}}); }},
                   {"more mail than has come", [&] { return post({{held + 1, uid, at}}); }},
                   {"the greatest mail", [&] { return post({{Testing::mostInt, uid, at}}); }},
                   {"one building's mail twice", [&] { return post({{held, uid, at}, {held, uid, at}}); }},
                   {"mail claimed 41 s late", [&] { return post({{held, uid, at - 41}}); }},
                   {"mail claimed 41 s ahead", [&] { return post({{held, uid, at + 41}}); }},
               });
    // The fair claim comes after the refusals, since it uses up the mail that they need to be
    // waiting.
    EXPECT_EQ(post({{held, uid, at}}), EErrorState::Ok);
    // A second table, as the state that must now stay unchanged is the one after the claim.
    Testing::ExpectEachRefused(store, {{"the same mail again", [&] { return post({{held, uid, at}}); }}});
}

}  // namespace
}  // namespace LocalServer
