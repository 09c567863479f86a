/// A company frame at the end of the live event's pass, in the running game against its own server: it has no counter
/// to fly to, so its claim shows it coming in on the currencies side bar.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "serverdata/protocol/dto/LiveEvents.h"
#include "serverdata/protocol/dto/Pass.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ECurrency;
using ServerData::ERewardId;
using Testing::PlayIn;

constexpr Platform::Int2 size{1280, 720};
/// Christmas, a few minutes after its event unlocks.
constexpr int64_t christmas = 1'765'238'280 + 300;

CEventPassReward* FrameCell() {
    for (CEventPassReward* cell : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CEventPassReward>())
        if (cell->RewardId() == ERewardId::ChristmasFrame && !cell->IsFree())
            return cell;
    return nullptr;
}

bool FrameOnTheSidebar() {
    for (const CCurrenciesSidebar* sidebar :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCurrenciesSidebar>())
        for (const Platform::Ref<CCurrenciesSidebarItem>& item : sidebar->Pool())
            if (item && item->CurrentType == ESidebarCurrencyType::Frame)
                return true;
    return false;
}

TEST(PassFrameRewardInTheGame, TheClaimedFrameFliesInOnTheSidebar) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = christmas});
    ASSERT_TRUE(PlayIn(driver, "start live-event\nwait 1\nquit\n", size));
    Testing::OwnEveryEventPassTier(folder.Path());
    ASSERT_TRUE(
        PlayIn(driver, "start\nwait 2\ntap Right/LiveEvent\nsee LiveEventMenu/Window\ntap Tabs/Pass\nwait 2\n", size));
    // The frame is the premium track's last tier: the track is dragged on until its cell shows.
    for (int drag = 0; drag < 20 && !FrameCell(); ++drag)
        ASSERT_TRUE(PlayIn(driver, "drag 1100,450 200,450\nwait 0.5\n", size));
    CEventPassReward* const cell = FrameCell();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->Data().Reached);
    EXPECT_FALSE(FrameOnTheSidebar());
    cell->OnClaim();
    ASSERT_TRUE(PlayIn(driver, "wait 0.3\nshot pass-frame-claimed\n", size));
    EXPECT_TRUE(FrameOnTheSidebar());
}

}  // namespace
}  // namespace Brinmoor
