/// The city hall's claim on the server: it pays what was due when the client claimed, also when the server's last
/// booking is stamped a moment after that, never twice, and not before its four hours are up.
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CCityEconomy.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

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

/// The advert's bonus takes an advert of the city hall's allowance, which then waits for its cooldown.
TEST(CityHallClaim, TheAdvertsBonusSpendsAnAdvertOfTheAllowance) {
    Testing::CStoredPlayer store{now, [](CTransportUserInfoDto& state) {
                                     *state.City->CityHall = {.LastClaimTime = now - 86400,
                                                              .LastChangeTime = now - 86400,
                                                              .LastReward = 40,
                                                              .SeriesAd = true};
                                 }};
    // A claim made when the server's clock reads `time`, with the advert's bonus or without.
    const auto claimAt = [&store](int coins, int64_t time, bool adSeen) {
        store.now = time;
        CHitCityHallClaimRequest request = Claim(coins, time);
        request.AdSeen = adSeen;
        return store.ErrorAt(request, time);
    };
    ASSERT_EQ(claimAt(40, now, true), EErrorState::Ok);
    const auto record = [&] {
        const std::shared_ptr<CTransportUserInfoDto> state = store.State();
        return *std::ranges::find(*state->RemainingAds, EAdType::CityHallClaim, &CRemainingAdDto::AdType);
    };
    EXPECT_EQ(record().NextUseTime, now + 14400);
    ASSERT_EQ(claimAt(0, now + 14401, false), EErrorState::Ok) << "a plain claim offers it again";
    EXPECT_TRUE(store.State()->City->CityHall->SeriesAd);
}

/// A plain claim waits four hours after the last one; only the advert's extra claim, while it is offered, comes
/// sooner. The rule is the one that the client's city hall shows.
TEST(CityHallClaim, APlainClaimWaitsFourHoursAfterTheLast) {
    struct Case {
        bool seriesAd;
        bool adSeen;
        int64_t after;
        bool paid;
    };
    for (const Case& c :
         {Case{false, false, 14400, false}, Case{false, false, 14401, true}, Case{false, false, 10, false},
          Case{false, true, 14401, false}, Case{true, true, 10, true}, Case{true, false, 10, false}}) {
        const int64_t last = now - 86400;
        Testing::CStoredPlayer store{last + c.after, [&](CTransportUserInfoDto& state) {
                                         *state.City->CityHall = {.LastClaimTime = last,
                                                                  .LastChangeTime = last,
                                                                  .LastReward = 40,
                                                                  .SeriesAd = c.seriesAd};
                                     }};
        const CCityHallDto before = *store.State()->City->CityHall;
        EXPECT_EQ(ServerData::CCityHallIncome::IsClaimOffered(before, last + c.after),
                  c.seriesAd || c.after > ServerData::CCityHallIncome::ClaimCooldownSeconds)
            << c.after << " s after, series " << c.seriesAd;
        CHitCityHallClaimRequest request = Claim(0, last + c.after);
        request.AdSeen = c.adSeen;
        EXPECT_EQ(store.ErrorAt(request, last + c.after) == EErrorState::Ok, c.paid)
            << c.after << " s after, series " << c.seriesAd << ", advert " << c.adSeen;
    }
}

/// The advert's extra claim takes an advert that the allowance still has.
TEST(CityHallClaim, TheExtraClaimWaitsForTheAdvertsCooldown) {
    Testing::CStoredPlayer store{
        now, [](CTransportUserInfoDto& state) {
            *state.City->CityHall = {
                .LastClaimTime = now - 60, .LastChangeTime = now - 60, .LastReward = 40, .SeriesAd = true};
            std::vector<CRemainingAdDto>& ads = state.RemainingAds.emplace();
            ads.push_back({.AdType = EAdType::CityHallClaim, .RemainingUsesCount = 5, .NextUseTime = now + 100});
        }};
    CHitCityHallClaimRequest request = Claim(0, now);
    request.AdSeen = true;
    const std::string waiting = store.Stored();
    EXPECT_NE(store.ErrorAt(request, now), EErrorState::Ok) << "within the cooldown";
    EXPECT_EQ(store.Stored(), waiting);
    store.now = now + 100;
    request.ClaimTime = now + 100;
    EXPECT_EQ(store.ErrorAt(request, now + 100), EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
