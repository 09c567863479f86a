/// The league in the running game of a level 30 player: the notification of a change of place on the HUD's button,
/// and, for one who has never opened the league, the leagues tutorial, which keeps away from the last hour before the
/// lock.
#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueMainMenuButton.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;
using Notification = CLeagueRankNotification;

constexpr Platform::Int2 size{1280, 720};

/// A group of twenty in which the player stands at `place`: the rivals 200, 190, ... points, the player between.
std::vector<ServerData::CCompetitionPlayerDto> Standings(const std::string& own, int place) {
    std::vector<ServerData::CCompetitionPlayerDto> players;
    for (int i = 0; i < 19; ++i)
        players.push_back(
            {.Name = fmt::format("Rival {0}", i), .Points = 200 - 10 * i, .PublicUid = fmt::format("r{0}", i)});
    players.push_back({.Name = "Own", .Points = 200 - 10 * (place - 1) + 5, .PublicUid = own});
    return players;
}

CLeagueRankNotification& TheNotification() {
    Platform::Node* button = Service<CMainMenu>().Owner().Find("Bottom/League");
    return *button->Get<CLeagueMainMenuButton>()->Owner().Find("Notification")->Get<CLeagueRankNotification>();
}

TEST(LeagueInTheGame, TheButtonTellsThePlacesMovedWithinTheSeasonOnceTheLeagueWasOpened) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Bottom/League\nwait 2\n", size));
    CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();
    const std::string own = Service<CPlayerDataProfileManager>().PublicUid();
    Notification& notification = TheNotification();

    // Before the league was ever opened the place is only noted.
    league.SyncPlayers(Standings(own, 7));
    ASSERT_TRUE(PlayIn(driver, "wait 2\n", size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Hidden);
    EXPECT_EQ(Notification::CurrentPosition(), 7);

    league.LeagueSeen();
    league.SyncPlayers(Standings(own, 4));
    ASSERT_TRUE(PlayIn(driver,
                       "wait 1\nsee Bottom/League/Notification/Up\ngone Bottom/League/Notification/Down\n"
                       "shot league-notification\n",
                       size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Shown);
    EXPECT_EQ(notification.CurrentValue(), -3) << "three places up";
    EXPECT_EQ(notification.Owner().Find("Number")->Get<Platform::Text>()->GetText(), "3");
    EXPECT_EQ(Notification::CurrentPosition(), 4);
    // Shown for five seconds, then gone.
    ASSERT_TRUE(PlayIn(driver, "wait 6\n", size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Hidden);

    league.SyncPlayers(Standings(own, 9));
    ASSERT_TRUE(
        PlayIn(driver, "wait 1\nsee Bottom/League/Notification/Down\ngone Bottom/League/Notification/Up\n", size));
    EXPECT_EQ(notification.CurrentValue(), 5) << "five places down";
    // Opening the league hides it at once.
    ASSERT_TRUE(PlayIn(driver, "tap Bottom/League\nsee LeagueMenu/Window\nwait 1\n", size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Hidden);
    ASSERT_TRUE(PlayIn(driver, "back\ngone LeagueMenu/Window\nwait 1\n", size));

    // A new season's first difference is suppressed: only the new place is noted.
    OrvelEngine::CPlayerPrefsX::SetString(Notification::lastSeenGuidKey, "an older season");
    league.SyncPlayers(Standings(own, 2));
    ASSERT_TRUE(PlayIn(driver, "wait 2\n", size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Hidden);
    EXPECT_EQ(Notification::CurrentPosition(), 2);
    EXPECT_EQ(OrvelEngine::CPlayerPrefsX::GetString(Notification::lastSeenGuidKey), league.LeagueGuid());
}

TEST(LeagueInTheGame, TheTutorialKeepsAwayFromTheLastHourBeforeTheLock) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start league-tutorial\nsee Bottom/League\n", size));
    const int64_t now = Service<CServerHits>().ServerTime().EpochTime;
    ASSERT_TRUE(PlayIn(driver, "quit\n", size));
    // Half an hour before the lock.
    Testing::EditStoredPlayer(
        folder.Path(), [now](ServerData::CTransportUserInfoDto& state) { state.League->LeagueLockTime = now + 1800; });
    ASSERT_TRUE(PlayIn(driver,
                       "start\nsee Bottom/League\ntap Bottom/League\nsee LeagueMenu/Window\nwait 3\n"
                       "gone TutorialCommentatorLeft/Bubble\ngone TutorialCommentatorRight/Bubble\n"
                       "shot league-last-hour\nexpect /Progress/TutorialStates/TutorialStateLeagues 0\n"
                       "back\ngone LeagueMenu/Window\n",
                       size));
    // Begun on this side only: the next connection offers it again.
    EXPECT_EQ(Service<CPlayerDataProgressManager>().TutorialStateLeagues(), ServerData::ETutorialStateLeagues::Started);
}

TEST(LeagueInTheGame, TheCountdownEndsAtTheLockTheMenuThenLeadsToTheSeasonsEndAndTheEndBringsTheBadge) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Bottom/League\n", size));
    Service<CPlayerDataLeagueManager>().LeagueSeen();
    const int64_t now = Service<CServerHits>().ServerTime().EpochTime;
    ASSERT_TRUE(PlayIn(driver, "wait 1\nquit\n", size));
    Testing::EditStoredPlayer(folder.Path(), [now](ServerData::CTransportUserInfoDto& state) {
        state.League->LeagueLockTime = now + 60;
        state.League->LeagueEndTime = now + 120;
    });
    ASSERT_TRUE(PlayIn(driver, "start\nsee Bottom/League/Countdown/Time\n", size));
    CLeagueMainMenuButton& button = *Service<CMainMenu>().Owner().Find("Bottom/League")->Get<CLeagueMainMenuButton>();
    EXPECT_EQ(button.CriticalMarkerValue(), 0) << "the league was opened, and its season runs";

    ASSERT_TRUE(PlayIn(driver, "wait 62\ngone Bottom/League/Countdown/Time\n", size));
    // While the season is locked, the menu's opening leads to the expired dialog, which comes with the season's end.
    {
        const ::Testing::LogCapture log;
        ASSERT_TRUE(
            PlayIn(driver, "allow \"Not built yet\"\ntap Bottom/League\nsee LeagueMenu/Window\nwait 1\n", size));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not built yet: league expired dialog"});
    }
    ASSERT_TRUE(PlayIn(driver, "back\ngone LeagueMenu/Window\nwait 60\n", size));
    EXPECT_EQ(button.CriticalMarkerValue(), 1) << "the season is over";
    EXPECT_TRUE(Service<CPlayerDataLeagueManager>().IsLeagueExpired());
}

}  // namespace
}  // namespace Brinmoor
