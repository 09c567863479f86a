/// The lucky wheel in the running game against its own server: its tray icon waits for level 5, the day's data waits
/// while the wheel shows, and the back key closes the wheel only while no spin is under way.
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ports/CDayRefreshScreens.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/pass/wheel/CMenuLuckyWheel.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

class LuckyWheelInTheGame : public ::testing::Test {
protected:
    static bool Held() { return Service<CDayRefreshScreens>().IsRefreshBlocked(); }

    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(LuckyWheelInTheGame, BelowLevelFiveTheTrayHasNoWheel) {
    ASSERT_TRUE(PlayIn(driver, "start tutorial-skipped\nwait 2\ngone Row/LuckyWheel\n", size));
    EXPECT_EQ(Service<CPlayerDataLuckyWheelManager>().ExecutedSpins(), 0);
}

TEST_F(LuckyWheelInTheGame, TheDaysDataWaitsWhileTheWheelShowsAndASpinKeepsItOpen) {
    ASSERT_TRUE(PlayIn(driver, "start level5\nsee Row/LuckyWheel\nwait 1\n", size));
    EXPECT_FALSE(Held());
    // A go-to's way in, which points at the spin button.
    Service<CMenuManagerGlobal>().Open<SOpenLuckyWheel>(true);
    ASSERT_TRUE(PlayIn(driver, "see LuckyWheelMenu/Window\nwait 1\nsee Bounce/Graphic\n", size));
    EXPECT_TRUE(Held());
    ASSERT_TRUE(PlayIn(driver, "back\ngone LuckyWheelMenu/Window\n", size));
    EXPECT_FALSE(Held());

    // During a spin the back key does nothing; once the spin is paid it closes the wheel.
    ASSERT_TRUE(
        PlayIn(driver, "tap Row/LuckyWheel\nsee LuckyWheelMenu/Window\ntap Side/Spin\nwait 1\nback\nwait 1\n", size));
    auto* menu = Service<CMenuManagerGlobal>().GetExistingMenu<CMenuLuckyWheel>(int(EGlobalMenuId::LuckyWheel));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_TRUE(menu->IsProcessing);
    ASSERT_TRUE(
        PlayIn(driver, "wait 12\nexpect /LuckyWheel/ExecutedSpins 1\nback\ngone LuckyWheelMenu/Window\n", size));
    EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace Brinmoor
