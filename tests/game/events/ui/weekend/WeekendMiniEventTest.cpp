/// The weekend event's menu, HUD button and pop-up in the running game against its own server, around the first
/// weekend of June 2025 (a building weekend: announced on Thursday the 5th, from Friday to Monday in UTC), and the
/// values that the bonuses' cards show.
#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/ui/weekend/CWeekendMiniEventMenu.h"
#include "game/events/ui/weekend/CWeekendMiniEventMenuButton.h"
#include "game/events/ui/weekend/CWeekendMiniEventTrigger.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Sight.h"
#include "tools/metrics/Allocations.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::EWeekendEventBonus;
using Testing::PlayIn;
using Testing::Service;

// Runs the weekend event with the game's clock set by the driver's start time, so that each test
// begins at a chosen distance from the start of the event. One fixture begins shortly before it
// and a derived one an hour after it; the scripts' waits then move the clock on. The texts of the
// bonuses are checked first, and need no running game.
constexpr Platform::Int2 size{1280, 720};
constexpr int64_t friday = 1'749'168'000;  // 6 June 2025, midnight UTC

TEST(WeekendBonusTexts, EachConfiguredBonusHasItsValueAndTheFourWithoutOneHaveNone) {
    using enum EWeekendEventBonus;
    // A bonus without a value gives no text at all, which differs from an empty one: the card can
    // tell that there is nothing to show. None is treated the same way.
    const std::vector<std::pair<EWeekendEventBonus, std::optional<std::string>>> cases{
        {TakeItApart, "+20%"},
        {FreeCrew, "+1"},
        {FasterDiscard, "10m"},
        {TheUltimateBuildingRush, "-80%"},
        {ManufacturingMania, "-30%"},
        {BuildingPermitExemption, "+1"},
        {HyperloopMadness, std::nullopt},
        {XpRampage, std::nullopt},
        {TokenFrenzy, std::nullopt},
        {FastTrack, std::nullopt},
        {None, std::nullopt},
    };
    for (const auto& [bonus, text] : cases)
        EXPECT_EQ(WeekendBonusValueText(bonus), text) << Platform::EnumName(bonus);
    // The description takes the bare number, where the card's value carries the unit: "10" against
    // "10m".
    EXPECT_EQ(WeekendBonusDescriptionArgument(FasterDiscard), "10");
    EXPECT_EQ(WeekendBonusDescriptionArgument(TakeItApart), "");
}

// Holds one driver per test, since gtest makes a new fixture for each. The default start, 300
// seconds before the event, leaves time to load the game and open the menu while the event is
// still only announced.
class WeekendMiniEventInTheGame : public ::testing::Test {
protected:
    explicit WeekendMiniEventInTheGame(int64_t at = friday - 300) : driver(Options(at)) {}

    Tools::DriveOptions Options(int64_t at) const {
        return {.dataFolder = folder.Path(), .size = size, .startUnixSeconds = at};
    }
    // Null until the menu has been made, which the tests also use to show that no pop-up came.
    static CWeekendMiniEventMenu* Menu() {
        return Service<CMenuManagerGlobal>().GetExistingMenu<CWeekendMiniEventMenu>(
            int(EGlobalMenuId::WeekendMiniEvent));
    }
    // Needs a menu that was already opened, since it reads through Menu() without a check.
    static const std::string& CountdownText() { return Menu()->ShownCountdown(); }

    // Has to stay above the driver: members are made in the order of their declaration, and
    // Options reads this folder's path while the driver is being made. It also outlives the driver
    // that way.
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver;
};

TEST_F(WeekendMiniEventInTheGame, AnnouncedTheMenuListsTheBonusesLockedAndUnlocksOnScreenAtTheStartSecond) {
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Right/Weekend\nwait 3\n", size));
    EXPECT_EQ(Menu(), nullptr) << "no pop-up before the start";
    ASSERT_TRUE(PlayIn(driver, "tap Right/Weekend\nsee WeekendMiniEventMenu/Window\nsee Window/Locked\n", size));
    ASSERT_NE(Menu(), nullptr);
    std::vector<EWeekendEventBonus> shown;
    for (const auto& entry : Menu()->Entries())
        shown.push_back(entry.Id);
    // Compares the order of the entries as well as their presence.
    EXPECT_EQ(shown,
              (std::vector{EWeekendEventBonus::TheUltimateBuildingRush, EWeekendEventBonus::BuildingPermitExemption}));
    EXPECT_TRUE(Menu()->IsTitleShown());
    EXPECT_TRUE(Menu()->IsLockedOverlayShown());
    EXPECT_TRUE(CountdownText().starts_with("The event starts in")) << CountdownText();

    // The start's second passes with the menu open: the list unlocks there, and the game asks to restart.
    const int64_t now = CBaseGame::Instance()->ServerHits().ServerTime().EpochTime;
    // Loading has used up some of the 300 seconds. With too few left, the wait computed below
    // would be close to zero or negative.
    ASSERT_LT(now, friday - 10);
    // Stops two seconds before the start, still locked; the next wait of three seconds then ends
    // about a second after it. With 250 seconds left, this waits 248.
    ASSERT_TRUE(PlayIn(driver, fmt::format("wait {}\n", friday - now - 2), size));
    EXPECT_TRUE(Menu()->IsLockedOverlayShown());
    ASSERT_TRUE(PlayIn(driver, "wait 3\ngone Window/Locked\nsee \"Restart\"\n", size));
    // About a second into an event of three days, just under three days remain, so the text begins
    // with two full days.
    EXPECT_TRUE(CountdownText().starts_with("Ends in 2d")) << CountdownText();
}

TEST_F(WeekendMiniEventInTheGame, TheHudsCountdownIsMadeOnceASecondAndAllocatesNothingInTheFramesBetween) {
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Right/Weekend\nwait 3\n", size));
    const auto buttons = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CWeekendMiniEventMenuButton>();
    // The refreshes below go to the first button only, so there must be exactly one.
    ASSERT_EQ(buttons.size(), 1u);
    // Reads the text as it is on screen. A countdown that is not found gives an empty text, which
    // the check of its beginning then reports.
    const auto shown = [] {
        const auto seen = Tools::Sight::Now().Find(Tools::Target::Parse("Right/Weekend/Countdown/Text", false));
        return seen ? seen->text : std::string();
    };
    const std::string before = shown();
    EXPECT_TRUE(before.starts_with("Starts in\n")) << before;

    // The frames of one second: the server's clock stands still between them here.
    const uint64_t allocations = Tools::AllocationCount();
    for (int frame = 0; frame < 60; ++frame)
        buttons.front()->Refresh();
    EXPECT_EQ(Tools::AllocationCount() - allocations, 0u);
    EXPECT_EQ(shown(), before);

    // The next second shows.
    ASSERT_TRUE(PlayIn(driver, "wait 1\n", size));
    EXPECT_NE(shown(), before);
    EXPECT_TRUE(shown().starts_with("Starts in\n")) << shown();
}

// Starts an hour into the event, so the menu is due to pop up during the first start of the game.
class WeekendMiniEventStarted : public WeekendMiniEventInTheGame {
protected:
    WeekendMiniEventStarted() : WeekendMiniEventInTheGame(friday + 3600) {}
};

TEST_F(WeekendMiniEventStarted, ItPopsUpAfterTheLoadingAndAgainOnlyMoreThanFourDaysAfterTheLast) {
    // The script taps nothing before it sees the window, so the menu must have opened by itself.
    ASSERT_TRUE(PlayIn(driver,
                       "start level30\nsee WeekendMiniEventMenu/Window\ngone Window/Locked\n"
                       "tap WeekendMiniEventMenu/Window/Close\ngone WeekendMiniEventMenu/Window\n",
                       size));
    auto& trigger = Service<CWeekendMiniEventTrigger>();
    // The trigger saves the server's second of its last pop-up, which cannot lie before the time
    // at which this fixture started.
    const int64_t last = OrvelEngine::CPlayerPrefsX::GetLong(CWeekendMiniEventTrigger::LastPopUpKey);
    EXPECT_GE(last, friday + 3600);
    EXPECT_FALSE(trigger.IsAvailable());
    // Moves the saved time back instead of the clock forward; 345600 seconds are four days. The
    // margin of ten seconds covers the moments that have passed since the pop-up.
    OrvelEngine::CPlayerPrefsX::SetLong(CWeekendMiniEventTrigger::LastPopUpKey, last - 345600 + 10);
    EXPECT_FALSE(trigger.IsAvailable()) << "four days ago to the second, ten seconds from now";
    // Now the last pop-up lies four days and at least a minute back, which is past the limit.
    OrvelEngine::CPlayerPrefsX::SetLong(CWeekendMiniEventTrigger::LastPopUpKey, last - 345600 - 60);
    EXPECT_TRUE(trigger.IsAvailable());
}

}  // namespace
}  // namespace Brinmoor
