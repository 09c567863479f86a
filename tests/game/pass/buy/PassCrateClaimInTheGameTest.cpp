/// A screw crate of the live event's pass, opened from its cell, in the running game against its own server. The track
/// lends its cells to the tiers that scroll into view, so the cell may show another tier by the time the player turns
/// the wheel: the claim must still be the crate's tier, or the opening waits for ever for a crate that the server
/// never queues while another tier is paid in its place.
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ERewardId;
using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};
/// Christmas, a few minutes after its event unlocks.
constexpr int64_t christmas = 1'765'238'280 + 300;

std::vector<CEventPassReward*> FreeCells() {
    std::vector<CEventPassReward*> cells;
    for (CEventPassReward* cell : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CEventPassReward>())
        if (cell->IsFree() && cell->Data().Reached && !cell->Data().ClaimedFree)
            cells.push_back(cell);
    return cells;
}

TEST(PassCrateClaimInTheGame, TheWheelClaimsTheCratesTierAfterItsCellShowsAnother) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = christmas});
    ASSERT_TRUE(PlayIn(driver, "start live-event\nwait 1\nquit\n", size));
    Testing::OwnEveryEventPassTier(folder.Path());
    ASSERT_TRUE(
        PlayIn(driver, "start\nwait 2\ntap Right/LiveEvent\nsee LiveEventMenu/Window\ntap Tabs/Pass\nwait 2\n", size));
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
