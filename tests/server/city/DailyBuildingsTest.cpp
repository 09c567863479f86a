/*
 * Checks the daily building offers in two ways: by drawing them directly from a player state and a
 * seed, and by revealing one through a connected player's request. The draws are compared with the
 * static config tables, so the expectations follow the config. The reveal is checked in the
 * response as well as in the stored player.
 */
#include "platform/base/Json.h"
#include "server/city/DailyBuildingsDay.h"
#include "server/player/CNewPlayer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/messages/City.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

// Changes the level alone; the rest is a new player's state, with the seen level left as it was.
CTransportUserInfoDto PlayerAtLevel(int level) {
    CTransportUserInfoDto state = *CNewPlayer::Make({.id = 1, .publicUid = "a"}, 0, now);
    state.Progress->Level = level;
    return state;
}

TEST(DailyBuildings, ADayOffersOneHiddenBuildingOfEachKindThatThePlayerMayHave) {
    const CTransportUserInfoDto state = PlayerAtLevel(60);
    const CDailyBuildingsDto offers = MakeDailyBuildings(state, 17, now);
    const auto& table = CConfigStatic::DailyBuildings();
    // Stops the test on a short draw, since the loop below would pass on an empty list.
    ASSERT_EQ(offers.DailyBuildings.size(), table.GetBuildingsToGenerate().size());
    std::set<ECityBuildingType> types;
    std::set<std::string> guids;
    for (const CDailyBuildingDto& offer : offers.DailyBuildings) {
        const CConfigStaticDailyBuilding* row = table.GetBuilding(offer.BuildingId);
        ASSERT_TRUE(row);
        EXPECT_LE(row->MinPlayerLevel, 60);
        EXPECT_EQ(row->LiveEvent, ELiveEvent::None) << "no event runs";
        EXPECT_FALSE(offer.DealRevealed);
        EXPECT_GE(offer.RemainingCount, 1);
        types.insert(CConfigStatic::CityBuildings().RequireBuilding(offer.BuildingId).Type);
        guids.insert(offer.Guid);
    }
    // A set drops duplicates, so equal sizes mean that no two offers share a type; the next line
    // does the same for the guids.
    EXPECT_EQ(types.size(), offers.DailyBuildings.size());
    EXPECT_EQ(guids.size(), offers.DailyBuildings.size());
    // Drawing again from the same state, seed and time must give the same offers, compared as JSON
    // to cover their serialized fields at once.
    EXPECT_EQ(Platform::ToJson(MakeDailyBuildings(state, 17, now)), Platform::ToJson(offers)) << "a day draws once";
}

TEST(DailyBuildings, ABuildingOwnedAsOftenAsAllowedIsNotOffered) {
    CTransportUserInfoDto state = PlayerAtLevel(1000);
    const ECityBuildingId offered = MakeDailyBuildings(state, 17, now).DailyBuildings.front().BuildingId;
    const int most = CConfigStatic::DailyBuildings().GetBuilding(offered)->MaxCountThatPlayerCanOwn;
    // Fills the allowance with stashed copies, which count as owned. A limit of 2 would add the
    // ids 1000 and 1001.
    for (int copy = 0; copy < most; ++copy)
        state.City->Buildings.push_back({.CityBuildingId = offered, .BuildingId = 1000 + copy, .IsInStash = true});
    // One draw could miss the building by chance, so fifty seeds are tried.
    for (int32_t seed = 0; seed < 50; ++seed)
        for (const CDailyBuildingDto& offer : MakeDailyBuildings(state, seed, now).DailyBuildings)
            EXPECT_NE(offer.BuildingId, offered);
}

TEST(DailyBuildings, RevealingAnOfferPaysTheViewRewardOnce) {
    CConnectedPlayer player;
    player.Edit([](CTransportUserInfoDto& state) {
        state.Progress->Level = 60;
        state.Progress->LastSeenLevel = 60;
        // Replaces the player's offers with a single one whose guid is known, so that revealing it
        // clears the whole list.
        state.DailyBuildings->DailyBuildings = {
            {.Guid = "offer", .BuildingId = ECityBuildingId::ToyStore, .RemainingCount = 1}};
    });
    const SCurrency reward = CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(0, 60);
    const auto balance = [&] {
        // Copies the list, so the iterator found in it stays valid after the stored state is
        // released. A currency without an entry counts as 0.
        const auto currencies = *player.Stored()->Currencies;
        const auto held = std::ranges::find(currencies, reward.Id, &SCurrency::Id);
        return held != currencies.end() ? held->Value : 0;
    };
    // Read before the request, because the reward is checked as a difference: a balance of 10 and
    // a reward of 5 must end at 15.
    const int before = balance();
    const CHitRevealDailyBuildingResponse revealed = player.Send(CHitRevealDailyBuildingRequest{.DealGuid = "offer"});
    ASSERT_EQ(revealed.Error, EErrorState::Ok);
    ASSERT_TRUE(revealed.ModifiedBuilding);
    EXPECT_TRUE(revealed.ModifiedBuilding->DealRevealed);
    EXPECT_EQ(revealed.AllClearedSpecialOffers, 1);
    EXPECT_EQ(balance(), before + reward.Value);
    const auto stored = player.Stored();
    EXPECT_TRUE(stored->DailyBuildings->DailyBuildings.front().DealRevealed);
    EXPECT_EQ(stored->Progress->AllClearedSpecialOffers, 1);
    // The offer is still listed but already revealed, so the same guid is refused.
    EXPECT_NE(player.Send(CHitRevealDailyBuildingRequest{.DealGuid = "offer"}).Error, EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
