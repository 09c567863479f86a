/// The league in the running game of a level 30 player: the notification of a change of place on the HUD's button,
/// and, for one who has never opened the league, the leagues tutorial, which keeps away from the last hour before the
/// lock.
#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueMainMenuButton.h"
#include "game/events/ui/league/CLeagueSeasonEndDialogs.h"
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
    // For place 7 the player gets 200 - 60 + 5 = 145 points, between the sixth rival's 150 and the
    // seventh's 140. The extra 5 rules out ties, and places 1 to 20 work. The player is appended
    // last, so the place comes from the points and not from the order of the list.
    std::vector<ServerData::CCompetitionPlayerDto> players;
    for (int i = 0; i < 19; ++i)
        players.push_back(
            {.Name = fmt::format("Rival {0}", i), .Points = 200 - 10 * i, .PublicUid = fmt::format("r{0}", i)});
    players.push_back({.Name = "Own", .Points = 200 - 10 * (place - 1) + 5, .PublicUid = own});
    return players;
}

// Looked up in the live HUD with no null checks, so a script must have seen Bottom/League first.
CLeagueRankNotification& TheNotification() {
    Platform::Node* button = Service<CMainMenu>().Owner().Find("Bottom/League");
    return *button->Get<CLeagueMainMenuButton>()->Owner().Find("Notification")->Get<CLeagueRankNotification>();
}

TEST(LeagueInTheGame, TheButtonTellsThePlacesMovedWithinTheSeasonOnceTheLeagueWasOpened) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Bottom/League\nwait 2\n", size));
    // These references belong to the running game and are only taken once the script above has
    // started it.
    CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();
    const std::string own = Service<CPlayerDataProfileManager>().PublicUid();
    Notification& notification = TheNotification();

    // Before the league was ever opened the place is only noted.
    league.SyncPlayers(Standings(own, 7));
    // SyncPlayers only changes the data; the script's waiting gives the HUD the time to notice the
    // new place.
    ASSERT_TRUE(PlayIn(driver, "wait 2\n", size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Hidden);
    // The noted 7 is the base for the next difference, even though nothing was shown for it.
    EXPECT_EQ(Notification::CurrentPosition(), 7);

    // From here on a change of place is told and not just noted.
    league.LeagueSeen();
    league.SyncPlayers(Standings(own, 4));
    ASSERT_TRUE(PlayIn(driver,
                       "wait 1\nsee Bottom/League/Notification/Up\ngone Bottom/League/Notification/Down\n"
                       "shot league-notification\n",
                       size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Shown);
    // The value is the new place minus the old, 4 - 7 = -3, so a negative one means up. The label
    // below shows it without the sign, since the arrow gives the direction.
    EXPECT_EQ(notification.CurrentValue(), -3) << "three places up";
    EXPECT_EQ(notification.Owner().Find("Number")->Get<Platform::Text>()->GetText(), "3");
    EXPECT_EQ(Notification::CurrentPosition(), 4);
    // Shown for five seconds, then gone.
    ASSERT_TRUE(PlayIn(driver, "wait 6\n", size));
    EXPECT_EQ(notification.State(), Notification::ENotificationState::Hidden);

    league.SyncPlayers(Standings(own, 9));
    ASSERT_TRUE(
        PlayIn(driver, "wait 1\nsee Bottom/League/Notification/Down\ngone Bottom/League/Notification/Up\n", size));
    // Measured from the 4 noted last, not from the 7 the test began with: 9 - 4 = 5.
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
    // The lock time has to be on the server's clock, so the game is started once just to read it,
    // then quit before its stored state is edited.
    const int64_t now = Service<CServerHits>().ServerTime().EpochTime;
    ASSERT_TRUE(PlayIn(driver, "quit\n", size));
    // Half an hour before the lock.
    Testing::EditStoredPlayer(
        folder.Path(), [now](ServerData::CTransportUserInfoDto& state) { state.League->LeagueLockTime = now + 1800; });
    // Tapping the button opens the league as usual; what must be missing are the commentator's two
    // bubbles, and the stored tutorial state must still be 0 afterwards.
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
    // An unopened league could raise the button's marker by itself. Marking it as seen leaves the
    // season's end as the cause of the marker checked last.
    Service<CPlayerDataLeagueManager>().LeagueSeen();
    const int64_t now = Service<CServerHits>().ServerTime().EpochTime;
    ASSERT_TRUE(PlayIn(driver, "wait 1\nquit\n", size));
    // The season is given two stretches of a minute each: it runs until 60, is locked from 60 to
    // 120, and is over after that. The waits below, 62 and then 1 and 60, land in the second and
    // the third.
    Testing::EditStoredPlayer(folder.Path(), [now](ServerData::CTransportUserInfoDto& state) {
        state.League->LeagueLockTime = now + 60;
        state.League->LeagueEndTime = now + 120;
    });
    ASSERT_TRUE(PlayIn(driver, "start\nsee Bottom/League/Countdown/Time\n", size));
    // Taken after the restart, as the button of the first run went with that game.
    CLeagueMainMenuButton& button = *Service<CMainMenu>().Owner().Find("Bottom/League")->Get<CLeagueMainMenuButton>();
    EXPECT_EQ(button.CriticalMarkerValue(), 0) << "the league was opened, and its season runs";

    // Two seconds more than the minute to the lock, so the countdown has run out and its node is
    // gone.
    ASSERT_TRUE(PlayIn(driver, "wait 62\ngone Bottom/League/Countdown/Time\n", size));
    // While the season is locked, the menu's opening leads to the expired dialog; its OK before the end only closes
    // the dialog and the menu.
    ASSERT_TRUE(PlayIn(driver,
                       "tap Bottom/League\nsee LeagueExpiredDialog/Window/Countdown/Time\nwait 1\n"
                       "shot league-expired\ntap LeagueExpiredDialog/Window/Ok\ngone LeagueExpiredDialog/Window\n"
                       "gone LeagueMenu/Window\nwait 60\n",
                       size));
    // The same button, with no new start in between: the marker goes from 0 to 1 as the end
    // passes.
    EXPECT_EQ(button.CriticalMarkerValue(), 1) << "the season is over";
    EXPECT_TRUE(Service<CPlayerDataLeagueManager>().IsLeagueExpired());
}

/// The player's points in the stored state, which the server's standings count.
void SetOwnPoints(const std::filesystem::path& folder, ServerData::ELeague inLeague, int points, int64_t lock,
                  int64_t end) {
    // For use between a quit and the next start, as the tests do, since it edits the stored state
    // and not the running game's.
    Testing::EditStoredPlayer(folder, [=](ServerData::CTransportUserInfoDto& state) {
        state.League->CurrentLeague = inLeague;
        state.League->LeagueLockTime = lock;
        state.League->LeagueEndTime = end;
        state.League->LeaguePoints = points;
        // The points are kept twice, in the league itself and in the player's entry among the
        // group's players, and both are set alike so that they do not contradict each other. The
        // list may not be stored yet, in which case the first alone is set.
        if (state.League->Players)
            for (ServerData::CCompetitionPlayerDto& player : *state.League->Players)
                if (player.PublicUid == state.Profile->PublicUid)
                    player.Points = points;
    });
}

// One way a season can end. The points are extremes, 1000000 or 0, so that the player comes first
// or last whatever the rivals have.
struct SSeasonEnd {
    const char* name;
    int points;
    // The key expected from LeagueChangedTextKey for the move from the old league to the new one.
    std::string_view text;
    bool up;
    // The league the player is in before the season ends, not the one reached by it.
    ServerData::ELeague league;
    /// Whether Gold's dispatcher works for the player after the claim (the gold leagues' players hold her before).
    bool nela = false;
};

class LeagueSeasonEnd : public testing::TestWithParam<SSeasonEnd> {};

// After the end the expired dialog fetches the standings, the results pay the place's coins at once, and the claim's
// new season shows in the league-changed dialog: the top of the group goes up, the bottom down.
TEST_P(LeagueSeasonEnd, TheResultsPayThePlaceAndTheNewLeagueShows) {
    const SSeasonEnd& season = GetParam();
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Bottom/League\n", size));
    Service<CPlayerDataLeagueManager>().LeagueSeen();
    const int64_t now = Service<CServerHits>().ServerTime().EpochTime;
    ASSERT_TRUE(PlayIn(driver, "wait 1\nquit\n", size));
    // Lock and end lie 20 and 40 seconds ahead; the wait of 45 after the restart passes both, so
    // the first tap on the button already finds the season over.
    SetOwnPoints(folder.Path(), season.league, season.points, now + 20, now + 40);
    // The player is put into a gold league by hand, so the dispatcher that goes with it has to be
    // added too. Without her, the case that leaves gold could not show that she is taken away.
    if (season.league >= ServerData::ELeague::Gold1)
        Testing::EditStoredPlayer(folder.Path(), [](ServerData::CTransportUserInfoDto& state) {
            state.Dispatchers->push_back({.Id = ServerData::EDispatcher::Nela, .ExpirationTime = -1});
        });
    ASSERT_TRUE(PlayIn(driver, "start\nsee Bottom/League\nwait 45\n", size));
    CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();
    // Read before the dialogs are tapped through: the claim replaces the current league and the
    // coins are paid on the way, so neither could be recovered later.
    const ServerData::ELeague before = league.CurrentLeague();
    const int coinsBefore = Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ServerData::ECurrency::LeagueCoin,
                                                                                    EPlayerDataType::Local);

    // The same Ok that only closes the dialog during the lock now, after the end, leads on to the
    // results.
    ASSERT_TRUE(
        PlayIn(driver,
               "tap Bottom/League\nsee LeagueExpiredDialog/Window/Ok\nwait 1\ntap LeagueExpiredDialog/Window/Ok\n"
               "gone LeagueExpiredDialog/Window\nsee LeagueResultsMenu/Window/Proceed\nwait 2\n",
               size));
    // The case's name goes into the shot's name, so the five runs do not overwrite one another's
    // pictures.
    ASSERT_TRUE(PlayIn(driver, fmt::format("shot league-results-{0}\n", season.name), size));
    // Neither the results nor the changed dialog goes with the back key: the season's end is seen through.
    auto& menus = Service<CMenuManagerGlobal>();
    EXPECT_FALSE(menus.GetExistingMenu<CLeagueResultsMenu>(int(EGlobalMenuId::LeagueResults))->CanBeClosedByEscape());
    // Place and group size have to be taken while the results are open, because the claim that
    // follows brings a new season with its own standings.
    const int position = league.PositionInLeague();
    const int coins = LeagueSeasonCoins(position, static_cast<int>(league.Players().size()), before);
    // A payout of zero would let the comparison of the coins below pass without anything having
    // been paid.
    EXPECT_GT(coins, 0);
    ASSERT_TRUE(PlayIn(driver,
                       "tap LeagueResultsMenu/Window/Proceed\n"
                       "gone LeagueResultsMenu/Window\nsee LeagueChangedDialog/Window/Confirm\nwait 2\n",
                       size));
    ASSERT_TRUE(PlayIn(driver, fmt::format("shot league-changed-{0}\n", season.name), size));
    // The local amount is compared with the one from before the results, so it covers exactly one
    // payout: paying twice, or not at all, would fail.
    EXPECT_EQ(Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ServerData::ECurrency::LeagueCoin,
                                                                      EPlayerDataType::Local),
              coinsBefore + coins);
    // The key is worked out from the two leagues themselves, so this also proves that the claim
    // moved the player in the expected direction.
    EXPECT_EQ(LeagueChangedTextKey(before, league.CurrentLeague()), season.text);
    const auto* dialog = menus.GetExistingMenu<CLeagueChangedDialog>(int(EGlobalMenuId::LeagueChanged));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->CanBeClosedByEscape());
    // Exactly one of the two arrows may be on, so the second check is the first one reversed.
    EXPECT_EQ(dialog->Owner().Find("Window/Up")->IsActiveSelf(), season.up);
    EXPECT_EQ(dialog->Owner().Find("Window/Down")->IsActiveSelf(), !season.up);
    EXPECT_FALSE(league.IsLeagueLocked()) << "the new season runs";
    ASSERT_TRUE(PlayIn(driver,
                       "tap LeagueChangedDialog/Window/Confirm\n"
                       "gone LeagueChangedDialog/Window\nsee LeagueMenu/Window\n",
                       size));

    // Gold's dispatcher is swapped on both sides alike: what the client holds after the claim is what is stored.
    CPlayerDataDispatchersManager& dispatchers = Service<CPlayerDataDispatchersManager>();
    // She is gained on entering gold, kept within it and lost on leaving it; the two cases that
    // stay below gold never have her.
    EXPECT_EQ(dispatchers.OwnsDispatcher(ServerData::EDispatcher::Nela), season.nela);
    // Holds the local and the server value of her expiration, copied now because the game is quit
    // before the comparison. Empty means that the client has no such dispatcher.
    std::optional<std::pair<int64_t, int64_t>> shown;
    if (const CPlayerDataDispatcherDecorator* nela = dispatchers.GetDispatcher(ServerData::EDispatcher::Nela))
        shown.emplace(nela->Data().ExpirationTime.LocalValue, nela->Data().ExpirationTime.ServerValue);
    ASSERT_TRUE(PlayIn(driver, "quit\n", size));
    std::optional<int64_t> stored;
    // Used only to read: the callback copies the expiration out and changes nothing. It runs after
    // the quit, so it sees what the server has stored.
    Testing::EditStoredPlayer(folder.Path(), [&](ServerData::CTransportUserInfoDto& state) {
        for (const ServerData::CDispatcherItemDto& dispatcher : *state.Dispatchers)
            if (dispatcher.Id == ServerData::EDispatcher::Nela)
                stored = dispatcher.ExpirationTime;
    });
    // An ASSERT, because both sides must have her or both must lack her before the stored value is
    // dereferenced below.
    ASSERT_EQ(shown.has_value(), stored.has_value());
    if (shown) {
        // The local and the server value are both compared with the stored one, so a swap
        // predicted by the client but stored differently fails here.
        EXPECT_EQ(shown->first, *stored);
        EXPECT_EQ(shown->second, *stored);
    }
}

// The cases cover a rise and a fall outside gold, the step into gold from Silver3, a rise from
// Gold1 that stays in gold, and the fall out of it. The names become part of the test names, so
// they must be unique and made of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Places, LeagueSeasonEnd,
    testing::Values(
        SSeasonEnd{"top", 1000000, "LeagueMenu.LeagueChanged.Higher", true, ServerData::ELeague::Wood1},
        SSeasonEnd{"bottom", 0, "LeagueMenu.LeagueChanged.Lower", false, ServerData::ELeague::Silver2},
        SSeasonEnd{"intogold", 1000000, "LeagueMenu.LeagueChanged.Higher", true, ServerData::ELeague::Silver3, true},
        SSeasonEnd{"withingold", 1000000, "LeagueMenu.LeagueChanged.Higher", true, ServerData::ELeague::Gold1, true},
        SSeasonEnd{"outofgold", 0, "LeagueMenu.LeagueChanged.Lower", false, ServerData::ELeague::Gold1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Brinmoor
