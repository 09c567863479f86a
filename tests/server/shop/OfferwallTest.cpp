/*
 * Claims partner rewards through the server's requests and checks both the answer and the stored
 * state. The fixture puts three pending rewards into the player's state, each claim names one by
 * its event id, and the state is read back afterwards. A claim must turn a reward into hard
 * currency once, and a refused one must leave the state as it was.
 */
#include "platform/base/Json.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

#include <limits>

namespace LocalServer {
namespace {

/// A player whose offerwall holds three rewards that the partner has reported.
class Offerwall : public testing::Test {
protected:
    Offerwall() {
        player.Edit([](CTransportUserInfoDto& state) {
            // The last reward is one more than an int holds, 2147483648 where int has 32 bits,
            // while a currency's value is an int.
            state.OfferWall->Rewards = {{.Reward = 30, .RewardMultiplicator = 1, .EventId = "first"},
                                        {.Reward = 45, .RewardMultiplicator = 1.5f, .EventId = "second"},
                                        {.Reward = int64_t{std::numeric_limits<int>::max()} + 1, .EventId = "huge"}};
        });
    }

    CHitOfferWallClaimResponse Claim(std::string eventId) {
        return player.Send(CHitOfferWallClaimRequest{.EventId = std::move(eventId)});
    }
    std::shared_ptr<CTransportUserInfoDto> Stored() { return player.Stored(); }

    static int HardCurrency(const CTransportUserInfoDto& state) {
        return std::ranges::find(*state.Currencies, ECurrency::HardCurrency, &SCurrency::Id)->Value;
    }

    CConnectedPlayer player;
};

TEST_F(Offerwall, AClaimPaysItsHardCurrencyOnceAndTheRestStayQueued) {
    const int before = HardCurrency(*Stored());
    const CHitOfferWallClaimResponse claimed = Claim("first");
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_NE(claimed.NewOfferWallDataDto, nullptr);
    ASSERT_EQ(claimed.NewOfferWallDataDto->Rewards.size(), 2u);
    EXPECT_EQ(claimed.NewOfferWallDataDto->Rewards[0].EventId, "second");
    ASSERT_NE(claimed.ModifiedDataDto, nullptr);
    ASSERT_NE(claimed.ModifiedDataDto->OfferWall, nullptr) << "an absent list would empty the client's";
    EXPECT_EQ(claimed.ModifiedDataDto->OfferWall->Rewards.size(), 2u);
    ASSERT_EQ(claimed.ModifiedDataDto->NewCurrencyVal.size(), 1u);
    EXPECT_EQ(claimed.ModifiedDataDto->NewCurrencyVal[0].Value, before + 30);
    EXPECT_EQ(HardCurrency(*Stored()), before + 30);
}

TEST_F(Offerwall, AClaimOfNoPendingRewardIsRefusedWithNothingChanged) {
    ASSERT_EQ(Claim("first").Error, EErrorState::Ok);
    const std::string before = Platform::ToJson(*Stored());
    // The first id was paid just above, the next two match no reward, and the last is listed but
    // too large to pay. It must also stay in the list, since the whole state is compared.
    for (const char* eventId : {"first", "unknown", "", "huge"})
        EXPECT_EQ(Claim(eventId).Error, EErrorState::InternalHitError) << eventId;
    EXPECT_EQ(Platform::ToJson(*Stored()), before);
}

}  // namespace
}  // namespace LocalServer
