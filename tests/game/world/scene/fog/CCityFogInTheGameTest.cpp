/// The city's fog in the real game: it stands over the plain of a player who has not begun the city, and when that
/// tutorial starts in the city it melts over four seconds, with the camera and the HUD held, and is gone for good. A
/// start on the map waits for the city; a player who has begun never sees it, and nothing of it listens.
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/world/scene/fog/CCityFogController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Platform::MeshRenderer;
using Platform::Search;
using ServerData::ETutorialStateCityBuilding;

class CityFogInTheGame : public ::testing::Test {
protected:
    bool Start(const std::string& preset) {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        return Play(fmt::format("start {}\nsee Landmarks/Lighthouse\nwait 1\n", preset));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    static CCityFogController& Fog() {
        const auto found =
            Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCityFogController>(Search::IncludeInactive);
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    static Platform::Node& Banks() { return *Fog().Owner().Find("Banks"); }
    static std::vector<MeshRenderer*> Renderers() {
        return Banks().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    }
    static float Intensity(MeshRenderer& renderer) {
        return renderer.material->GetFloat(CCityFogController::RevealIntensityProperty);
    }
    static void StartTheTutorial() {
        Testing::Service<CPlayerDataProgressManager>().SetTutorialStateCityBuilding(
            ETutorialStateCityBuilding::Started);
    }
    static CMovement& CityMovement() {
        return Platform::Stage::Current().Get<Platform::Scenes>().Find("city")->Services().Resolve<CMovement>();
    }
    static bool InputHeld() {
        const CCityFogController& fog = Fog();
        return Testing::Service<CMainMenu>().InputBlocker().HasLock(fog.InputLock()) || CityMovement().IsInputLocked();
    }

    ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
};

TEST_F(CityFogInTheGame, StandsUntilTheCityIsBegunThenMeltsInFourSecondsWithTheInputHeld) {
    ASSERT_TRUE(Start("city-fog"));
    CCityFogController& fog = Fog();
    EXPECT_TRUE(fog.IsActive());
    EXPECT_TRUE(Banks().IsActive());
    const std::vector<MeshRenderer*> renderers = Renderers();
    ASSERT_EQ(renderers.size(), 3u);
    // Each bank melts with a copy of its own, so the content's material stays as it was.
    EXPECT_NE(renderers[0]->material, renderers[1]->material);
    EXPECT_FLOAT_EQ(Intensity(*renderers[0]), 0);

    StartTheTutorial();
    EXPECT_TRUE(fog.IsRevealing());
    EXPECT_TRUE(InputHeld());
    ASSERT_TRUE(Play("wait 2\nshot fog-mid-reveal\n"));
    EXPECT_NEAR(Intensity(*renderers[2]), 0.5f, 0.03f);
    EXPECT_TRUE(InputHeld());
    ASSERT_TRUE(Play("wait 2.1\n"));
    EXPECT_FALSE(fog.IsActive());
    EXPECT_FALSE(Banks().IsActiveSelf());
    EXPECT_FALSE(InputHeld());
    // It stays gone whatever the tutorial does next.
    Testing::Service<CPlayerDataProgressManager>().SetTutorialStateCityBuilding(ETutorialStateCityBuilding::None);
    EXPECT_FALSE(fog.IsRevealing());
    EXPECT_FALSE(Banks().IsActiveSelf());
}

TEST_F(CityFogInTheGame, BegunOnTheMapItMeltsOnlyOnTheWayBackIntoTheCity) {
    ASSERT_TRUE(Start("city-fog"));
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nsee MaterialMenu/City\nwait 1\n"));
    StartTheTutorial();
    EXPECT_FALSE(Fog().IsRevealing());
    EXPECT_TRUE(Fog().IsActive());
    ASSERT_TRUE(Play("tap MaterialMenu/City\nsee Landmarks/Lighthouse\n"));
    EXPECT_TRUE(Fog().IsRevealing() || !Fog().IsActive());
    ASSERT_TRUE(Play("wait 4.5\n"));
    EXPECT_FALSE(Fog().IsActive());
    EXPECT_FALSE(InputHeld());
}

TEST_F(CityFogInTheGame, ACityLeftMidRevealGivesTheInputBackAndTheFogStaysGone) {
    ASSERT_TRUE(Start("city-fog"));
    StartTheTutorial();
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(Fog().IsRevealing());
    // What leaves the city under the lock, as a go-to or a notification might.
    Testing::Service<CGameModeManager>().LoadGameMode(EGameMode::World, std::make_shared<CGameModeDataWorld>());
    ASSERT_TRUE(Play("see MaterialMenu/City\nwait 1\n"));
    EXPECT_FALSE(Fog().IsActive());
    EXPECT_FALSE(Testing::Service<CMainMenu>().InputBlocker().HasLock(Fog().InputLock()));
    ASSERT_TRUE(Play("tap MaterialMenu/City\nsee Landmarks/Fountain\nwait 1\n"));
    EXPECT_FALSE(Banks().IsActiveSelf());
    EXPECT_FALSE(InputHeld());
}

TEST_F(CityFogInTheGame, APlayerWhoHasBegunTheCityNeverSeesItAndNothingListens) {
    ASSERT_TRUE(Start("tutorial-skipped"));  // the city tutorial is done with the rest
    EXPECT_FALSE(Fog().IsActive());
    EXPECT_FALSE(Banks().IsActiveSelf());
    const std::vector<MeshRenderer*> renderers = Renderers();
    ASSERT_FALSE(renderers.empty());
    EXPECT_EQ(renderers[0]->material, renderers[1]->material);
    Testing::Service<CPlayerDataProgressManager>().SetTutorialStateCityBuilding(ETutorialStateCityBuilding::None);
    StartTheTutorial();
    EXPECT_FALSE(Fog().IsRevealing());
    EXPECT_FALSE(Banks().IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor
