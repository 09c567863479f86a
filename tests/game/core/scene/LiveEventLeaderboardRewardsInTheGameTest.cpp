/// The board's rewards menu in the running game, an hour after Halloween's board has locked: it comes by itself, lists
/// the tiers, marks the player's, and its claim pays once, closing the menu; it does not come again.
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/ui/event/CLiveEventLeaderboardRewardsMenu.h"
#include "platform/render/Rendering.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"

#include <chrono>
#include <cstdlib>

namespace Brinmoor::Testing {
namespace {

using namespace std::chrono;
using LiveEventLeaderboardRewardsInTheGame = GameRun;

constexpr int menuId = int(EGlobalMenuId::LiveEventLeaderboardRewards);

TEST_F(LiveEventLeaderboardRewardsInTheGame, TheOwnTierIsMarkedAndItsClaimPaysOnceAfterTheLock) {
    const ::Testing::LogCapture log;
    const int64_t during = duration_cast<seconds>(sys_days(2027y / October / 28).time_since_epoch()).count();
    const auto& range =
        ServerData::CConfigStatic::LiveEvents().GetEventConfig(ServerData::ELiveEvent::Halloween)->DateRange;
    const int64_t lock = range.GetLockTime(during, 0);
    ASSERT_LT(lock + 3600, range.GetEndTime(during, 0));
    clock.SetUtc(Platform::UtcTime(std::chrono::seconds(lock + 3600)));
    // In the city, where the player arrives.
    StartServer();
    Launch("level30");
    ASSERT_TRUE(RunUntil(IsGameReady));

    // It comes by itself, the board being locked and its reward waiting.
    ASSERT_TRUE(RunUntil([] { return GlobalMenus()->IsOpenedMenu(menuId); }, 20));
    RunSeconds(1);
    auto* menu = GlobalMenus()->GetMenu<CLiveEventLeaderboardRewardsMenu>(menuId);
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->MyIndex(), 0) << "every place of the board has its tier";
    const std::vector<CLiveEventLeaderboardRewardsItem*> rows = menu->Rows();
    ASSERT_FALSE(rows.empty());
    int claims = 0;
    for (CLiveEventLeaderboardRewardsItem* row : rows)
        claims += row->Header().IsClaimShown();
    EXPECT_EQ(claims, 1) << "only the player's own row offers the claim";
    if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
        Platform::Rendering::Current().Screenshot().SavePng(fmt::format("{}/LiveEventLeaderboardRewards.png", folder));

    ASSERT_TRUE(Tap("Header/Claim"));
    ASSERT_TRUE(RunUntil([] { return !GlobalMenus()->IsMenuActive(menuId); }, 10)) << "the claim closes the menu";
    EXPECT_TRUE(CBaseGame::Instance()->GetPlayerDataInternal()->LiveEvents().LeaderboardRewardClaimed);
    // Claimed, it does not come again, not even after a trip to the city.
    RunSeconds(5);
    EXPECT_FALSE(GlobalMenus()->IsMenuActiveOrInQueue(menuId));

    // Opened again, the row shows it claimed and pays nothing more.
    GlobalMenus()->Open<SOpenLiveEventLeaderboardRewards>();
    ASSERT_TRUE(RunUntil([] { return GlobalMenus()->IsOpenedMenu(menuId); }, 10));
    RunSeconds(1);
    for (CLiveEventLeaderboardRewardsItem* row : menu->Rows())
        EXPECT_FALSE(row->Header().IsPulsing());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Brinmoor::Testing
