/// The card of a company's profile in the running game of a level 30 player: the own card shows what the player has
/// now, whatever the server's details say, and leads to the headquarters; a rival's card shows the server's details,
/// and where the board's row is gone, or has no icon or frame, what a row without them shows.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CResourceManagers.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeaguePlayerDetailMenu.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Files.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::CCompetitionPlayerDetailDto;
using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;
using ServerData::ELeague;
using Testing::PlayIn;
using Testing::Service;

// Plays the game through driver scripts, opens the card through the menu manager with hand-made
// details, and compares the nodes of the card with the local managers or with the detail passed
// in. The readers look nodes up by path below the card's owner, so a script must have started the
// game and Open must have run before they are called. Open and Close come in pairs, because each
// opening waits for the window and has to begin without one. One test opens the card by taps
// instead, since the detail itself is what it checks there.
constexpr Platform::Int2 size{1280, 720};

// Looks the card up anew at each call, so no test holds a reference across the restart in the own
// card's test. The throw turns a card that was not made into a failed test with a message, where a
// null pointer would end the whole run.
CLeaguePlayerDetailMenu& TheCard() {
    auto* menu =
        Service<CMenuManagerGlobal>().GetExistingMenu<CLeaguePlayerDetailMenu>(int(EGlobalMenuId::LeaguePlayerDetail));
    if (!menu)
        throw std::runtime_error("the card was never made");
    return *menu;
}

// Takes a path below the card's owner, not a full path of the scene. A missing node throws with
// the path as its message, which names the wrong path in the test's output. The node must carry a
// Text, since only the node itself is checked.
std::string TextOf(const char* path) {
    Platform::Node* node = TheCard().Owner().Find(path);
    if (!node)
        throw std::runtime_error(path);
    return node->Get<Platform::Text>()->GetText();
}

// Number("Level") reads Window/Stats/Level/Number. It stays text, so the comparisons with
// std::to_string also fix the format: a population of 9000 has to read "9000", without a
// separator.
std::string Number(const char* stat) {
    return TextOf((std::string("Window/Stats/") + stat + "/Number").c_str());
}

// A node counts as shown when it exists, is active and has no canvas group of its own at zero
// alpha, so a node that was faded out but left active counts as hidden. A missing node is hidden
// too: a mistyped path would pass an EXPECT_FALSE, which is why the paths are also expected to be
// true somewhere in these tests.
bool Shown(const char* path) {
    Platform::Node* node = TheCard().Owner().Find(path);
    return node && node->IsActive() &&
           (!node->Get<Platform::CanvasGroup>() || node->Get<Platform::CanvasGroup>()->Alpha() > 0);
}

// The two menu requests take the same arguments and differ in where the card looks for the
// company's row: the league's ranking or the event's board. The ASSERT leaves only this helper
// when it fails, so the calling test goes on to its own checks.
void Open(Tools::Driver& driver, bool isLeague, const std::string& uid, const CCompetitionPlayerDetailDto& detail) {
    if (isLeague)
        Service<CMenuManagerGlobal>().Open<SOpenLeaguePlayerDetail>(uid, detail);
    else
        Service<CMenuManagerGlobal>().Open<SOpenLeaderboardPlayerDetail>(uid, detail);
    ASSERT_TRUE(PlayIn(driver, "see LeaguePlayerDetailMenu/Window\nwait 1\n", size));
}

// Waits until the window is gone. Without that, the "see" of the next Open could be met by the
// card that is still closing, and the checks would read the previous company.
void Close(Tools::Driver& driver) {
    ASSERT_TRUE(PlayIn(driver, "tap LeaguePlayerDetailMenu/Window/Close\ngone LeaguePlayerDetailMenu/Window\n", size));
}

TEST(LeaguePlayerDetailInTheGame, TheOwnCardShowsTheLocalValuesAndLeadsToTheHeadquarters) {
    // Declared before the driver, so that it is destroyed after it: the folder has to exist for as
    // long as the game uses it.
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    // Waiting for the league button makes sure that the game is loaded before its services are
    // asked for below.
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Bottom/League\nwait 2\n", size));
    const std::string own = Service<CPlayerDataProfileManager>().PublicUid();
    CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();

    // The server's details are older than what the player has now, and the server gives the player no league.
    const CCompetitionPlayerDetailDto stale{.CountryCode = "",
                                            .Platform = ServerData::EPlatform::IOs,
                                            .OnlineStatus = false,
                                            .Level = 3,
                                            .HighestAchievedLeague = ELeague::None,
                                            .Population = 1,
                                            .VehiclesCount = 1,
                                            .DispatchersCount = 1,
                                            .FirstPlacesInLeague = 4};
    // The own card has to look the same from both places, so the same stale detail goes through
    // both requests.
    for (const bool isLeague : {true, false}) {
        SCOPED_TRACE(isLeague ? "from the ranking" : "from the event's board");
        Open(driver, isLeague, own, stale);
        // The expected values come from the managers and not from fixed numbers, so a change to
        // the level 30 state does not break the test.
        EXPECT_EQ(Number("Level"), std::to_string(Service<CPlayerDataProgressManager>().LastSeenLevel()));
        EXPECT_EQ(Number("Population"), std::to_string(Service<CPlayerDataCityManager>().Population()));
        EXPECT_EQ(Number("Vehicles"), std::to_string(Service<CPlayerDataVehiclesManager>().GetVehicleCount()));
        EXPECT_EQ(Number("Dispatchers"),
                  std::to_string(Service<CPlayerDataDispatchersManager>().TotalDispatchersCount()));
        // Guards the comparison above: with a local population of 1, equal to the detail's, it
        // could not tell which of the two the card shows.
        EXPECT_NE(Number("Population"), "1");
        EXPECT_EQ(Number("FirstPlaces"), "4") << "only the server counts them";
        // The detail says offline, yet whoever looks at the own card is playing right now.
        EXPECT_EQ(TextOf("Window/Online/Label"), "Online");
        // The own league stands, for the server's detail has none.
        ASSERT_NE(league.HighestAchievedLeague(), ELeague::None);
        // None and Actual are alternatives, so both are checked: a card that showed the two at
        // once would fail here.
        EXPECT_FALSE(Shown("Window/Stats/League/None"));
        EXPECT_TRUE(Shown("Window/Stats/League/Actual"));
        // Index 1 is also what a rival's card shows for IOs, the platform of this detail; for
        // Android it shows index 0.
        EXPECT_EQ(TheCard().Owner().Find("Window/Platform")->Get<CMultiImage>()->ActiveIndex(), 1);
        EXPECT_EQ(TheCard().Owner().Find("Window/Flag")->Get<CLeaguePlayerDetailFlag>()->ShownCode(), "???");
        // Asks the card and the node separately, so that the card's answer cannot drift from what
        // is on screen.
        EXPECT_TRUE(TheCard().IsEditButtonShown());
        EXPECT_TRUE(Shown("Window/Edit"));
        Close(driver);
    }

    // The edit button goes to the headquarters, closing the card.
    Open(driver, true, own, stale);
    ASSERT_TRUE(PlayIn(driver,
                       "tap LeaguePlayerDetailMenu/Window/Edit\ngone LeaguePlayerDetailMenu/Window\nwait 2\n"
                       "see BuildingDetail/Window/Headquarters\nback\nwait 1\n",
                       size));

    // At level 27, below the league's own (whose button is then gone), the own card has no edit button.
    ASSERT_TRUE(PlayIn(driver, "quit\n", size));
    // The level is set through the data folder between quit and start, while no game is running on
    // it. The start that follows names no level30, so it goes on from that folder.
    Testing::ReachLevel(folder.Path(), 27, 27);
    ASSERT_TRUE(PlayIn(driver, "start\ngone Bottom/League\nwait 2\n", size));
    // The uid is asked for again, because the game was restarted and the service is looked up in
    // the new run.
    Open(driver, true, Service<CPlayerDataProfileManager>().PublicUid(), stale);
    EXPECT_FALSE(TheCard().IsEditButtonShown());
    EXPECT_FALSE(Shown("Window/Edit"));
    Close(driver);
}

// The device's country lookup answers once per installation; every connect tells the server, whose detail of the
// player's own company carries it, so that the own card, opened from the ranking, shows the player's flag.
TEST(LeaguePlayerDetailInTheGame, TheOwnCardShowsTheFlagOfTheCountryThatTheDeviceLookedUp) {
    const ::Testing::TemporaryFolder folder;
    // Has to be written before the driver starts the game on this fresh folder: the lookup answers
    // only once, so a later file would come too late.
    Platform::Files::Write(folder.Path() / "services.json", R"({"country": "CZ"})");
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    // Goes through the ranking by taps, because Open would pass a hand-made detail and bypass the
    // server's, which is the one that has to carry the country.
    ASSERT_TRUE(PlayIn(driver,
                       "start level30\ntap Bottom/League\ntap LeagueMenu/Window/Tabs/Leaderboard\n"
                       "see LeagueMenu/Window/Ranking/Countdown\nwait 2\ntap \"Your company\"\n"
                       "see LeaguePlayerDetailMenu/Window\nwait 1\n",
                       size));
    // The lookup says "CZ" and the flag answers "cz": codes are shown in lower case, as "GB"
    // becomes "gb" on a rival's card.
    EXPECT_EQ(TheCard().Owner().Find("Window/Flag")->Get<CLeaguePlayerDetailFlag>()->ShownCode(), "cz");
    Close(driver);
}

TEST(LeaguePlayerDetailInTheGame, ARivalsCardShowsTheServersDetailAndWhatARowWithoutIconFrameOrNameShows) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nsee Bottom/League\nwait 2\n", size));
    CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();
    const CPlayerDataProfileManager& profile = Service<CPlayerDataProfileManager>();
    const std::string own = profile.PublicUid();
    // Replaces the ranking with three known rows. The details below hold no name, icon or frame,
    // so the card has to take these from the rows. The first row leaves icon and frame out and
    // starts offline, which the last check of this test relies on.
    league.SyncPlayers(std::vector<ServerData::CCompetitionPlayerDto>{
        {.Name = "Plain Haulage", .IsOnline = false, .Points = 50, .PublicUid = "plain"},
        {.Name = "Northern Rail",
         .Points = 40,
         .PublicUid = "framed",
         .CompanyIcon = ECompanyIcon::Base_Icon2,
         .CompanyIconFrame = ECompanyIconFrame::Gold_Frame1},
        {.Name = "Own", .Points = 10, .PublicUid = own}});

    // The first four fields are the input: the trace's text, which request opens the card, the
    // company and its detail. The others are what the card must show, with platform as the index
    // of the active picture and noLeague choosing between the None and Actual nodes.
    struct SCase {
        const char* what;
        bool isLeague;
        std::string uid;
        CCompetitionPlayerDetailDto detail;
        const char* name;
        ECompanyIcon icon;
        ECompanyIconFrame frame;
        const char* flag;
        bool noLeague;
        int platform;
    };
    const SCase cases[] = {
        {"a row without icon or frame", true, "plain",
         CCompetitionPlayerDetailDto{.CountryCode = "de",
                                     .Platform = ServerData::EPlatform::Android,
                                     .OnlineStatus = true,
                                     .Level = 31,
                                     .HighestAchievedLeague = ELeague::Silver2,
                                     .Population = 9000,
                                     .VehiclesCount = 22,
                                     .DispatchersCount = 6,
                                     .FirstPlacesInLeague = 2},
         "Plain Haulage", profile.GetDefaultIcon(), profile.GetDefaultFrame(), "de", false, 0},
        {"a row with its own icon and frame", true, "framed",
         CCompetitionPlayerDetailDto{.CountryCode = "XX",
                                     .Platform = ServerData::EPlatform::IOs,
                                     .Level = 12,
                                     .HighestAchievedLeague = ELeague::None},
         "Northern Rail", ECompanyIcon::Base_Icon2, ECompanyIconFrame::Gold_Frame1, "???", true, 1},
        {"a row gone from the ranking", true, "replaced",
         CCompetitionPlayerDetailDto{.CountryCode = "GB", .Level = 5, .HighestAchievedLeague = ELeague::Wood1},
         "A company", profile.GetDefaultIcon(), profile.GetDefaultFrame(), "gb", false, 0},
        // A company of the ranking that the event's board does not list: the board's card reads only the board.
        {"a row gone from the event's board", false, "plain",
         CCompetitionPlayerDetailDto{
             .CountryCode = "pl", .OnlineStatus = true, .Level = 8, .HighestAchievedLeague = ELeague::Bronze1},
         "A company", profile.GetDefaultIcon(), profile.GetDefaultFrame(), "pl", false, 0},
    };
    for (const SCase& each : cases) {
        SCOPED_TRACE(each.what);
        Open(driver, each.isLeague, each.uid, each.detail);
        // Holds for the companies without a row as well: the card keeps the uid that it was opened
        // with and falls back only for name, icon and frame.
        EXPECT_EQ(TheCard().ShownUid(), each.uid);
        EXPECT_EQ(TextOf("Window/Name"), each.name);
        // The pictures on screen are those of the icon and frame that the row stands for.
        const CResources& resources = *CResources::Instance();
        EXPECT_EQ(TheCard().Owner().Find("Window/Avatar/Logo")->Get<Platform::Image>()->GetSprite(),
                  resources.PlayerIcons().GetConfig(each.icon)->Icon());
        EXPECT_EQ(TheCard().Owner().Find("Window/Avatar/Frame")->Get<Platform::Image>()->GetSprite(),
                  resources.PlayerFrames().GetConfig(each.frame)->Frame());
        EXPECT_EQ(TheCard().Owner().Find("Window/Flag")->Get<CLeaguePlayerDetailFlag>()->ShownCode(), each.flag);
        EXPECT_EQ(Shown("Window/Stats/League/None"), each.noLeague);
        EXPECT_EQ(Shown("Window/Stats/League/Actual"), !each.noLeague);
        EXPECT_EQ(TheCard().Owner().Find("Window/Platform")->Get<CMultiImage>()->ActiveIndex(), each.platform);
        // Several details leave fields out, such as the population of "framed". The card then has
        // to show the value that the detail holds by default, and not a blank or the own player's
        // number.
        EXPECT_EQ(Number("Level"), std::to_string(each.detail.Level));
        EXPECT_EQ(Number("Population"), std::to_string(each.detail.Population));
        EXPECT_EQ(Number("Vehicles"), std::to_string(each.detail.VehiclesCount));
        EXPECT_EQ(Number("Dispatchers"), std::to_string(each.detail.DispatchersCount));
        EXPECT_EQ(Number("FirstPlaces"), std::to_string(each.detail.FirstPlacesInLeague));
        EXPECT_EQ(TextOf("Window/Online/Label"), each.detail.OnlineStatus ? "Online" : "Offline");
        // The same player has the button on the own card at this level, so here it is the foreign
        // uid that takes it away.
        EXPECT_FALSE(TheCard().IsEditButtonShown());
        Close(driver);
    }
    // The ranking's row took the online state of its detail.
    ASSERT_NE(league.GetPlayer("plain"), nullptr);
    // The row was synced as offline, so this fails if opening the card with an online detail
    // leaves the row alone.
    EXPECT_TRUE(league.GetPlayer("plain")->Online);
}

}  // namespace
}  // namespace Brinmoor
