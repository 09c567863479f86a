#include "server/pass/CServerTransportPass.h"
#include "server/player/CPlayerStates.h"
#include "tests/server/CStoredPlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;
constexpr int64_t day = 86400;

/// The pass's season turns lazily, at the first connect of a day after its end: the next season follows on from the
/// old one's end, with its own tiers, nothing claimed and no tokens; before the end, a new day keeps the season.
TEST(PassSeason, TurnsAtTheFirstConnectAfterItsEndAndStartsWhereTheOldOneEnded) {
    int64_t end = 0;
    int season = 0;
    Testing::CStoredPlayer player(now, [&](CTransportUserInfoDto& state) {
        state.Progress->Level = 12;
        state.TransportPass = std::make_shared<CTransportPassDto>(
            TransportPass::MakeSeason(12, 3, ETransportPassPreset::None, now - day));
        CTransportPassDto& pass = *state.TransportPass;
        pass.SeasonEndTime = end = now + 2 * day + 600;
        pass.Data.PremiumEnabled = true;
        pass.Data.ClaimedExtraRewardsCount = 2;
        pass.Data.FreeItems.front().IsFreeRewardClaimed = true;
        season = pass.SeasonId;
        std::erase_if(*state.Currencies, [](const SCurrency& held) { return held.Id == ECurrency::TransportToken; });
        state.Currencies->push_back({ECurrency::TransportToken, 2600});
    });
    ASSERT_EQ(season, 3);
    const auto connectAt = [&](int64_t time) {
        player.now = time;
        CRequestContext context = player.Context();
        return PlayerStateOnConnect(context, player.player, {.DeviceId = "phone"});
    };

    const auto kept = connectAt(now + day);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->TransportPass->SeasonId, season) << "a new day before the end keeps the season";
    EXPECT_TRUE(kept->TransportPass->Data.PremiumEnabled);
    EXPECT_EQ(Balance(*kept, ECurrency::TransportToken), 2600);

    const auto turned = connectAt(end + day);
    ASSERT_NE(turned, nullptr);
    for (const auto& state : {turned, player.State()}) {
        const CTransportPassDto& pass = *state->TransportPass;
        EXPECT_EQ(pass.SeasonId, season + 1);
        EXPECT_EQ(pass.SeasonEndTime, end + TransportPass::SeasonSeconds);
        EXPECT_FALSE(pass.Data.PremiumEnabled);
        EXPECT_EQ(pass.Data.ClaimedExtraRewardsCount, 0);
        ASSERT_FALSE(pass.Data.FreeItems.empty());
        EXPECT_FALSE(pass.Data.FreeItems.front().IsFreeRewardClaimed);
        EXPECT_EQ(pass.Data.FreeItems.front().Guid, fmt::format("pass-{}-free-0", season + 1));
        EXPECT_EQ(Balance(*state, ECurrency::TransportToken), 0) << "the old season's tokens are spent";
    }
    // Its first day is over, and the season stays.
    EXPECT_EQ(connectAt(end + 2 * day)->TransportPass->SeasonId, season + 1);
}

}  // namespace
}  // namespace LocalServer
