/// The city hall's claim on the server: it pays what was due when the client claimed, also when the server's last
/// booking is stamped a moment after that, and never twice.
#include "serverdata/protocol/messages/City.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

CHitCityHallClaimRequest Claim(int coins, int64_t time) {
    CHitCityHallClaimRequest request;
    request.CoinReward = coins;
    request.ClaimTime = time;
    request.Variant = ECityHallVariant::SeriesGraphics;
    return request;
}

TEST(CityHallClaim, IsPaidWhatWasDueBeforeALaterBookingAndOnlyOnce) {
    // The server booked the income by its own clock a second after the client's clock read the claim's time.
    Testing::CStoredPlayer store{now, [](CTransportUserInfoDto& state) {
                                     *state.City->CityHall = {.LastClaimTime = now - 86400,
                                                              .LastChangeTime = now,
                                                              .CurrentReward = 50,
                                                              .LastReward = 40};
                                 }};
    EXPECT_NE(store.ErrorAt(Claim(51, now - 1), now), EErrorState::Ok) << "more than was due";
    ASSERT_EQ(store.ErrorAt(Claim(50, now - 1), now), EErrorState::Ok);
    const CCityHallDto hall = *store.State()->City->CityHall;
    EXPECT_EQ(hall.CurrentReward, 0);
    EXPECT_EQ(hall.LastReward, 50);
    EXPECT_EQ(hall.LastClaimTime, now - 1);
    EXPECT_EQ(hall.LastChangeTime, now) << "a booking never goes back in time";
    EXPECT_TRUE(hall.SeriesAd);

    const std::string claimed = store.Stored();
    EXPECT_NE(store.ErrorAt(Claim(50, now - 1), now + 5), EErrorState::Ok) << "the same claim again";
    EXPECT_NE(store.ErrorAt(Claim(0, now - 2), now + 5), EErrorState::Ok) << "a claim before the last";
    EXPECT_EQ(store.Stored(), claimed);
}

}  // namespace
}  // namespace LocalServer
