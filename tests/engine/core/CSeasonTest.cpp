/*
 * Checks season windows, and the scenery that depends on them, against a clock the test sets
 * itself. The manager receives its seasons through Init and then refreshes the activators in the
 * scene, at first on request and later when the application regains focus.
 */
#include "engine/core/CSeasonActivator.h"
#include "engine/core/CSeasonManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class CSeasonTest : public Testing::StageTest {
protected:
    // Uses 23:00 UTC, so a window's last day has to count until late in the evening.
    void SetDate(int day, int month) {
        clock.SetUtc(std::chrono::sys_days(std::chrono::year(2025) / month / day) + std::chrono::hours(23));
    }

    // Dates are day, then month. This window runs over the new year, from 20 December to 6
    // January, so its start is later in the calendar than its end.
    const CSeason christmas{ESeason::Christmas, {20, 12}, {6, 1}};
    CSeasonManager& manager = Make<CSeasonManager>();
};

TEST_F(CSeasonTest, AWindowIncludesBothEnds) {
    const CSeason oneDay{ESeason::Christmas, {1, 3}, {1, 3}};
    const struct {
        int day, month;
        bool isChristmas, isTheDay;
    } cases[] = {
        {19, 12, false, false}, {20, 12, true, false}, {6, 1, true, false},  {7, 1, false, false},
        {28, 2, false, false},  {1, 3, false, true},   {2, 3, false, false},
    };
    for (const auto& [day, month, isChristmas, isTheDay] : cases) {
        SetDate(day, month);
        EXPECT_EQ(christmas.IsActive(), isChristmas) << day << "." << month;
        EXPECT_EQ(oneDay.IsActive(), isTheDay) << day << "." << month;
    }
}

TEST_F(CSeasonTest, SceneryFollowsTheCalendarWhenFocusReturns) {
    const Node& plain = Make<CSeasonActivator>().Owner();
    auto& festive = Make<CSeasonActivator>();
    festive.season = ESeason::Christmas;
    auto& unloaded = Make<CSeasonActivator>();
    SetDate(19, 12);
    manager.Init({christmas});
    manager.FindAndRefreshAllSeasonalObjectsInScene();
    // Destroyed after the manager has found it, so the refresh on focus has to cope with an
    // activator that is gone.
    unloaded.Owner().Destroy();
    RunFrames();

    SetDate(20, 12);
    // The date has already moved into the window, yet the scenery keeps its old state until focus
    // returns.
    stage.SetFocused(false);
    EXPECT_TRUE(plain.IsActive());
    EXPECT_FALSE(festive.Owner().IsActive());
    stage.SetFocused(true);
    // The activator left at its default season shows outside Christmas and hides during it, the
    // opposite of the festive one.
    EXPECT_FALSE(plain.IsActive());
    EXPECT_TRUE(festive.Owner().IsActive());
}

TEST_F(CSeasonTest, TheLeapDayIsRefused) {
    const Testing::LogCapture log;
    EXPECT_THROW(manager.Init({{ESeason::Christmas, {1, 1}, {29, 2}}}), std::out_of_range);
    // The refused Init still leaves the bad season to be found, so this check throws too and
    // brings the errors to two.
    EXPECT_THROW(manager.AreSeasonsValid(), std::out_of_range);
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace OrvelEngine
