/// The welcome week in the running game against its own server: opened again on the day of a claim it shows the OK at
/// once, and the last day's claim closes it half a second after the tap, without a fade.
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/welcome/CWelcomeRewardsMenu.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using OrvelEngine::EMenuState;
using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

class WelcomeRewardsInTheGame : public ::testing::Test {
protected:
    static CWelcomeRewardsMenu& Menu() {
        auto* menu =
            Service<CMenuManagerGlobal>().GetExistingMenu<CWelcomeRewardsMenu>(int(EGlobalMenuId::WelcomeRewards));
        if (!menu)
            throw std::logic_error("no welcome menu");
        return *menu;
    }

    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(WelcomeRewardsInTheGame, ReopenedOnTheDayOfAClaimItShowsTheOkAndTheLastDayClosesHalfASecondOn) {
    ASSERT_TRUE(PlayIn(driver,
                       "start welcome\nsee WelcomeRewardsMenu/Window\nwait 1\ntap Preview/Claim\nwait 1\n"
                       "tap Preview/Claim\ngone WelcomeRewardsMenu/Window\n",
                       size));
    Service<CMenuManagerGlobal>().Open<SOpenWelcomeRewards>();
    ASSERT_TRUE(PlayIn(driver, "see WelcomeRewardsMenu/Window\nwait 1\nsee \"OK\"\n", size));
    EXPECT_TRUE(Menu().Preview().RewardClaimed());
    EXPECT_FALSE(Menu().CanBeClosedByEscape());
    ASSERT_TRUE(PlayIn(
        driver, "tap Preview/Claim\ngone WelcomeRewardsMenu/Window\nexpect /DailyRewards/ClaimedDay 0\nquit\n", size));

    // The day before the last claimed yesterday.
    Testing::EditStoredPlayer(folder.Path(), [](ServerData::CTransportUserInfoDto& state) {
        state.DailyRewards->ClaimedDay = 5;
        state.DailyRewards->LastAvailableClaimDay -= 1;
    });
    ASSERT_TRUE(PlayIn(driver, "start\nsee WelcomeRewardsMenu/Window\nwait 1\ntap Preview/Claim\nwait 0.3\n", size));
    EXPECT_EQ(Menu().MenuState(), EMenuState::Opened);
    EXPECT_TRUE(Menu().Preview().IsProcessingButtonAction()) << "a second tap meanwhile does nothing";
    ASSERT_TRUE(PlayIn(driver, "wait 0.3\n", size));
    EXPECT_NE(Menu().MenuState(), EMenuState::Opened);
    ASSERT_TRUE(PlayIn(driver, "gone WelcomeRewardsMenu/Window\nexpect /DailyRewards/ClaimedDay 6\n", size));
}

}  // namespace
}  // namespace Brinmoor
