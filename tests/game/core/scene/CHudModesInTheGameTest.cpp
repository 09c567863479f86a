#include "game/contracts/ui/CStoryProgressionButton.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "platform/base/DataFolder.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "tests/game/core/scene/GameRun.h"

#include <algorithm>
#include <regex>
#include <string_view>
#include <vector>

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
    ASSERT_TRUE(StartReadyGame("level30"));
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

/// The story's bubble is as wide as its text and the bubble's ends, whatever width the prefab gave it, once the text
/// has had its layout; and its letters wave while it is up.
TEST_F(HudModesInTheGame, TheStoryBubbleFitsItsText) {
    ASSERT_TRUE(StartReadyGame("level30"));
    CStoryProgressionNotification* const bubble = FindFirst<CStoryProgressionNotification>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(RunUntil([bubble] { return bubble->IsActive(); }, 10)) << "a player of level 30 who never looked";
    RunSeconds(0.5);
    Platform::Image* const background = bubble->Owner().GetInChildren<Platform::Image>();
    Platform::Text* const text = bubble->Owner().GetInChildren<Platform::Text>();
    ASSERT_TRUE(background && text);
    // Its letters wave, each in a tag of its own.
    EXPECT_EQ(std::regex_replace(text->GetText(), std::regex("</?voffset[^>]*>"), ""), "Your next goal is waiting!");
    EXPECT_NE(text->GetText().find("<voffset="), std::string::npos);
    // Over a cycle the wave runs through the whole notice, a few letters up together, and leaves it at rest for a
    // moment: a letter raised alone reads as another one.
    const CTextWave* const wave = text->Owner().Get<CTextWave>();
    ASSERT_NE(wave, nullptr);
    const std::regex letter("<voffset=([+-][0-9]+)>(.)</voffset>");
    std::vector<bool> rose;
    size_t mostUpAtOnce = 0;
    int framesAtRest = 0;
    for (const std::string& frame : wave->Buffer()) {
        size_t k = 0;
        size_t up = 0;
        for (auto at = std::sregex_iterator(frame.begin(), frame.end(), letter); at != std::sregex_iterator();
             ++at, ++k) {
            rose.resize(std::max(rose.size(), k + 1));
            const bool raised = std::stoi((*at)[1].str()) > 0;
            rose[k] = rose[k] || raised || (*at)[2].str() == " ";
            up += raised;
        }
        mostUpAtOnce = std::max(mostUpAtOnce, up);
        framesAtRest += up == 0;
    }
    EXPECT_EQ(rose.size(), std::string_view("Your next goal is waiting!").size());
    EXPECT_EQ(std::ranges::count(rose, false), 0) << "letters that never rise";
    EXPECT_GE(mostUpAtOnce, 3u);
    EXPECT_GT(framesAtRest, 0);
    const float wanted = text->PreferredSize().x + CStoryProgressionNotification::backgroundMargin;
    EXPECT_NEAR(Platform::RectTransform::Of(background->Owner()).Size().x, wanted, 0.5f);
    EXPECT_GT(Platform::RectTransform::Of(text->Owner()).Size().x, text->PreferredSize().x);
}

/// The HUD starts its items that open with the tutorial: a player who has yet to claim a material cannot open the
/// warehouse.
TEST_F(HudModesInTheGame, TheWarehouseOpensOnlyOnceTheTutorialHasHadAMaterialClaimed) {
    ASSERT_TRUE(StartReadyGame());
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
    ASSERT_TRUE(StartReadyGame());
    CWarehouseHUD* const warehouse = FindFirst<CWarehouseHUD>();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_FALSE(warehouse->Owner().Require<Platform::Button>().IsInteractable());
}

/// A warehouse building that is cut off from the highway keeps the warehouse shut; joined again, it opens.
TEST_F(HudModesInTheGame, AWarehouseCutOffFromTheHighwayStaysShut) {
    ASSERT_TRUE(StartReadyGame("level30"));
    Quit();
    StopServer();
    const auto join = [](bool joined) {
        LocalServer::CDatabase database(Platform::DataFolder::Current().Path() / LocalServer::CServer::databaseName);
        LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
        ASSERT_TRUE(select.Step());
        LocalServer::CPlayerStates states(database);
        auto state = states.Find(select.Int(0));
        auto& buildings = state->City->Buildings;
        std::erase_if(buildings, [](const ServerData::CPlayerDataBuildingDto& building) {
            return building.CityBuildingId == ServerData::ECityBuildingId::Warehouse;
        });
        buildings.push_back(
            LocalServer::CNewPlayer::Building(ServerData::ECityBuildingId::Warehouse, {40, 40}, joined, 77));
        states.Save(select.Int(0), *state);
    };
    join(false);
    ASSERT_TRUE(StartReadyGame());
    CMenuManagerGlobal& global = *FindFirst<CMenuManagerGlobal>();
    const int warehouse = int(EGlobalMenuId::Warehouse);
    global.Open<SOpenWarehouseMenu>(false);
    RunSeconds(1);
    EXPECT_FALSE(global.IsMenuActive(warehouse));
    Quit();
    StopServer();
    join(true);
    ASSERT_TRUE(StartReadyGame());
    CMenuManagerGlobal& again = *FindFirst<CMenuManagerGlobal>();
    again.Open<SOpenWarehouseMenu>(false);
    EXPECT_TRUE(RunUntil([&] { return again.IsOpenedMenu(warehouse); }, 10));
}

/// Each group of the HUD keeps out of what a notch hides: a notch at the left moves the level and the bottom buttons
/// over by its width in pixels and leaves the currencies where they are; one at the right then moves those back in.
TEST_F(HudModesInTheGame, TheHudKeepsWithinTheSafeArea) {
    ASSERT_TRUE(StartReadyGame("level30"));
    CMainMenu* const hud = FindFirst<CMainMenu>();
    ASSERT_TRUE(hud && hud->ContractsButtonRect());
    Platform::Node* const level = hud->Owner().Find("Top/StatusBar/XPBar");
    Platform::Node* const shop = hud->Owner().Find("Top/StatusBar/Currencies/Shop");
    ASSERT_TRUE(level && shop);
    const auto left = [](Platform::Node& node) { return Platform::RectTransform::Of(node).WorldCorners()[0].x; };
    const auto right = [](Platform::Node& node) { return Platform::RectTransform::Of(node).WorldCorners()[2].x; };
    const float levelAt = left(*level), shopAt = right(*shop), contractsAt = left(*hud->ContractsButtonRect());

    Platform::Screen::Current().SetHiddenEdges({96, 0}, {});
    RunSeconds(0.1);
    EXPECT_NEAR(left(*level) - levelAt, 96, 0.5f);
    EXPECT_NEAR(right(*shop), shopAt, 0.5f);
    EXPECT_GT(left(*hud->ContractsButtonRect()), contractsAt);

    Platform::Screen::Current().SetHiddenEdges({0, 0}, {64, 0});
    RunSeconds(0.1);
    EXPECT_NEAR(left(*level), levelAt, 0.5f);
    EXPECT_NEAR(shopAt - right(*shop), 64, 0.5f);
    Platform::Screen::Current().SetHiddenEdges({}, {});
}

}  // namespace
}  // namespace Brinmoor::Testing
