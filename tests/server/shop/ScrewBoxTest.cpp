/*
 * Checks the shop's screw box as a cycle of three states: free, then for an advert, then cooling
 * down, then free again. Purchases move the box on and queue its reward, while claims report its
 * current state. Both go through a connected player, and the results are read back from the stored
 * state. The box shares its advert with crate openings, so the tests also follow when that advert
 * may next be used. Where a test needs a later time or another state, it edits the stored player
 * instead of waiting.
 */
#include "platform/base/Json.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/dto/ModifiedData.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/rules/CCrateRules.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

/// A new player, whose screw box is free.
class ScrewBox : public testing::Test {
protected:
    /// At the server's clock, or at the time that the client counts when that is given.
    CValidatePurchaseResponse Buy(EProductId product, int64_t clientTime = 0) {
        CValidatePurchaseRequest request;
        request.ClientTime = clientTime;
        request.RewardGenerationSeed = -1;
        request.OverrideRegion = ERegion::Region1;
        // The product is named twice, and both ids carry the same value here.
        request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
            CAppSpecificPurchaseDataDto{.ProductId = product, .InternalProductId = product});
        return player.Send(request);
    }
    // Claiming does not take the box out of the reward queue: the first test claims between two
    // purchases and still finds both boxes queued.
    CClaimScrewBoxResponse Claim() {
        return player.Send(CClaimScrewBoxRequest{.ClientClaimTime = CServerData::UnixTimestamp()});
    }
    // Returns a copy, so a value kept by a test stays as it was when later requests change the
    // stored box.
    CStoreScrewBoxDto Stored() { return *player.Stored()->StoreSortiment->ScrewBox; }
    /// When the next crate opening's advert may be watched; 0 before the first.
    int64_t NextCrateAdvert() {
        // Held in a variable so that the list outlives the search and the iterator into it. A list
        // without a crate opening entry gives 0, just as a missing list does.
        const auto state = player.Stored();
        if (!state->RemainingAds)
            return 0;
        const auto found = std::ranges::find(*state->RemainingAds, EAdType::CrateOpening, &CRemainingAdDto::AdType);
        return found != state->RemainingAds->end() ? found->NextUseTime : 0;
    }
    /// Refused, with the stored player as it was.
    void ExpectRefused(EProductId product, const char* why) {
        // The snapshot covers the whole player, so a refusal must leave the box, the adverts and
        // the queue alike untouched.
        const std::string before = Platform::ToJson(*player.Stored());
        EXPECT_NE(Buy(product).Error, EErrorState::Ok) << why;
        EXPECT_EQ(Platform::ToJson(*player.Stored()), before) << why;
    }

    CConnectedPlayer player;
};

// Goes once round the cycle and one step into the next, trying the purchases that a state forbids
// before making the one it allows.
TEST_F(ScrewBox, GoesFromFreeToAnAdvertToItsCooldownAndIsFreeAgainAfterIt) {
    ASSERT_EQ(Stored().State, EScrewBoxState::Free);
    // Compared again after the free purchase, which must not move the advert's time.
    const int64_t advertBefore = NextCrateAdvert();
    ExpectRefused(EProductId::ScrewBox2, "the big box is only for an advert");

    const CValidatePurchaseResponse free = Buy(EProductId::ScrewBox);
    ASSERT_EQ(free.Error, EErrorState::Ok);
    ASSERT_TRUE(free.QueuedRewards && free.QueuedRewards->QueuedReward);
    EXPECT_EQ(free.QueuedRewards->QueuedReward->SourceReward, ERewardId::ScrewBox);
    EXPECT_EQ(Stored().State, EScrewBoxState::ForAd);
    EXPECT_EQ(NextCrateAdvert(), advertBefore) << "the free box takes no advert";

    CClaimScrewBoxResponse claimed = Claim();
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_TRUE(claimed.ScrewBoxData);
    EXPECT_EQ(claimed.ScrewBoxData->State, EScrewBoxState::ForAd);
    ASSERT_TRUE(claimed.ModifiedTasksComplement);
    EXPECT_EQ(Platform::ToJson(claimed.ModifiedTasksComplement->ActiveChallenges),
              Platform::ToJson(player.Stored()->Challenges->ActiveChallenges))
        << "the day's challenges";
    EXPECT_TRUE(claimed.ModifiedDataDto);

    // The server reads its clock somewhere between these two readings, so the cooldown's end is
    // checked as a range. If they were 1000 and 1001, it would have to lie from 1000 to 1001 plus
    // the delay.
    const int64_t before = CServerData::UnixTimestamp();
    const CValidatePurchaseResponse advert = Buy(EProductId::ScrewBox);
    const int64_t after = CServerData::UnixTimestamp();
    ASSERT_EQ(advert.Error, EErrorState::Ok);
    const CStoreScrewBoxDto cooling = Stored();
    EXPECT_EQ(cooling.State, EScrewBoxState::OnCooldown);
    EXPECT_GE(cooling.NextAvailableTime, before + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs);
    EXPECT_LE(cooling.NextAvailableTime, after + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs);
    // The advert's next use now lies in the future, where the free box had left it unchanged.
    EXPECT_GT(NextCrateAdvert(), before) << "a crate opening's advert was taken";
    EXPECT_EQ(player.Stored()->QueuedReward->RewardsInQueue.size(), 2u) << "both boxes queued";

    claimed = Claim();
    EXPECT_EQ(claimed.ScrewBoxData->State, EScrewBoxState::OnCooldown);
    // A claim during the cooldown must report the same end, not start the delay afresh.
    EXPECT_EQ(claimed.ScrewBoxData->NextAvailableTime, cooling.NextAvailableTime);
    ExpectRefused(EProductId::ScrewBox, "cooling down");
    ExpectRefused(EProductId::ScrewBox2, "cooling down");

    // Past its time the box is free, for the free box only.
    player.Edit([](CTransportUserInfoDto& state) {
        // One second in the past is enough to end the cooldown. Only the time is edited, not the
        // state.
        state.StoreSortiment->ScrewBox->NextAvailableTime = CServerData::UnixTimestamp() - 1;
    });
    ExpectRefused(EProductId::ScrewBox2, "free again, and the big box is for an advert");
    // The claim answers that the box is free, and the next line checks that the stored box says so
    // too.
    EXPECT_EQ(Claim().ScrewBoxData->State, EScrewBoxState::Free);
    EXPECT_EQ(Stored().State, EScrewBoxState::Free);
    ASSERT_EQ(Buy(EProductId::ScrewBox).Error, EErrorState::Ok);
    EXPECT_EQ(Stored().State, EScrewBoxState::ForAd);
}

TEST_F(ScrewBox, TheAdvertPaysEitherBoxAndNeedsAnAdvertLeft) {
    player.Edit([](CTransportUserInfoDto& state) {
        // Sets the state directly, so no free box has to be bought first. The advert is 600
        // seconds away, so the state allows a purchase and the missing advert alone stands in the
        // way of both boxes.
        state.StoreSortiment->ScrewBox->State = EScrewBoxState::ForAd;
        // The last crate opening's advert was a moment ago.
        state.RemainingAds = std::vector<CRemainingAdDto>{{.AdType = EAdType::CrateOpening,
                                                           .RemainingUsesCount = -1,
                                                           .NextUseTime = CServerData::UnixTimestamp() + 600}};
    });
    ExpectRefused(EProductId::ScrewBox2, "no advert to be had yet");
    ExpectRefused(EProductId::ScrewBox, "no advert to be had yet");

    // Zero lies in the past, so the advert can be watched at once. The two refusals left the box
    // waiting for an advert, so its state needs no edit.
    player.Edit([](CTransportUserInfoDto& state) { state.RemainingAds->front().NextUseTime = 0; });
    const CValidatePurchaseResponse big = Buy(EProductId::ScrewBox2);
    ASSERT_EQ(big.Error, EErrorState::Ok);
    ASSERT_TRUE(big.QueuedRewards && big.QueuedRewards->QueuedReward);
    // The big box queues its own reward, not that of the ordinary one.
    EXPECT_EQ(big.QueuedRewards->QueuedReward->SourceReward, ERewardId::AdvancedScrewBox);
    EXPECT_EQ(Stored().State, EScrewBoxState::OnCooldown);
}

TEST_F(ScrewBox, TheCooldownRunsFromTheTimeThatTheClientCountedWhenThatIsPlausible) {
    player.Edit([](CTransportUserInfoDto& state) { state.StoreSortiment->ScrewBox->State = EScrewBoxState::ForAd; });
    // Seven seconds ahead of the server is close enough to be accepted. The check below is for an
    // exact value, so a cooldown counted from the server's own clock would end about 7 seconds too
    // early and fail.
    const int64_t asked = CServerData::UnixTimestamp() + 7;
    ASSERT_EQ(Buy(EProductId::ScrewBox, asked).Error, EErrorState::Ok);
    EXPECT_EQ(Stored().NextAvailableTime, asked + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs)
        << "as the client predicts it";

    // A time far off is the server's own.
    player.Edit([](CTransportUserInfoDto& state) {
        // The purchase above started the cooldown and used the advert, so both have to be set back
        // before the box can be bought again.
        state.StoreSortiment->ScrewBox->State = EScrewBoxState::ForAd;
        state.RemainingAds->front().NextUseTime = 0;
    });
    const int64_t before = CServerData::UnixTimestamp();
    // An hour ahead is not believed. If it were, the cooldown would end 3600 seconds above the
    // lower bound, far beyond the upper one.
    ASSERT_EQ(Buy(EProductId::ScrewBox, before + 3600).Error, EErrorState::Ok);
    EXPECT_GE(Stored().NextAvailableTime, before + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs);
    EXPECT_LE(Stored().NextAvailableTime,
              CServerData::UnixTimestamp() + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs);
}

}  // namespace
}  // namespace LocalServer
