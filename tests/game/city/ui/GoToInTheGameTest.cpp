/// Go-tos in the running game against its own server: one from the map into the city (the decline as the city loads
/// with the HUD blocked, then the go-to sound, the camera's flight and the window), and the city's own ways, each of
/// which reports once and leaves the input free.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/base/Lifetime.h"
#include "platform/render/Camera.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;
using Result = EGoToActionSpecialResult;

// Used for both the driver and the scripts. The tap at 640,360 further down is the middle of this
// size, so it has to follow any change here.
constexpr Platform::Int2 size{1280, 720};

/// The reports of the go-tos, in their order.
struct SReports : Platform::Tracked {
    // Listens from its construction on, so it is created once the game is running and before the
    // first request; earlier reports would be missed.
    SReports() {
        Service<CGoToController>().OnReport.AddListener(this, [this](Result r) { results.push_back(r); });
    }
    // Hands over the reports and leaves the list empty, so each check sees only what came in since
    // the last one.
    std::vector<Result> Take() { return std::exchange(results, {}); }
    std::vector<Result> results;
};

// Also false when there is no base scene or no blocker in it. A true result therefore proves that
// the blocker exists and is locked, while a false one does not prove that it exists.
bool HudBlocked() {
    Platform::Scene* const base = Platform::Stage::Current().Get<Platform::Scenes>().Find("base");
    const auto* blocker = base ? base->Services().Find<CUiInputBlocker>() : nullptr;
    return blocker && blocker->InputIsLocked();
}

// Leaves out the height, y, since only the place on the ground matters: points that differ by 3 in
// x, 10 in y and 4 in z are 5 apart.
float GroundDistance(Platform::Vec3 a, Platform::Vec3 b) {
    return glm::length(Platform::Vec2(a.x - b.x, a.z - b.z));
}

TEST(GoToInTheGame, FromTheMapTheCityLoadsBehindABlockedHudAndTheCameraFliesToTheCityHall) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nwait 1\ntap Hud/Bottom/World\nwait 3\n", size));
    // The start matters: from the city there would be no change of mode to report.
    ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::World);
    SReports reports;
    Service<CGoToController>().DoAction(std::make_shared<CGoToCityHall>(CGoToCityHall::ESpecialFlag::ReachPopulation));
    // Read straight after DoAction, before the script lets the game run on, so this report has to
    // come from within the call itself.
    EXPECT_EQ(reports.Take(), std::vector{Result::GameModeChanged}) << "the decline, as the city loads";
    EXPECT_TRUE(HudBlocked());
    // Waits for the window and then one second more, so that the flight has ended before the
    // position is compared and a surplus report would have arrived.
    ASSERT_TRUE(PlayIn(driver, "see BuildingDetail/Window\nwait 1\nshot goto-city-hall\n", size));
    EXPECT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
    EXPECT_EQ(reports.Take(), std::vector{Result::None}) << "the go-to sound, once, in the city";
    EXPECT_FALSE(HudBlocked());
    // Looked up only now, after the check that the city is the active mode.
    auto* city = Service<CGameModeManager>().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
    ASSERT_NE(city, nullptr);
    const CPlayerDataBuildingDecorator* hall = city->CityManager().GetBuilding(ServerData::ECityBuildingId::CityHall);
    ASSERT_NE(hall, nullptr);
    // Compares the movement's target with the building's center, not its corner position, and
    // allows less than one unit on the ground.
    EXPECT_LT(GroundDistance(city->CameraMovement().TargetPosition(), hall->CenteredPos()), 1.0f)
        << "the camera flew to the city hall";
    // Closing the window shows that the input is really free again: the tap has to reach the
    // button.
    EXPECT_TRUE(PlayIn(driver, "tap BuildingDetail/Window/Close\ngone BuildingDetail/Window\n", size));
}

/// A challenge without an id leads to the pass's daily challenges, which the city shows: from the map the city loads
/// with the request, which there hands the pass's own request on, each reporting once, and the pass opens on its
/// challenges.
TEST(GoToInTheGame, TheChallengesGoFromTheMapToThePassInTheCity) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nwait 1\ntap Hud/Bottom/World\nwait 3\n", size));
    SReports reports;
    // Capturing starts after the game has loaded, so the check at the end covers the go-to and not
    // the start.
    const ::Testing::LogCapture log;
    Service<CGoToController>().DoAction(std::make_shared<CGoToChallenges>(ServerData::EChallengeId::None));
    EXPECT_EQ(reports.Take(), std::vector{Result::GameModeChanged});
    ASSERT_TRUE(PlayIn(driver, "see TransportPassMenu/Window\nwait 2\n", size));
    EXPECT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
    // With the decline above, one request makes three reports in all. The two seconds of waiting
    // before this give a fourth the time to show up.
    EXPECT_EQ(reports.Take(), (std::vector{Result::None, Result::None})) << "the challenge's, then the pass's";
    EXPECT_FALSE(HudBlocked());
    // The heading shows that the pass opened on its challenges; the window alone would also be
    // there on another page.
    ASSERT_TRUE(PlayIn(driver,
                       "see TransportPassMenu/Window/Contents/Challenges/DailyHeading\nshot goto-pass-challenges\n"
                       "tap TransportPassMenu/Window/Close\ngone TransportPassMenu/Window\n",
                       size));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

/// In the city each way ends where it says, with one report.
TEST(GoToInTheGame, TheCitysWaysEndAtTheirTargetsWithOneReportEach) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level30\nwait 2\n", size));
    SReports reports;
    // Each row has a request, the script that follows it to its target, and the reports expected.
    // The rows share one running game, so each script must close what it opened and wait until it
    // is gone, or the next request would start with a window in the way.
    const struct {
        const char* what;
        std::shared_ptr<const IGoToData> request;
        const char* journey;
        std::vector<Result> results;
    } cases[] = {
        {"the warehouse",
         std::make_shared<CGoToWarehouse>(),
         "see WarehouseMenu/Window\nwait 1\nback\n"
         "gone WarehouseMenu/Window\n",
         {Result::None}},
        {"its upgrade's help",
         std::make_shared<CGoToWarehouseUpgradeDescription>(),
         "see \"Tap anywhere to close\"\nwait 1\ntap 640,360\ngone DescriptionsMenu\n",
         {Result::None}},
        {"the headquarters",
         std::make_shared<CGoToHeadquarters>(),
         "see BuildingDetail/Window\nwait 1\nshot goto-headquarters\nback\ngone BuildingDetail/Window\n",
         {Result::None}},
        {"the first plot for sale",
         std::make_shared<CGoToBuyFreeLand>(),
         "see BuyLand\nwait 1\nshot goto-buy-land\nback\ngone BuyLand\n",
         {Result::None}},
        {"the league's shop",
         std::make_shared<CGoToLeague>(),
         "see LeagueMenu/Window/Shop/List\nwait 1\nshot goto-league-shop\nback\ngone LeagueMenu/Window\n",
         {Result::None}},
        {"the pass's challenges",
         std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetCompleteChallenge()),
         "see TransportPassMenu/Window/Contents/Challenges/DailyHeading\nwait 1\n"
         "tap TransportPassMenu/Window/Close\ngone TransportPassMenu/Window\n",
         {Result::None}},
    };
    for (const auto& each : cases) {
        Service<CGoToController>().DoAction(each.request);
        // The added second gives a late or repeated report time to arrive before the list is read.
        ASSERT_TRUE(PlayIn(driver, std::string(each.journey) + "wait 1\n", size)) << each.what;
        EXPECT_EQ(reports.Take(), each.results) << each.what;
        EXPECT_FALSE(HudBlocked()) << each.what;
        // A request still in progress would run into the next row, so each must have ended here.
        EXPECT_FALSE(Service<CGoToController>().IsProcessingAction()) << each.what;
    }
}

/// A level 12 player's city holds a dump and a container: each request flies the camera to one of its kind and ends
/// once it is there.
TEST(GoToInTheGame, TheWasteGoToFliesToAStandingObjectOfItsKind) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    // Waits for the container's icon before going on, since the lookups below need the waste
    // objects to be standing already.
    ASSERT_TRUE(PlayIn(driver, "start level12\nsee Garbage/Content/Showcase/Icon/Container\nwait 2\n", size));
    SReports reports;
    auto* city = Service<CGameModeManager>().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
    ASSERT_NE(city, nullptr);
    const CWasteSpawnerControllerMain& spawner = Service<CWasteSpawnerControllerMain>();
    // False asks for the container and true for the dump. The second request starts where the
    // first flight ended, so the camera has to leave one object for the other.
    for (const bool dump : {false, true}) {
        SActiveWasteObject standing;
        // The object is noted before the request, so that the view can be compared with it once
        // the camera has arrived.
        ASSERT_TRUE(spawner.TryGetActiveWasteObjectPosition(dump, false, standing, ServerData::EContinent::None));
        Service<CGoToController>().DoAction(std::make_shared<CGoToWasteObject>(dump));
        // Nothing may be reported within the call; the single report is expected only after the
        // script has let the flight run.
        EXPECT_TRUE(reports.Take().empty()) << "it ends once the camera is on its way";
        ASSERT_TRUE(PlayIn(driver, fmt::format("wait 1\nshot goto-waste-{}\n", dump ? "dump" : "container"), size));
        EXPECT_EQ(reports.Take(), std::vector{Result::None}) << dump;
        EXPECT_FALSE(HudBlocked());
        ASSERT_NE(standing.WasteObject, nullptr);
        // The view's middle is the object's tag, the object just below it.
        const Platform::Camera* const camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // Viewport coordinates have their middle at 0.5 on both axes. The tolerance of 0.05 is 64
        // pixels of the 1280 across and 36 of the 720 down.
        const Platform::Vec3 tag = camera->WorldToViewport(standing.WasteObject->NameTagPosition());
        EXPECT_NEAR(tag.x, 0.5f, 0.05f) << dump;
        EXPECT_NEAR(tag.y, 0.5f, 0.05f) << dump;
        const Platform::Vec3 object = camera->WorldToViewport(standing.WasteObject->Owner().Position());
        // The viewport's y grows upward, so the smaller value is the lower point on the screen.
        EXPECT_LT(object.y, tag.y) << dump;
    }
}

}  // namespace
}  // namespace Brinmoor
