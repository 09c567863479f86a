/// The city hall's coin state on the managers of a new player and the real server: it follows the claim rule, and it
/// turns on when the four hours end whether or not the city hall's tab has ever been made.
#include "game/city/model/CPlayerDataCityManager.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CCityEconomy.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brinmoor::Testing {
namespace {

using ServerData::CCityHallIncome;

TEST(CityHallCoinState, TurnsOnWhenTheWaitEndsAndOffWithEachClaimThatStartsOne) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const int64_t start = ServerData::CServerData::UnixTimestamp();
    game.EditState([start](ServerData::CTransportUserInfoDto& state) {
        *state.City->CityHall = {.LastClaimTime = start, .LastChangeTime = start};
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataCityManager& city = client.managers.city;
    std::vector<bool> told;
    city.OnCityHallCoinStateChange.AddListener(Platform::Unowned([&](bool state) { told.push_back(state); }));

    EXPECT_FALSE(city.CityHallCoinState()) << "a claim has just been made";
    client.PassTime(CCityHallIncome::ClaimCooldownSeconds);
    EXPECT_FALSE(city.CityHallCoinState()) << "at the very end of the wait";
    client.PassTime(1);
    EXPECT_TRUE(city.CityHallCoinState()) << "one second later, with no menu open";
    EXPECT_EQ(told, std::vector{true});

    ASSERT_TRUE(city.ClaimCityHall(false));
    EXPECT_TRUE(city.CityHallCoinState()) << "the advert's extra claim is offered at once";
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(city.CityHall().SeriesAd.LocalValue);
}

}  // namespace
}  // namespace Brinmoor::Testing
