/// The city-building tutorial from a player of level 12 who has not begun it: on the map the go-to-city button is
/// framed until the load, in the city the commentator leads to the buildings menu and into the road builder's guided
/// mode; a player whose road is built goes on at the first building.
#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/city/ui/roads/CBuildRoadMenu.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/tutorial/building/CCityBuildingTutorialPhase.h"
#include "game/tutorial/building/CTutorialControllerCityBuilding.h"
#include "game/world/ui/CMaterialMenu.h"
#include "tests/game/tutorial/TutorialInTheGame.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::CTransportUserInfoDto;
using ServerData::ETutorialStateCityBuilding;

class CityBuildingTutorialInTheGame : public TutorialInTheGame {
protected:
    void StartAt(ETutorialStateCityBuilding state) {
        StartEdited("level12", [state](CTransportUserInfoDto& stored) {
            stored.Progress->TutorialStates.TutorialStateCityBuilding = state;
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
    bool Continue(const std::string& shot) {
        return Play(fmt::format("see TutorialCommentatorRight/Bubble\nwait 3\nshot {}\n"
                                "tap TutorialCommentatorRight/Bubble\nwait 1\n",
                                shot));
    }
};

TEST_F(CityBuildingTutorialInTheGame, LeadsThroughTheBuildingsMenuIntoTheGuidedRoad) {
    StartAt(ETutorialStateCityBuilding::None);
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

}  // namespace
}  // namespace Brinmoor::Testing
