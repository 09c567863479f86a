/*
 * Builds pass tiers in memory, one reward each, and checks which reward BuyPassMainReward picks
 * from their order and carousel flags.
 */
#include "game/pass/buy/CBuyTransportPassMenu.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ERewardId;

CTransportPassItem Item(ERewardId reward, bool carousel) {
    ServerData::CTransportPassItemDto dto;
    dto.Rewards = {reward};
    dto.ShowInCarousel = carousel;
    return CTransportPassItem(dto);
}

TEST(BuyPassMainReward, TheFirstCarouselTierLeadsElseTheLastTier) {
    // The three ids must differ, or a wrong pick would still compare equal.
    const auto a = static_cast<ERewardId>(29);
    const auto b = static_cast<ERewardId>(31);
    const auto c = static_cast<ERewardId>(34);
    // Getting a here would mean the flag is ignored, getting c that the last carousel tier wins.
    EXPECT_EQ(BuyPassMainReward({Item(a, false), Item(b, true), Item(c, true)}), b);
    EXPECT_EQ(BuyPassMainReward({Item(a, false), Item(b, false), Item(c, false)}), c);
    // A carousel tier without a reward is passed over.
    EXPECT_EQ(BuyPassMainReward({Item(ERewardId::None, true), Item(a, false)}), a);
    EXPECT_EQ(BuyPassMainReward({}), ERewardId::None);
}

}  // namespace
}  // namespace Brinmoor
