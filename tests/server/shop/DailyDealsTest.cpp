/*
 * Claims hand-made daily deals through a connected player, and checks both the answers and what is
 * stored afterwards. The fixture replaces the day's deals and the purse with known ones, so each
 * balance can be worked out by hand. A claim carries the current time, shifted when a test wants
 * it early or late. Claims within a test build on one another, since counts, currency and the
 * advert's cooldown carry over to the next.
 */
#include "platform/base/Json.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

/// A player with the day's deals of screws (free, for an advert, for hard currency) and one of a crate.
class DailyDeals : public testing::Test {
protected:
    DailyDeals() {
        player.Edit([](CTransportUserInfoDto& state) {
            // Each call makes a reward object of its own, so the deals share none.
            const auto screws = [](int amount) {
                return std::make_shared<CDailyDealScrewRewardDto>(
                    CDailyDealScrewRewardDto{.Reward = {ECurrency::CommonScrew, amount}});
            };
            // The order counts: neither of the first two has a price, though the second is to cost
            // an advert, and a later test reaches the crate as index 3.
            state.DailyDeals->DailyDeals = {
                {.Guid = "free", .DealType = EDailyDealType::Screw, .RemainingCount = 1, .CurrencyReward = screws(5)},
                {.Guid = "advert",
                 .DealType = EDailyDealType::Screw,
                 .RemainingCount = 3,
                 .CurrencyReward = screws(10)},
                {.Guid = "sold",
                 .DealType = EDailyDealType::Screw,
                 .RemainingCount = 5,
                 .Price = {{ECurrency::HardCurrency, 4}, {ECurrency::SoftCurrency, 0}},
                 .CurrencyReward = screws(50)},
                {.Guid = "crate",
                 .DealType = EDailyDealType::VehicleBox,
                 .RemainingCount = 1,
                 .Price = {{ECurrency::HardCurrency, 1}}},
            };
            // 10 hard currency pays for the sold deal twice, 10 - 4 - 4 = 2, and not a third time.
            state.Currencies = {{ECurrency::HardCurrency, 10}, {ECurrency::SoftCurrency, 100}};
        });
    }

    CHitDailyDealClaimResponse Claim(std::string guid, int64_t clockShift = 0) {
        return player.Send(CHitDailyDealClaimRequest{.Guid = std::move(guid),
                                                     .RequestSendTime = CServerData::UnixTimestamp() + clockShift});
    }
    std::shared_ptr<CTransportUserInfoDto> Stored() { return player.Stored(); }

    // A currency without an entry counts as 0, which is how the screws start.
    static int Balance(const CTransportUserInfoDto& state, ECurrency currency) {
        const auto held = std::ranges::find(*state.Currencies, currency, &SCurrency::Id);
        return held != state.Currencies->end() ? held->Value : 0;
    }

    CConnectedPlayer player;
};

TEST_F(DailyDeals, EachDealIsPaidAsItsPlaceSaysAndCounted) {
    const CHitDailyDealClaimResponse free = Claim("free");
    ASSERT_EQ(free.Error, EErrorState::Ok);
    EXPECT_EQ(free.ModifiedDeal->RemainingCount, 0);
    EXPECT_EQ(free.ClaimedDealsCount, 1);

    const CHitDailyDealClaimResponse advert = Claim("advert");
    ASSERT_EQ(advert.Error, EErrorState::Ok);
    ASSERT_EQ(advert.ModifiedData->AdsComplement.size(), 1u);
    EXPECT_EQ(advert.ModifiedData->AdsComplement[0].AdType, EAdType::DailyDeal);
    EXPECT_EQ(advert.ModifiedData->AdsComplement[0].RemainingUsesCount, -1) << "an unlimited allowance";
    // A lower bound with some slack, because the real clock runs on between the claim and this
    // check.
    EXPECT_GT(advert.ModifiedData->AdsComplement[0].NextUseTime, CServerData::UnixTimestamp() + 3500);

    const CHitDailyDealClaimResponse sold = Claim("sold");
    ASSERT_EQ(sold.Error, EErrorState::Ok);
    // The count runs over all deals: free, advert and sold make 3.
    EXPECT_EQ(sold.ClaimedDealsCount, 3);
    const auto state = Stored();
    // 10 - 4 = 6 hard currency, and below 5 + 10 + 50 = 65 screws from the three deals.
    EXPECT_EQ(Balance(*state, ECurrency::HardCurrency), 6);
    EXPECT_EQ(Balance(*state, ECurrency::SoftCurrency), 100) << "an entry of 0 costs nothing";
    EXPECT_EQ(Balance(*state, ECurrency::CommonScrew), 65);
}

TEST_F(DailyDeals, ADealThatCannotBeHadIsRefusedWithNothingChanged) {
    ASSERT_EQ(Claim("free").Error, EErrorState::Ok);
    ASSERT_EQ(Claim("advert").Error, EErrorState::Ok);
    ASSERT_EQ(Claim("sold").Error, EErrorState::Ok);
    // After two buys the deal still has 3 of its 5 left, so the third is refused for the currency
    // and not for the count.
    ASSERT_EQ(Claim("sold").Error, EErrorState::Ok);
    // The whole player as text, so that a change in any field it writes would show after the six
    // refusals.
    const std::string before = Platform::ToJson(*Stored());
    EXPECT_EQ(Claim("free").Error, EErrorState::InternalHitError) << "none left";
    EXPECT_EQ(Claim("advert").Error, EErrorState::InternalHitError) << "the advert's cooldown";
    EXPECT_EQ(Claim("sold").Error, EErrorState::InternalHitError) << "2 hard currency left, 4 asked";
    EXPECT_EQ(Claim("unknown").Error, EErrorState::InternalHitError);
    EXPECT_EQ(Claim("").Error, EErrorState::InternalHitError);
    // Its price of 1 could be paid from the 2 left, so it is the unset region that refuses it.
    EXPECT_EQ(Claim("crate").Error, EErrorState::InternalHitError) << "a box drawn for no region";
    EXPECT_EQ(Platform::ToJson(*Stored()), before);
}

TEST_F(DailyDeals, ADealOfABoxQueuesItsCrateForTheChosenRegion) {
    // Sets the one thing that the crate lacks in the fixture.
    player.Edit([](CTransportUserInfoDto& state) { state.DailyDeals->DailyDeals[3].DealRegion = ERegion::Region1; });
    ASSERT_EQ(Claim("free").Error, EErrorState::Ok);
    ASSERT_EQ(Claim("advert").Error, EErrorState::Ok);
    const CHitDailyDealClaimResponse crate = Claim("crate");
    ASSERT_EQ(crate.Error, EErrorState::Ok);
    // Both pointers are checked before the lines below follow them.
    ASSERT_TRUE(crate.QueuedRewards && crate.QueuedRewards->QueuedReward);
    EXPECT_EQ(crate.QueuedRewards->QueuedReward->SourceReward, ERewardId::VehicleBox);
    EXPECT_EQ(crate.QueuedRewards->QueuedReward->Region, ERegion::Region1);
    EXPECT_NE(crate.QueuedRewards->QueuedReward->Vehicle, EVehicleId::None);
    EXPECT_EQ(crate.ModifiedDeal->RemainingCount, 0);
    // The free and advert deals cost no currency, so only the crate's price is gone: 10 - 1 = 9.
    EXPECT_EQ(Balance(*Stored(), ECurrency::HardCurrency), 9);
}

TEST_F(DailyDeals, AClaimSentAtAnotherTimeIsRefused) {
    EXPECT_EQ(Claim("free", -60).Error, EErrorState::InternalHitError);
    EXPECT_EQ(Claim("free", 60).Error, EErrorState::InternalHitError);
    // The free deal has a single unit, so this success also shows that the two refused claims did
    // not use it up.
    EXPECT_EQ(Claim("free", -5).Error, EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
