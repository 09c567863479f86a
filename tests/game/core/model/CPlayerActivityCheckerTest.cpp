/*
 * Moves a manual clock by hand and checks when an idle or returning player is sent to the
 * connection screen. Tick covers the time in the foreground and OnApplicationPause the time away;
 * both act through the fake screens, which record each reload.
 */
#include "game/core/model/CPlayerActivityChecker.h"

#include <gmock/gmock.h>

#include <optional>

namespace Brinmoor {
namespace {

using namespace std::chrono_literals;

struct CFakeScreens final : IActivityScreens {
    bool IsBasicMenuOpen() const override { return menuOpen; }
    Platform::Duration LastAdvertFinished() const override { return advertFinished; }
    void LoadConnectionScreen(bool showInactivityDialog) override { reloads.push_back(showInactivityDialog); }

    bool menuOpen = false;
    Platform::Duration advertFinished{};
    // One entry per reload, holding whether the inactivity dialog was asked for.
    std::vector<bool> reloads;
};

class ActivityChecker : public testing::Test {
protected:
    ActivityChecker() {
        clock.Advance(24h);  // long after any advert
        checker.Initialize();
    }

    Platform::ManualClock clock;
    CFakeScreens screens;
    CPlayerActivityChecker checker{screens};
};

TEST_F(ActivityChecker, APlayerIdleInTheForegroundForMoreThanFifteenMinutesIsReloadedWithTheDialog) {
    // Exactly 15 minutes is still allowed; the reload comes at 901 seconds.
    clock.Advance(900s);
    checker.Tick(false);
    EXPECT_TRUE(screens.reloads.empty());
    clock.Advance(1s);
    checker.Tick(false);
    EXPECT_THAT(screens.reloads, testing::ElementsAre(true));
}

TEST_F(ActivityChecker, ATouchCountsAsActivity) {
    clock.Advance(800s);
    // The touch restarts the count: 1600 seconds pass in all, but only 800 since it.
    checker.Tick(true);
    clock.Advance(800s);
    checker.Tick(false);
    EXPECT_TRUE(screens.reloads.empty());
}

TEST_F(ActivityChecker, AReturnFromTheBackgroundReloadsOnlyAfterFifteenMinutes) {
    struct Case {
        std::chrono::minutes away;
        bool advertJustFinished;
        bool reloads;
    };
    for (const Case& c : {Case{10min, false, false}, Case{20min, false, true}, Case{20min, true, false}}) {
        screens.reloads.clear();
        checker.OnApplicationPause(true);
        clock.Advance(c.away);
        // The advert ended one minute before the return, so the 20 minutes away are excused.
        if (c.advertJustFinished)
            screens.advertFinished = Platform::Clock::Monotonic() - 1min;
        checker.OnApplicationPause(false);
        EXPECT_EQ(!screens.reloads.empty(), c.reloads) << c.away.count();
        screens.advertFinished = {};
        // Starts the count afresh, so that the time away in one case does not reach into the next.
        checker.Initialize();
    }
}

TEST_F(ActivityChecker, AnOpenDialogHoldsTheReloadBack) {
    screens.menuOpen = true;
    clock.Advance(1000s);
    checker.Tick(false);
    EXPECT_TRUE(screens.reloads.empty());
}

}  // namespace
}  // namespace Brinmoor
