#include "game/contracts/ui/CStoryProgressionButton.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "platform/base/DataFolder.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using HudModesInTheGame = GameRun;

CVariableUIElement* ModeElementOf(Platform::Node& node) {
    for (Platform::Node* at = &node; at; at = at->Parent())
        if (auto* element = at->Get<CVariableUIElement>())
            return element;
    return nullptr;
}

/// The contracts' and the story's buttons follow the modes they belong to and the global menus' request to hide the
/// whole HUD; the story's button also knows when its group has slid out, and then calls nobody back.
TEST_F(HudModesInTheGame, TheBottomButtonsFollowTheirModesAndTheirGroup) {
    StartServer();
    Launch("level30");
    ASSERT_TRUE(RunUntil(IsGameReady));
    CMainMenu* const hud = FindFirst<CMainMenu>();
    CStoryProgressionButton* const story = FindFirst<CStoryProgressionButton>();
    ASSERT_TRUE(hud && story && hud->ContractsButtonRect());
    CVariableUIElement* const contractsMode = ModeElementOf(*hud->ContractsButtonRect());
    CVariableUIElement* const storyMode = ModeElementOf(story->Owner());
    ASSERT_TRUE(contractsMode && storyMode);
    EXPECT_TRUE(contractsMode->IsVisible);
    EXPECT_TRUE(storyMode->IsVisible);

    GlobalMenus()->HideAllButtons(true);
    EXPECT_FALSE(contractsMode->IsVisible);
    EXPECT_FALSE(storyMode->IsVisible);
    EXPECT_FALSE(story->ShouldNotify());
    GlobalMenus()->HideAllButtons(false);
    EXPECT_TRUE(storyMode->IsVisible);

    ASSERT_TRUE(story->ShouldNotify()) << "a player of level 30 who never looked is called back";
    hud->HideButtonsAnim(true, {}, EMainMenuButtons::BottomButtons);
    RunSeconds(1);
    EXPECT_FALSE(story->ShouldNotify());
    hud->HideButtonsAnim(false, {}, EMainMenuButtons::BottomButtons);
    RunSeconds(1);
    EXPECT_TRUE(story->ShouldNotify());
}

/// The HUD starts its items that open with the tutorial: a player who has yet to claim a material cannot open the
/// warehouse.
TEST_F(HudModesInTheGame, TheWarehouseOpensOnlyOnceTheTutorialHasHadAMaterialClaimed) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    Quit();
    StopServer();
    {
        LocalServer::CDatabase database(Platform::DataFolder::Current().Path() / LocalServer::CServer::databaseName);
        LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
        ASSERT_TRUE(select.Step());
        LocalServer::CPlayerStates states(database);
        auto state = states.Find(select.Int(0));
        state->Progress->TutorialStates.TutorialStateGlobal = ServerData::ETutorialState::FirstDispatcherOnTheWay;
        states.Save(select.Int(0), *state);
    }
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    CWarehouseHUD* const warehouse = FindFirst<CWarehouseHUD>();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_FALSE(warehouse->Owner().Require<Platform::Button>().IsInteractable());
}

}  // namespace
}  // namespace Brinmoor::Testing
