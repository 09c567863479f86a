/// The city-building tutorial from a player of level 12 who has not begun it: on the map the go-to-city button is
/// framed until the load, in the city the commentator leads to the buildings menu and into the road builder's guided
/// mode; a player whose road is built goes on at the first building.
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/builder/CBuildingBuilderTutorial.h"
#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/city/ui/roads/CBuildRoadMenu.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/tutorial/building/CCityBuildingTutorialPhase.h"
#include "game/tutorial/building/CTutorialControllerCityBuilding.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/render/Camera.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "tests/game/tutorial/TutorialInTheGame.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::CTransportUserInfoDto;
using ServerData::ETutorialStateCityBuilding;

class CityBuildingTutorialInTheGame : public TutorialInTheGame {
protected:
    void StartAt(ETutorialStateCityBuilding state, const std::string& preset = "level12") {
        StartEdited(preset, [state](CTransportUserInfoDto& stored) {
            stored.Progress->TutorialStates.TutorialStateCityBuilding = state;
            // A player who has not begun building: the homes that the level allows are still to place.
            std::erase_if(stored.City->Buildings, [](const ServerData::CPlayerDataBuildingDto& building) {
                return building.CityBuildingId == ServerData::ECityBuildingId::ClassicTownhouse;
            });
        });
    }
    CPlayerDataProgressManager& Progress() const { return Service<CPlayerDataProgressManager>(); }
    EGameMode Mode() const { return Service<CGameModeManager>().ActiveGameMode(); }
    CTutorialControllerCityBuildingCity& City() const { return *FindInScenes<CTutorialControllerCityBuildingCity>(); }
    CBuildingsMenu& BuildingsMenu() const {
        return *City().MenuManagerCity().GetMenu<CBuildingsMenu>(int(ECityMenuId::Buildings));
    }
    /// Into the city: from the map by the framed go-to-city button, which the load lets go.
    void IntoTheCity() {
        if (Mode() == EGameMode::World) {
            auto* world = FindInScenes<CTutorialControllerCityBuildingWorld>();
            ASSERT_NE(world, nullptr);
            ASSERT_TRUE(Play("wait 1\nshot city-building-world\n"));
            auto& materials = *world->MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
            EXPECT_EQ(Highlight().Target(), materials.GoToCityButtonTransform().Get<Platform::RectTransform>());
            ASSERT_TRUE(TapTarget(4));
        }
        ASSERT_EQ(Mode(), EGameMode::City);
    }
    /// Where a point of a cell is on the screen, from the top left, when it is well inside the view.
    std::optional<std::string> Pixel(Platform::Int3 cell, Platform::Vec2 within = {0.5f, 0.5f}) const {
        const Platform::Camera& camera = *FindInScenes<CCameraController>()->ActiveCamera();
        const Platform::Vec3 screen = camera.WorldToScreen({cell.x + within.x, 0, cell.z + within.y});
        const float top = static_cast<float>(size.y) - screen.y;
        if (screen.z <= 0 || screen.x < 0.05f * size.x || screen.x > 0.95f * size.x || top < 0.1f * size.y ||
            top > 0.9f * size.y)
            return std::nullopt;
        return fmt::format("{},{}", static_cast<int>(screen.x), static_cast<int>(top));
    }
    bool Continue(const std::string& shot) {
        return Play(fmt::format("see TutorialCommentatorRight/Bubble\nwait 3\nshot {}\n"
                                "tap TutorialCommentatorRight/Bubble\nwait 1\n",
                                shot));
    }
};

TEST_F(CityBuildingTutorialInTheGame, LeadsThroughTheGuidedRoadAndTheFirstBuildingToTheHelpPage) {
    StartAt(ETutorialStateCityBuilding::None, "city-tutorial");
    ASSERT_NO_FATAL_FAILURE(IntoTheCity());
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::Started);
    ASSERT_TRUE(Continue("city-building-1"));
    ASSERT_TRUE(Continue("city-building-2"));
    ASSERT_TRUE(Play("shot city-building-button\n"));
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(BuildingsMenu().IsActive());
    EXPECT_EQ(Highlight().Target(), BuildingsMenu().BuildRoadButtonTrans()->Get<Platform::RectTransform>());
    ASSERT_TRUE(Play("shot city-building-road-button\n"));
    ASSERT_TRUE(TapTarget(2));
    auto* roads = City().MenuManagerCity().GetExistingMenu<CBuildRoadMenu>(int(ECityMenuId::BuildRoads));
    ASSERT_NE(roads, nullptr);
    EXPECT_TRUE(roads->IsActive());
    // The touches are free again, and the road builder leads on.
    auto* phase = City().TutorialPhase();
    ASSERT_NE(phase, nullptr);
    EXPECT_FALSE(Service<CUiInputBlocker>().HasLock(phase->BuildRoadsInputLock()));
    EXPECT_FALSE(Highlight().IsActive());
    ASSERT_TRUE(Play("wait 1\nshot city-building-road\n"));
    EXPECT_EQ(roads->TutorialState(), EBuilRoadTutorialState::Building);

    // The guided road along its row, accepted: the buildings menu comes back on its first building.
    const auto first = Pixel({12, 0, -7}, {0.85f, 0.5f});
    const auto past = Pixel({21, 0, -7});
    ASSERT_TRUE(first && past) << "the tutorial's row is in view";
    ASSERT_TRUE(Play(fmt::format("drag {} {}\nwait 0.5\ntap Buttons/Accept\nwait 2\n", *first, *past)));
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::RoadBuilded);
    ASSERT_TRUE(BuildingsMenu().IsActive());
    EXPECT_EQ(Highlight().Target(), BuildingsMenu().GetFirstItem());
    ASSERT_TRUE(Play("shot city-building-first-card\n"));
    // With its arrow, which points at the card's button.
    ASSERT_TRUE(Play("see Guides/TutorialTooltips/Template/Arrow\n"));

    // The first building, placed by the builder's guided mode: the tutorial ends with the help page on city
    // building, and the touches are free.
    // The arrow points at the card's own button, which builds it free of charge.
    ASSERT_TRUE(Play("tap \"Free\"\nwait 2\nshot city-building-place\n"));
    ASSERT_TRUE(City().BuildingBuilder().Tutorial()->IsRunning());
    EXPECT_FALSE(Service<CUiInputBlocker>().HasLock(phase->BuildRoadsInputLock()));
    // Dragged from where it appears onto its place, and accepted.
    ASSERT_TRUE(Play("shot city-building-placing\n"));
    const auto held = Pixel({4, 0, -4});
    const auto place = Pixel({13, 0, -9});
    ASSERT_TRUE(held && place) << "the building and its place are in view";
    ASSERT_TRUE(Play(fmt::format("drag {} {}\nwait 1\nshot city-building-placed\ntap FloatingTab/Accept\n"
                                 "wait 1.5\nshot city-building-done\n",
                                 *held, *place)));
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::Done);
    EXPECT_TRUE(Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::Descriptions)));
    EXPECT_FALSE(Service<CUiInputBlocker>().HasLock(phase->BuildRoadsInputLock()));
    // The camera stays at 0.7 of the city's own range, once build mode has given back its taller one.
    const CMovement& movement = *City().Movement();
    const Platform::Bounds range = movement.MovementBounds();
    EXPECT_EQ(movement.State(), EMovementState::Standard);
    EXPECT_NEAR(movement.TargetZoom().y, range.min.y + (range.max.y - range.min.y) * 0.7f, 0.01f);

    // The next home costs its coins.
    const auto& currencies = Service<CPlayerDataCurrencyManager>();
    const int coins = currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local);
    const int price = ServerData::CConfigStatic::CityBuildings()
                          .GetBuilding(ServerData::ECityBuildingId::ClassicTownhouse)
                          ->Price.SoftCurrency;
    ASSERT_GT(price, 0);
    ASSERT_TRUE(Play("see \"Tap anywhere to close\"\nwait 1\ntap 640,360\ngone DescriptionsMenu\n"
                     "tap Hud/Bottom/Buildings\nwait 1.5\n"
                     "tap ClassicTownhouse/Buy\nwait 2\ntap FloatingTab/Accept\nwait 2\nshot city-building-paid\n"));
    EXPECT_EQ(currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local), coins - price);
}

TEST_F(CityBuildingTutorialInTheGame, WithTheRoadBuiltTheBuildingsMenuFramesTheFirstBuilding) {
    StartAt(ETutorialStateCityBuilding::RoadBuilded);
    ASSERT_NO_FATAL_FAILURE(IntoTheCity());
    ASSERT_TRUE(Continue("city-building-road-built-1"));
    ASSERT_TRUE(Continue("city-building-road-built-2"));
    ASSERT_TRUE(TapTarget(1.5f));
    ASSERT_TRUE(BuildingsMenu().IsActive());
    EXPECT_EQ(Highlight().Target(), BuildingsMenu().GetFirstItem());
    ASSERT_TRUE(Play("wait 0.5\nshot city-building-first-building\n"));
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::RoadBuilded);
}

/// The seen level's reaching 12 in the city starts the tutorial, whose commentator waits until the level-up has closed.
TEST_F(CityBuildingTutorialInTheGame, TheLevelUpToTwelveStartsItOnceItsMenuHasClosed) {
    StartEdited(
        "level12",
        [](CTransportUserInfoDto& stored) {
            stored.Progress->TutorialStates.TutorialStateCityBuilding = ETutorialStateCityBuilding::None;
            stored.Progress->LastSeenLevel = 11;
        },
        "start\nsee \"Level up!\"\nwait 1\n");
    ASSERT_EQ(Mode(), EGameMode::City);
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::None);
    ASSERT_FALSE(City().TutorialPhase()->TutorialStarted());
    ASSERT_TRUE(Play("tap \"Claim\"\n"));
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::Started);
    EXPECT_TRUE(City().TutorialPhase()->TutorialStarted());
    // Never both: the commentator comes once the level-up has gone.
    const auto& menus = Service<CMenuManagerGlobal>();
    const bool levelUp = menus.IsMenuActive(int(EGlobalMenuId::NewLevel)) ||
                         menus.IsMenuActive(int(EGlobalMenuId::NewLevelWithoutUnlocks));
    EXPECT_FALSE(levelUp && menus.IsMenuActive(int(EGlobalMenuId::TutorialCommentatorRight)));
    ASSERT_TRUE(
        Play("gone \"Level up!\"\nsee TutorialCommentatorRight/Bubble\nwait 3\nshot city-building-after-level-up\n"));
}

/// On the map the tutorial only frames the go-to-city button, until that button's load. The player comes to the map
/// with the tutorial done, which the test then undoes locally, as a start before it would be.
TEST_F(CityBuildingTutorialInTheGame, OnTheMapItFramesTheGoToCityButtonUntilTheLoad) {
    StartEdited("level12", [](CTransportUserInfoDto&) {}, "start\nwait 2\ntap Hud/Bottom/World\nwait 4\n");
    ASSERT_EQ(Mode(), EGameMode::World);
    auto* world = FindInScenes<CTutorialControllerCityBuildingWorld>();
    ASSERT_NE(world, nullptr);
    Progress().SetTutorialStateCityBuilding(ETutorialStateCityBuilding::None);
    world->ProcessTutorialState(false);
    EXPECT_EQ(Progress().TutorialStateCityBuilding(), ETutorialStateCityBuilding::Started);
    ASSERT_TRUE(Play("wait 1\nshot city-building-world\n"));
    auto& materials = *world->MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    ASSERT_TRUE(Highlight().IsActive());
    EXPECT_EQ(Highlight().Target(), materials.GoToCityButtonTransform().Get<Platform::RectTransform>());
    ASSERT_TRUE(TapTarget(4));
    ASSERT_EQ(Mode(), EGameMode::City);
    EXPECT_FALSE(Highlight().IsActive());
}

/// The map's pointer at the way into the city, at each screen: the caption leaves the button in sight, on the screen.
class CityBuildingTutorialSizes : public CityBuildingTutorialInTheGame,
                                  public ::testing::WithParamInterface<Platform::Int2> {};

TEST_P(CityBuildingTutorialSizes, TheMapsPointerLeavesTheGoToCityButtonInSight) {
    size = GetParam();
    StartEdited("level12", [](CTransportUserInfoDto&) {}, "start\nwait 2\ntap Hud/Bottom/World\nwait 4\n");
    ASSERT_EQ(Mode(), EGameMode::World);
    auto* world = FindInScenes<CTutorialControllerCityBuildingWorld>();
    ASSERT_NE(world, nullptr);
    Progress().SetTutorialStateCityBuilding(ETutorialStateCityBuilding::None);
    world->ProcessTutorialState(false);
    ASSERT_TRUE(Play("wait 1\nshot city-building-world-pointer\n"));
    auto& materials = *world->MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    const auto* button = materials.GoToCityButtonTransform().Get<Platform::RectTransform>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(Highlight().Target(), button);
    EXPECT_TRUE(CaptionsLeaveClear(*button, size));
}

INSTANTIATE_TEST_SUITE_P(Screens, CityBuildingTutorialSizes,
                         ::testing::Values(Platform::Int2{1280, 720}, Platform::Int2{2400, 1080},
                                           Platform::Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor::Testing
