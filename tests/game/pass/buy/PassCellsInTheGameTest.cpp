/// Cells of the live event's pass, in the running game against its own server, with every tier reached.
/// - A company frame at the end of the track has no counter to fly to, so its claim shows it coming in on the
///   currencies side bar.
/// - The track lends its cells to the tiers that scroll into view, so a cell that opened a screw crate may show
///   another tier by the time the player turns the wheel: the claim must still be the crate's tier, or the opening
///   waits for ever for a crate that the server never queues while another tier is paid in its place.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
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
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};
/// Christmas, a few minutes after its event unlocks.
constexpr int64_t christmas = 1'765'238'280 + 300;

CEventPassReward* FrameCell() {
    for (CEventPassReward* cell : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CEventPassReward>())
        if (cell->RewardId() == ERewardId::ChristmasFrame && !cell->IsFree())
            return cell;
    return nullptr;
}

std::vector<CEventPassReward*> FreeCells() {
    std::vector<CEventPassReward*> cells;
    for (CEventPassReward* cell : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CEventPassReward>())
        if (cell->IsFree() && cell->Data().Reached && !cell->Data().ClaimedFree)
            cells.push_back(cell);
    return cells;
}

bool FrameOnTheSidebar() {
    for (const CCurrenciesSidebar* sidebar :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCurrenciesSidebar>())
        for (const Platform::Ref<CCurrenciesSidebarItem>& item : sidebar->Pool())
            if (item && item->CurrentType == ESidebarCurrencyType::Frame)
                return true;
    return false;
}

/// The event's menu open on its pass, every tier of both tracks reached and none claimed.
void OpenThePassWithEveryTier(Tools::Driver& driver, const std::filesystem::path& folder) {
    ASSERT_TRUE(PlayIn(driver, "start live-event\nwait 1\nquit\n", size));
    Testing::OwnEveryEventPassTier(folder);
    ASSERT_TRUE(
        PlayIn(driver, "start\nwait 2\ntap Right/LiveEvent\nsee LiveEventMenu/Window\ntap Tabs/Pass\nwait 2\n", size));
}

TEST(PassFrameRewardInTheGame, TheClaimedFrameFliesInOnTheSidebar) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = christmas});
    ASSERT_NO_FATAL_FAILURE(OpenThePassWithEveryTier(driver, folder.Path()));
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

TEST(PassCrateClaimInTheGame, TheWheelClaimsTheCratesTierAfterItsCellShowsAnother) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = christmas});
    ASSERT_NO_FATAL_FAILURE(OpenThePassWithEveryTier(driver, folder.Path()));
    CEventPassReward* crate = nullptr;
    const CEventPassReward* other = nullptr;
    for (CEventPassReward* cell : FreeCells()) {
        if (!crate && cell->RewardId() == ERewardId::ScrewBox)
            crate = cell;
        else if (!other && (cell->RewardId() == ERewardId::TransportPassSoftKeySmall ||
                            cell->RewardId() == ERewardId::TransportPassHardCurrencySmall))
            other = cell;
    }
    ASSERT_TRUE(crate && other) << "a screw crate and a currency tier in view";
    const int crateTier = crate->Index();
    const CTransportPassRewardData shownLater = other->Data();
    crate->OnClaim();
    ASSERT_TRUE(PlayIn(driver, "wait 2\nsee CrateWheelScrewMenu/Claim/Button\n", size));
    // What scrolling the track does to the cell while the opening is up.
    crate->Set(shownLater);
    ASSERT_TRUE(PlayIn(driver, "tap CrateWheelScrewMenu/Claim/Button\nwait 3\n", size));

    const CPlayerDataLiveEventsManager& events = Service<CPlayerDataLiveEventsManager>();
    EXPECT_TRUE(events.GetFreeRewards()[size_t(crateTier)].IsClaimedFree);
    EXPECT_FALSE(events.GetFreeRewards()[size_t(shownLater.TierNumber)].IsClaimedFree) << "paid in the crate's place";
    bool rewardCame = false;
    for (const CCrateOpeningManager* manager :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCrateOpeningManager>())
        rewardCame = rewardCame || manager->IsRewardReady();
    EXPECT_TRUE(rewardCame) << "the server's screws reach the wheel";
}

}  // namespace
}  // namespace Brinmoor
