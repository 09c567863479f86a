/// The building go-to in the real game against its own server: each request is handed to the handler as the go-to
/// controller hands it, and what it reports (once), the tooltip it shows, where the city's camera goes and which menu
/// opens are read from the running game. The refusals and the plain successes are tables over a few players, the
/// special targets' choices are checked on the player's data.
#include "game/city/goto/CGoToHandlerBuilding.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/packages/CCityBuildingPackageManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ICityIndustrialZone.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/world/ui/hyperloop/CHyperloopMenu.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CBuildingDetailInTheGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Flag = CGoToBuilding::EBuildingFlag;
using Result = EGoToActionSpecialResult;
using Testing::CityMenus;
using Testing::Service;
using Testing::Tooltip;
using Testing::Translated;

// Expect checks these four on every request: the expected one has to be open and the others
// closed. A further city menu that a go-to can open belongs in its loop as well.
constexpr int DetailMenuId = int(ECityMenuId::BuildingDetail);
constexpr int BuildingsMenuId = int(ECityMenuId::Buildings);
constexpr int FactoryMenuId = int(ECityMenuId::Factories);
constexpr int HyperloopMenuId = int(ECityMenuId::Hyperloop);
/// Far in the future of the driver's clock.
constexpr int64_t Later = 1900000000;

// Asks for the service at each call, so no test holds on to a manager from before a Restart.
CPlayerDataCityManager& City() {
    return Service<CPlayerDataCityManager>();
}

// Follows the lookup without a check, so it may be used only where the city's controller exists.
// For a new player on the map the same lookup gives null, which is why that test does without this
// helper.
CGameModeControllerCity& CityController() {
    return *Service<CGameModeManager>().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
}

// The ground is spanned by x and z, so the world's z arrives here as y; height is dropped.
Platform::Vec2 CameraTarget() {
    const Platform::Vec3 at = CityController().CameraMovement().TargetPosition();
    return {at.x, at.z};
}

// Gives 0 when the player has no such building. PlaceOf follows its own lookup without a check, so
// a uid should be known to exist before it goes there.
int Uid(ECityBuildingId kind) {
    const CPlayerDataBuildingDecorator* building = City().GetBuilding(kind);
    return building ? building->Building->BuildingId : 0;
}

Platform::Vec2 Flat(Platform::Vec3 at) {
    return {at.x, at.z};
}

Platform::Vec2 PlaceOf(int uid) {
    return Flat(City().GetBuilding(uid)->CenteredPos());
}

// A key without a text comes back as the key itself, and the comparison is then with the bare key.
std::string WithArguments(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    return OrvelEngine::CTranslation::Instance()->GetTextWithArguments(key, arguments).value_or(std::string(key));
}

/// Where a request should end.
struct SExpected {
    // A list and not a single value, so that reporting twice fails: {None, None} differs from
    // {None}.
    std::vector<Result> results;
    /// Empty for none.
    std::string tooltip;
    /// The city menu that should be open; -1 for none.
    int menu = -1;
    /// Where the camera should head; none for where it stood.
    std::optional<Platform::Vec2> camera;
    /// Whether the HUD's level pulses as the request is handled.
    bool levelPulse = false;
};

class BuildingGoTo : public Testing::CBuildingDetailInTheGame {
protected:
    /// Hands `request` to the handler as the controller would, plays on, and gives what it reported.
    std::vector<Result> Go(const CGoToBuilding& request, double seconds = 2) {
        // The callback holds its own share of the list, so a report that comes after this method
        // has returned still has somewhere to go.
        auto results = std::make_shared<std::vector<Result>>();
        CGoToController& controller = Service<CGoToController>();
        IGoToHandler* handler = controller.GetHandler(request);
        // ASSERT_NE would not compile here, as GoogleTest's fatal checks need a function that
        // returns void; hence the check and the early return.
        EXPECT_NE(handler, nullptr);
        if (!handler)
            return {};
        // The handler gets a copy of the request, so an entry of a case table stays as it was
        // written.
        handler->ProcessAction(std::make_shared<CGoToBuilding>(request),
                               Platform::Unowned([results](Result result) { results->push_back(result); }));
        // Read before any time is played, because the pulse belongs to the handling itself and may
        // be over once the wait ends.
        levelPulsed = LevelPulses();
        EXPECT_TRUE(Play(fmt::format("wait {}\n", seconds)));
        // Copied only after the wait, so reports that arrive while the camera moves or a menu
        // opens are counted too.
        return *results;
    }
    /// The screen cleared between requests.
    void CloseEverything() {
        // Both managers are cleared because a go-to can end in either: the mail's help page is a
        // global menu, the building windows are the city's. The wait lets the closing finish
        // before the next request.
        Service<CMenuManagerGlobal>().CloseAllMenus();
        CityMenus().CloseAllMenus();
        EXPECT_TRUE(Play("wait 2\n"));
    }
    /// With BRINMOOR_SHOTS set, the screen as the request has ended is saved under `shot`.
    void Expect(const std::string& name, const CGoToBuilding& request, const SExpected& expected,
                std::string_view shot = {}) {
        SCOPED_TRACE(name);
        CloseEverything();
        // Taken once the screen is cleared and just before the request, so that it is the place
        // where the camera has to stay when no target is expected.
        const Platform::Vec2 before = CameraTarget();
        EXPECT_EQ(Go(request), expected.results) << Tooltip();
        if (!shot.empty())
            EXPECT_TRUE(Play(fmt::format("shot {}\n", shot)));
        // An expectation without a tooltip leaves the tooltip unchecked; such a case is told apart
        // from a refusal by its results.
        if (!expected.tooltip.empty())
            EXPECT_EQ(Tooltip(), expected.tooltip);
        EXPECT_EQ(levelPulsed, expected.levelPulse);
        // With -1 this check is skipped, and since no id equals -1 the loop below then requires
        // all four menus to be closed.
        if (expected.menu >= 0)
            EXPECT_TRUE(CityMenus().IsMenuActive(expected.menu)) << "menu " << expected.menu;
        for (const int menu : {DetailMenuId, BuildingsMenuId, FactoryMenuId, HyperloopMenuId})
            if (menu != expected.menu)
                EXPECT_FALSE(CityMenus().IsMenuActive(menu)) << "menu " << menu;
        // A case without a camera is a check as well: the target must still be within 0.01 of
        // where it stood before the request.
        const Platform::Vec2 target = expected.camera.value_or(before);
        EXPECT_NEAR(CameraTarget().x, target.x, 0.01f);
        EXPECT_NEAR(CameraTarget().y, target.y, 0.01f);
    }
    bool LevelPulses() const { return CityController().PulseController()->IsPulsing(EPulseTarget::Level); }

    // Belongs to the latest Go, which overwrites it each time; Expect reads it after its own call.
    bool levelPulsed = false;

    static CGoToBuilding Special(Flag flag) { return CGoToBuilding().SetGoToSpecial(flag); }
    static CGoToBuilding Kind(ECityBuildingId kind) { return CGoToBuilding().SetGoToBuilding(kind); }
};

TEST_F(BuildingGoTo, PlainWaysAndTheirEndsForAPlayerOfLevel30) {
    Start("level30");
    const int hall = Uid(ECityBuildingId::CityHall);
    ASSERT_NE(hall, 0);
    ASSERT_NE(CityController().BuildingManager(), nullptr);
    // A factory that the player has not seen open yet.
    EFactoryBuildingId locked = EFactoryBuildingId::None;
    // Searched for in the configuration instead of being named, so the test holds as long as some
    // factory unlocks above the player's level 30. The first one in configuration order is taken.
    for (const EFactoryBuildingId id : CConfigStatic::Factories().GetAllFactories())
        if (CConfigStatic::Factories().GetFactory(id)->UnlockLevel > 30) {
            locked = id;
            break;
        }
    ASSERT_NE(locked, EFactoryBuildingId::None);
    const int lockedAt = CConfigStatic::Factories().GetFactory(locked)->UnlockLevel;
    // In the order in which the text takes them: the factory's translated name, then its unlock
    // level.
    const std::array lockedArguments{Platform::FormatArgument(Translated(fmt::format("Factory.{}.Name", int(locked)))),
                                     Platform::FormatArgument(lockedAt)};
    ECityBuildingId notOwned = ECityBuildingId::None;
    // Again the first match in configuration order, here a kind of which the player has no
    // building.
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings())
        if (!City().HaveBuilding(kind->Id)) {
            notOwned = kind->Id;
            break;
        }
    ASSERT_NE(notOwned, ECityBuildingId::None);
    // The target comes from the handler's own choice, so this test covers only the way there.
    // Whether the choice is right is checked against edited data in
    // SpecialTargetsAreChosenFromThePlayersData.
    const CPlayerDataBuildingDecorator* lowestVehicles = CGoToHandlerBuilding::LowestVehicleBuilding(City());
    ASSERT_NE(lowestVehicles, nullptr);
    const int vehicles = lowestVehicles->Building->BuildingId;
    const int office = Uid(ECityBuildingId::BuildingOffice);
    ASSERT_NE(office, 0);
    // The player may have no such building. Then `lacking` is 0 and the case below expects neither
    // a window nor a camera move, instead of asking for the place of uid 0.
    const CPlayerDataBuildingDecorator* shortOfItems = City().GetBuildingWithMissingMaterial(true);
    const int lacking = shortOfItems ? shortOfItems->Building->BuildingId : 0;
    const CPlayerDataBuildingDecorator* running = City().GetAnyBuildingInProgress();
    // The speed-up case needs an upgrade under way; without one it would have no building to go
    // to.
    ASSERT_NE(running, nullptr);
    const int upgrading = running->Building->BuildingId;

    const EFactoryBuildingId first = CConfigStatic::Factories().GetFirst().Id;
    const Platform::Vec2 firstFactory = Flat(CityController().IndustrialZoneController()->GetFactoryPosition(first));
    const Platform::Vec2 hyperloop =
        Flat(CityMenus().GetMenu<CHyperloopMenu>(HyperloopMenuId)->HyperloopController().BuildingPosition());
    // The places are worked out while the table is built, before the first request runs, so no
    // case may move a building that a later one expects to find. Expect clears the screen each
    // time, so a case does not rely on the menus that the one before it left open.
    const std::vector<std::tuple<std::string, CGoToBuilding, SExpected>> cases = {
        {"a building: the camera, then its window",
         Kind(ECityBuildingId::CityHall),
         {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(hall)}},
        {"a kind not owned: nothing", Kind(notOwned), {.results = {Result::None}}},
        {"a request that names nothing", CGoToBuilding(), {.results = {Result::None}}},
        {"a tab with a building: the menu, no camera",
         CGoToBuilding().SetGoToBuildingsMenu(EBuildingsMenuTab::Economy, ECityBuildingId::CityHall, Flag::None),
         {.results = {Result::None}, .menu = BuildingsMenuId}},
        {"a factory: over it, into its menu",
         CGoToBuilding().SetGoToFactory(first),
         {.results = {Result::None}, .menu = FactoryMenuId, .camera = firstFactory}},
        {"a factory not seen open",
         CGoToBuilding().SetGoToFactory(locked),
         {.results = {Result::SimpleTooltipShow},
          .tooltip = WithArguments(CGoToHandlerBuilding::factoryLockedKey, lockedArguments),
          .levelPulse = true}},
        {"the vehicle building of the lowest level",
         Special(Flag::TransportBuilding),
         {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(vehicles)}},
        {"the running upgrade to speed up",
         Special(Flag::SpeedupBuildingUpgrade),
         {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(upgrading)}},
        {"the hyperloop from level 18",
         Special(Flag::Hyperloop),
         {.results = {Result::None}, .menu = HyperloopMenuId, .camera = hyperloop}},
        {"a hidden offer to reveal on a tab",
         CGoToBuilding().SetGoToBuildingsMenu(EBuildingsMenuTab::Economy, ECityBuildingId::None, Flag::RevealHidden),
         {.results = {Result::None}, .menu = BuildingsMenuId}},
        {"a basic building that stands: its window",
         CGoToBuilding().SetGoToBuildingsMenu(EBuildingsMenuTab::Basic, ECityBuildingId::BuildingOffice,
                                              Flag::BasicBuilding),
         {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(office)}},
        {"a building short of special items", Special(Flag::BuildingWithMissingMaterial),
         lacking ? SExpected{.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(lacking)}
                 : SExpected{.results = {Result::None}}},
        {"no recycling centre: the basic tab",
         Special(Flag::AnyRecyclationCenter),
         {.results = {Result::None}, .menu = BuildingsMenuId}},
        {"no workshop: the basic tab",
         CGoToBuilding().SetGoToWorkshop(EMaterialId::None),
         {.results = {Result::None}, .menu = BuildingsMenuId}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& [name, request, expected] = cases[index];
        // The shots are numbered by position, from goto-case0 on, so a case put in the middle
        // renames the shots of those after it.
        Expect(name, request, expected, fmt::format("goto-case{}", index));
    }

    // The shown window is the building's, on its upgrade tab; the factory menu shows the factory asked for.
    Expect("the city hall again", Kind(ECityBuildingId::CityHall),
           {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(hall)});
    // Expect knows only that the detail window is open; whose window it is, and on which tab, has
    // to be asked of the menu.
    EXPECT_EQ(Testing::DetailMenu()->BuildingUid(), hall);
    EXPECT_EQ(Testing::DetailMenu()->ActiveTab(), EBuildingDetailTabId::Upgrade);
    // The 30 is the level of the player started above and has to change along with it.
    const EFactoryBuildingId fewest =
        CGoToHandlerBuilding::FactoryWithFewestSlots(CityController().FactoriesManager(), 30);
    CloseEverything();
    // Calls Go directly, since the point here is which factory the menu shows and not only that it
    // opened.
    EXPECT_EQ(Go(Special(Flag::FactoryWithLowestLevel)), std::vector{Result::None});
    EXPECT_EQ(CityMenus().GetMenu<CUiMenuFactory>(FactoryMenuId)->CurrentActiveFactory(), fewest);

    // Mail: with no package ready the help page says where it comes from; once packages wait, the camera goes to the
    // first and an arrow points at its tag, and no menu opens.
    const auto packages = [] { return CityController().BuildingManager()->PackageManager(); };
    ASSERT_NE(packages(), nullptr);
    // A uid of 0 means that no package waits. The help page can be seen only in that state, so
    // this part is skipped when the player already has mail.
    if (packages()->GetBuildingWithAvailablePackage() == 0) {
        CloseEverything();
        EXPECT_EQ(Go(Special(Flag::BuildingWithMail)), std::vector{Result::None});
        EXPECT_TRUE(Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::Descriptions)));
    }
    CloseEverything();
    // The time away lets packages become ready, and the dialog that meets the returning player has
    // to be dismissed before the city can be used. The check for a uid other than 0 confirms that
    // mail did arrive.
    ASSERT_TRUE(Play("away 30000\ntap Dialog/Panel/Buttons/Ok\nsee Fountain\nwait 1\n"));
    const int withMail = packages()->GetBuildingWithAvailablePackage();
    ASSERT_NE(withMail, 0);
    Expect("mail waits", Special(Flag::BuildingWithMail), {.results = {Result::None}, .camera = PlaceOf(withMail)},
           "goto-mail");
    const std::vector<CHintArrow*>& arrows = Service<CHintArrowController>().Pool();
    // Asks only whether some arrow of the pool is in use, as idle arrows stay in the pool too.
    EXPECT_TRUE(std::ranges::any_of(arrows, [](const CHintArrow* arrow) { return arrow->IsInUse; }));
}

TEST_F(BuildingGoTo, TheWorkshopOpensOnItsTabOrTurnsToItAndWaitsForItsUpgrade) {
    Start("workshop-ready");
    const int workshop = Uid(ECityBuildingId::Workshop);
    ASSERT_NE(workshop, 0);
    // This player owns a workshop, so the request ends in its window; the player of the test above
    // has none and is sent to the basic tab.
    const CGoToBuilding request = CGoToBuilding().SetGoToWorkshop(EMaterialId::PlaneEngine1);
    Expect("the workshop", request, {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(workshop)},
           "goto-workshop");
    // Stops the test before the window is dereferenced below.
    ASSERT_NE(Testing::DetailMenu(), nullptr);
    EXPECT_EQ(Testing::DetailMenu()->BuildingUid(), workshop);
    EXPECT_EQ(Testing::DetailMenu()->ActiveTab(), EBuildingDetailTabId::Workshop);

    // From its own upgrade tab the request only turns the window to the workshop's tab.
    Testing::DetailMenu()->ActivateTab(EBuildingDetailTabId::Upgrade);
    const Platform::Vec2 before = CameraTarget();
    // Puts the target 5 units aside, with y going back to the world's z. If the request sent the
    // camera to the workshop again, the x compared below would differ.
    CityController().CameraMovement().MoveToWorldPosition({before.x + 5, 0, before.y});
    ASSERT_TRUE(Play("wait 1\n"));
    const Platform::Vec2 moved = CameraTarget();
    // Go and not Expect, because Expect would first close the window that is meant to stay open
    // and merely turn its tab.
    EXPECT_EQ(Go(request), std::vector{Result::None});
    EXPECT_EQ(Testing::DetailMenu()->ActiveTab(), EBuildingDetailTabId::Workshop);
    EXPECT_EQ(CameraTarget().x, moved.x);

    // The edit is made on the player's stored state and the game is started again on it. With a
    // completion time far ahead the workshop is still being upgraded when the request comes.
    Restart([](CTransportUserInfoDto& state) {
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            if (building.CityBuildingId == ECityBuildingId::Workshop)
                building.UpgradeCompleteTime = Later;
    });
    // No camera and no menu are given, so the refusal must leave the view where it was and open
    // none of the four menus.
    Expect("the workshop while it is upgraded", request,
           {.results = {Result::SimpleTooltipShow}, .tooltip = Translated(CGoToHandlerBuilding::workshopBusyKey)});
}

TEST_F(BuildingGoTo, RefusalsSayWhyAndReportOnce) {
    // Level 17: the hyperloop is still shut, and with no road every building is off the highway but the vehicles'.
    Start("level30");
    // Level 17 is one below the hyperloop's 18, the last level at which it must refuse. The last
    // seen level goes down with it so that the two agree, and the roads are cleared together with
    // the flags so that both say the same about the highway.
    Restart([](CTransportUserInfoDto& state) {
        state.Progress->Level = 17;
        state.Progress->LastSeenLevel = 17;
        state.City->RoadsString.clear();
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            building.IsConnectedToHighway = false;
    });
    const int hall = Uid(ECityBuildingId::CityHall);
    ASSERT_NE(hall, 0);
    // Confirms that the cleared flag outlived the restart; otherwise the highway case would open
    // the window and fail for a misleading reason.
    ASSERT_FALSE(City().GetBuilding(hall)->IsConnectedToHighway());
    // The number in the text comes from the handler's constant, so the expected tooltip follows a
    // change of that level.
    const std::array eighteen{Platform::FormatArgument(CGoToHandlerBuilding::HyperloopFromLevel)};
    const std::vector<std::tuple<std::string, CGoToBuilding, SExpected>> cases = {
        {"the hyperloop below level 18",
         Special(Flag::Hyperloop),
         {.results = {Result::SimpleTooltipShow},
          .tooltip = WithArguments(CGoToHandlerBuilding::unlockAtKey, eighteen)}},
        {"a building off the highway: the camera, no window",
         Kind(ECityBuildingId::CityHall),
         {.results = {Result::SimpleTooltipShow},
          .tooltip = Translated(CGoToHandlerBuilding::noHighwayKey),
          .camera = PlaceOf(hall)}},
    };
    // The hyperloop's refusal names its level without the level's pulse.
    for (const auto& [name, request, expected] : cases)
        Expect(name, request, expected);

    // Every builder busy and no level-up waiting: even with buildings to upgrade, the builders are named.
    Restart([](CTransportUserInfoDto& state) {
        // Every building gets an upgrade that ends far in the future, so none is ready to claim
        // and no builder comes free during the test.
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            building.UpgradeCompleteTime = Later;
    });
    // The next refusal rests on this limit, so the test ends here if the edited state still leaves
    // a builder free.
    ASSERT_TRUE(City().IsMaxBuilderLimitReached());
    Expect("every builder busy", Special(Flag::EconomyOrSupportWithUpgrade),
           {.results = {Result::SimpleTooltipShow}, .tooltip = Translated(CGoToHandlerBuilding::buildersBusyKey)});

    // Before the city-building tutorial is done every request, the mail's too, is told that the city opens later.
    Restart([](CTransportUserInfoDto& state) {
        state.Progress->TutorialStates.TutorialStateCityBuilding = ETutorialStateCityBuilding::None;
    });
    const std::array twelve{Platform::FormatArgument(CGoToHandlerBuilding::CityOpensAtLevel)};
    // One ordinary request and the mail's, which would otherwise look for a package, have to meet
    // the same refusal before their own rules are asked.
    for (const CGoToBuilding& request : {Kind(ECityBuildingId::CityHall), Special(Flag::BuildingWithMail)}) {
        Expect("the city not open yet", request,
               {.results = {Result::SimpleTooltipShow},
                .tooltip = WithArguments(CGoToHandlerBuilding::cityNotAvailableKey, twelve),
                .levelPulse = true});
    }
}

/// A new player starts on the map, where the city's scene is not loaded: the city's closed door is still told, from
/// the player's data, with the level's pulse.
TEST_F(BuildingGoTo, OnTheMapWithoutTheCitysSceneTheClosedCityIsTold) {
    // Sets the driver up on the empty data folder by hand, as this player is to be a new one and
    // not one of the presets.
    driver.emplace(Tools::DriveOptions{.dataFolder = folder->Path(), .size = size});
    ASSERT_TRUE(Play("start new\nwait 3\n"));
    ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::World);
    // The condition that the test is about. Go and Expect read the camera or the pulse through the
    // city's controller, so they cannot serve here and the handler is called directly.
    ASSERT_EQ(Service<CGameModeManager>().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City), nullptr);
    const std::array twelve{Platform::FormatArgument(CGoToHandlerBuilding::CityOpensAtLevel)};
    for (const CGoToBuilding& request : {Kind(ECityBuildingId::CityHall), Special(Flag::BuildingWithMail)}) {
        SCOPED_TRACE(int(request.SpecialFlag));
        // Taken from the go-to controller, which is there without the city's scene.
        CPulseController* pulse = Service<CGoToController>().PulseController();
        ASSERT_NE(pulse, nullptr);
        auto results = std::make_shared<std::vector<Result>>();
        IGoToHandler* handler = Service<CGoToController>().GetHandler(request);
        ASSERT_NE(handler, nullptr);
        handler->ProcessAction(std::make_shared<CGoToBuilding>(request),
                               Platform::Unowned([results](Result result) { results->push_back(result); }));
        // Checked before time is played, as in Go.
        EXPECT_TRUE(pulse->IsPulsing(EPulseTarget::Level));
        ASSERT_TRUE(Play("wait 1\n"));
        EXPECT_EQ(*results, std::vector{Result::SimpleTooltipShow});
        EXPECT_EQ(Tooltip(), WithArguments(CGoToHandlerBuilding::cityNotAvailableKey, twelve));
        // Lets the first refusal's tooltip and pulse run out, so that the second request is not
        // judged by what the first one left behind.
        ASSERT_TRUE(Play("wait 3\n"));
    }
}

TEST_F(BuildingGoTo, SpecialTargetsAreChosenFromThePlayersData) {
    Start("level30");
    int stashedUid = 0;
    EFactoryBuildingId fewer = EFactoryBuildingId::None;
    Restart([&stashedUid, &fewer](CTransportUserInfoDto& state) {
        // Two vehicle buildings share the lowest level: the one that the configuration names first is chosen.
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            switch (building.CityBuildingId) {
            // The levels become 5, 2, 2 and 3, so the transfer station and the airport tie at 2.
            // The check below expects the transfer station, which only the order of the
            // configuration can decide.
            case ECityBuildingId::TrainStation: building.Level = 5; break;
            case ECityBuildingId::TransferStation: building.Level = 2; break;
            case ECityBuildingId::AirPort: building.Level = 2; break;
            case ECityBuildingId::Seaport: building.Level = 3; break;
            default: break;
            }
        // The apartments go to the stash.
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            if (building.CityBuildingId == ECityBuildingId::ClassicApartments) {
                building.IsInStash = true;
                building.Position2D = {0, 0};
                // Kept to prove that the player had such a building at all; if it stays 0, the
                // stash case would have nothing to find.
                stashedUid = building.BuildingId;
            }
        // Of the open factories the last two have fewer slots than the rest: the earlier of them is chosen.
        std::vector<CFactoryItemDto>& factories = *state.Factories;
        // All queues are made equal first, so the two reduced ones below are the only candidates
        // whatever the preset held.
        for (CFactoryItemDto& factory : factories)
            factory.QueueSlots = 3;
        // With three factories or more at least one keeps 3 slots, so the 2 of the last two is
        // truly the fewest.
        ASSERT_GE(factories.size(), 3u);
        factories[factories.size() - 1].QueueSlots = 2;
        factories[factories.size() - 2].QueueSlots = 2;
        const auto order = CConfigStatic::Factories().GetAllFactories();
        const auto place = [&order](EFactoryBuildingId id) { return std::ranges::find(order, id) - order.begin(); };
        // The tie goes by place in the configuration and not in the player's list: if the last
        // factory stands at place 4 there and the one before it at 6, the last is expected.
        fewer = place(factories[factories.size() - 1].Factory) < place(factories[factories.size() - 2].Factory)
                    ? factories[factories.size() - 1].Factory
                    : factories[factories.size() - 2].Factory;
    });
    ASSERT_NE(stashedUid, 0);
    ASSERT_TRUE(City().GetBuilding(ECityBuildingId::ClassicApartments)->IsInStash());
    EXPECT_EQ(CGoToHandlerBuilding::LowestVehicleBuilding(City())->Building->CityBuildingId,
              ECityBuildingId::TransferStation);
    EXPECT_EQ(CGoToHandlerBuilding::FactoryWithFewestSlots(CityController().FactoriesManager(), 30), fewer);
    const std::array types{ECityBuildingType::Economy, ECityBuildingType::Support};
    const CPlayerDataBuildingDecorator* ready = City().GetAnyBuildingReadyToClaimLevelUp(types);
    // The claim case needs a level-up that is waiting among the economy and support buildings; its
    // uid is also where the camera should go.
    ASSERT_NE(ready, nullptr);
    const int readyUid = ready->Building->BuildingId;

    const std::vector<std::tuple<std::string, CGoToBuilding, SExpected>> cases = {
        {"the vehicle building of the lowest level",
         Special(Flag::TransportBuilding),
         {.results = {Result::None}, .menu = DetailMenuId, .camera = PlaceOf(Uid(ECityBuildingId::TransferStation))}},
        {"a level-up to claim first: the camera only",
         Special(Flag::EconomyOrSupportWithUpgrade),
         {.results = {Result::None}, .camera = PlaceOf(readyUid)}},
        {"a stashed building: the stash's tab",
         Kind(ECityBuildingId::ClassicApartments),
         {.results = {Result::None}, .menu = BuildingsMenuId}},
    };
    for (const auto& [name, request, expected] : cases)
        Expect(name, request, expected);
    // Reads the menu that the last case left open, so the stash case has to stay at the end of the
    // table.
    EXPECT_EQ(CityMenus().GetMenu<CBuildingsMenu>(BuildingsMenuId)->CurrentActiveTab(),
              int(EBuildingsMenuTab::Inventory));

    CloseEverything();
    // Unlike in the first test, the expected factory was worked out here from the edited slots, so
    // this checks the choice as well as the way.
    EXPECT_EQ(Go(Special(Flag::FactoryWithLowestLevel)), std::vector{Result::None});
    EXPECT_EQ(CityMenus().GetMenu<CUiMenuFactory>(FactoryMenuId)->CurrentActiveFactory(), fewer);

    // Every home and boost at its last level: the next one that the level allows to build pulses on its tab.
    Restart([](CTransportUserInfoDto& state) {
        for (CPlayerDataBuildingDto& building : state.City->Buildings) {
            const CConfigStaticCityBuildingItem* kind =
                CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId);
            if (kind->Type == ECityBuildingType::Economy || kind->Type == ECityBuildingType::Support) {
                // At the last level nothing is left to upgrade, and the -1 leaves no upgrade
                // running or waiting to be claimed. With both ruled out, the request has to turn
                // to something new to build.
                building.Level = kind->MaxLevel();
                building.UpgradeCompleteTime = -1;
            }
        }
    });
    const ECityBuildingId next = CGoToHandlerBuilding::NextEconomyOrSupportToBuild(City(), 30);
    // If the player's level allowed nothing more to build, the request would have no tab to open
    // and the case no meaning.
    ASSERT_NE(next, ECityBuildingId::None);
    Expect("nothing to upgrade: one to build", Special(Flag::EconomyOrSupportWithUpgrade),
           {.results = {Result::None}, .menu = BuildingsMenuId});
    // The tab depends on the type of the building found, so it is derived here instead of being
    // fixed.
    const bool economy = CConfigStatic::CityBuildings().GetBuilding(next)->Type == ECityBuildingType::Economy;
    EXPECT_EQ(CityMenus().GetMenu<CBuildingsMenu>(BuildingsMenuId)->CurrentActiveTab(),
              int(economy ? EBuildingsMenuTab::Economy : EBuildingsMenuTab::Support));
}

TEST_F(BuildingGoTo, FromTheMapTheRequestRidesIntoTheCityAndEndsThere) {
    Start("level30");
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nwait 5\n"));
    CGameModeManager& modes = Service<CGameModeManager>();
    ASSERT_EQ(modes.ActiveGameMode(), EGameMode::World);
    // The handler's own report is the switch; the city hands the request back once loaded, and it ends there.
    EXPECT_EQ(Go(Kind(ECityBuildingId::Headquarters), 8), std::vector{Result::GameModeChanged});
    // The single report above says only that the mode changes. That the request was carried to its
    // end is seen from the mode, the open window and the building in it, after the 8 seconds that
    // cover the loading.
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::City);
    EXPECT_TRUE(CityMenus().IsMenuActive(DetailMenuId));
    EXPECT_EQ(Testing::DetailMenu()->BuildingUid(), Uid(ECityBuildingId::Headquarters));

    // Through the controller, as a button sends it.
    CloseEverything();
    // The first round ended in the city, so the player goes back to the map to make the second
    // start from the same place.
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nwait 5\n"));
    ASSERT_EQ(modes.ActiveGameMode(), EGameMode::World);
    CGoToController& controller = Service<CGoToController>();
    // No callback is given here, so the outcome can be read only from the game once the wait is
    // over.
    controller.DoAction(std::make_shared<CGoToBuilding>(Kind(ECityBuildingId::CityHall)));
    ASSERT_TRUE(Play("wait 8\n"));
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::City);
    // The controller has to be done with the action by now; one that still counted as running
    // would mean that the request never reached its end in the city.
    EXPECT_FALSE(controller.IsProcessingAction());
    EXPECT_TRUE(CityMenus().IsMenuActive(DetailMenuId));
    EXPECT_EQ(Testing::DetailMenu()->BuildingUid(), Uid(ECityBuildingId::CityHall));
    // The input is free again: the window's close takes a tap.
    EXPECT_TRUE(Play("tap BuildingDetail/Window/Close\ngone BuildingDetail/Window\n"));
}

}  // namespace
}  // namespace Brinmoor
