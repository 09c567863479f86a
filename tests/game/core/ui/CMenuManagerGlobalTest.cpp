/*
 * Drives a global menu manager through whole frames, with inline JSON prefabs for the menus and
 * fakes for the scene loader and the loading screen. The fixture builds the manager with its veil
 * as a child and starts the services, so a test body begins with a manager that already runs.
 * Tests open and close menus by id, let time pass with RunFrames or RunSeconds, and then read menu
 * states, the alphas of the veil and the number of menus made.
 */
#include "game/core/ui/CMenuManagerGlobal.h"

#include "engine/core/CAsyncAsset.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/game/core/ui/FakeScenes.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;

/// A game menu of the tests, with or without the veil; it counts how often it is made.
class CTestGameMenu : public CMenuQuentaBase {
public:
    int GetMenuId() const override { return menuId; }
    int GetPreloadLevel() const override { return preloadLevel; }

    int menuId = 0;
    // A template that sets no preloadLevel keeps this value, as the settings and the help do, and
    // its menu is then not made ahead for a level.
    int preloadLevel = NeverPreloadMenu;
    // Static, because the manager makes the instances from prefabs. Veiled menus are counted too,
    // since they inherit OnCreate.
    static inline int made = 0;

protected:
    void OnCreate() override {
        CMenuQuentaBase::OnCreate();
        ++made;
    }

private:
    // The fields named after the base are the ones that the JSON templates below set under the
    // same names.
    COMPONENT(CTestGameMenu, CMenuQuentaBase, menuId, preloadLevel)
};

// Adds the veil's interface, and an answer to CanBeOpened that a test can turn to false before the
// menu gets its turn.
class CTestVeiledMenu final : public CTestGameMenu, public CMenuUnderlay::IUnderlayMenu {
public:
    bool CanBeOpened() const override { return opens; }

    // Not listed in COMPONENT, so a test sets it on the instance that GetMenu returns.
    bool opens = true;

private:
    COMPONENT(CTestVeiledMenu, CTestGameMenu)
};

DEFINE_COMPONENT(CTestGameMenu)
DEFINE_COMPONENT(CTestVeiledMenu)

enum : int {
    // An unscoped enum, so that the names pass as the int ids that the manager takes. The menuId
    // numbers in the templates must equal these values, or a test would ask for a menu that no
    // template provides.
    Settings = int(EGlobalMenuId::Settings),
    Shop = int(EGlobalMenuId::Shop),
    Warehouse = int(EGlobalMenuId::Warehouse),
    League = int(EGlobalMenuId::League),
    Help = int(EGlobalMenuId::Descriptions)
};

class CMenuManagerGlobalTest : public ::Testing::StageTest {
protected:
    CMenuManagerGlobalTest() {
        // The count outlives a test, and the start at the end of this constructor already makes
        // the shop, so the reset has to come first.
        CTestGameMenu::made = 0;
        assets.AddPrefab("Settings", R"({"CanvasGroup": {}, "CTestVeiledMenu": {"menuId": 4}})");
        // A blend at speed 2 takes 1 / 2 = 0.5 seconds, long enough for a test to catch the menu
        // while it still opens.
        assets.AddPrefab("Shop", R"({"CanvasGroup": {}, "CTestVeiledMenu": {"menuId": 11, "preloadLevel": 0,
            "strategies": [{"type": "CMenuStrategyBlend", "speed": 2}]}})");
        // Level 5 is above the new player's level 1, and the league's 900 stays out of reach even
        // when a test asks for level 5.
        assets.AddPrefab("Warehouse", R"({"CanvasGroup": {}, "CTestGameMenu": {"menuId": 7, "preloadLevel": 5}})");
        assets.AddPrefab("League", R"({"CanvasGroup": {}, "CTestGameMenu": {"menuId": 51, "preloadLevel": 900}})");
        assets.AddPrefab("Help", R"({"CanvasGroup": {}, "CTestGameMenu": {"menuId": 27, "shouldFreezeRenderer": true,
            "closeMenuOnBackgroundClick": true, "strategies": [{"type": "CMenuStrategyBlend", "speed": 2}]}})");
        // The veil has two images: its own and that of the Helper child, which starts at alpha 0
        // and takes part when one veiled menu follows another.
        Node& managerTemplate = assets.AddPrefab("GlobalMenus", R"({"CMenuManagerGlobal": {"menuTemplates": [
            {"Menu": "@Settings"}, {"Menu": "@Shop"}, {"Menu": "@Warehouse"}, {"Menu": "@League"},
            {"Menu": "@Help"}]}, "children": {"Veil": {"CanvasGroup": {}, "Image": {},
            "CMenuUnderlay": {"canvasGroup": ".", "image": ".", "helperOverlay": "Helper"},
            "children": {"Helper": {"CanvasGroup": {"alpha": 0}, "Image": {}}}}}})");
        // Both pointers below lead into this instance and not into the template, so the tests see
        // the objects that really run.
        Node& global = Instantiate(managerTemplate);
        manager = &global.Require<CMenuManagerGlobal>();
        underlay = &global.Find("Veil")->Require<CMenuUnderlay>();

        // Everything is bound or added before InjectMembers, so that the members can be filled
        // from it. The manager's Init comes last, once the services are initialised.
        services.Bind<CPlayerDataProgressManager>(client.managers.progress);
        services.Bind<CPlayerDataVehiclesManager>(client.managers.vehicles);
        services.Bind<CPlayerDataCityManager>(client.managers.city);
        services.Bind<CPlayerDataLiveEventsManager>(client.managers.liveEvents);
        services.Bind<OrvelEngine::CAssetsPool>(pool);
        services.Bind<ISceneLoader>(scenes);
        services.Bind<ILoadingScreen>(loadingScreen);
        services.Add(modes);
        services.Add(*manager);
        services.Add(*underlay);
        services.InjectMembers();
        services.Initialize();
        manager->Init();
    }

    // Both conditions count: at alpha 0 the answer is false even if the group still blocks
    // raycasts.
    bool VeilTakesTouches() const {
        const CanvasGroup& group = underlay->Owner().Require<CanvasGroup>();
        return group.BlocksRaycasts() && group.Alpha() > 0;
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Must stay ahead of client, which takes it by reference: members are built in the order of
    // declaration and destroyed in reverse.
    Brinmoor::Testing::CLocalGame game;
    Brinmoor::Testing::CLocalManagers client{game};
    OrvelEngine::CAssetsPool pool;
    Brinmoor::Testing::CFakeSceneLoader scenes;
    Brinmoor::Testing::CFakeLoadingScreen loadingScreen;
    Container services;
    CGameModeManager& modes = Make<CGameModeManager>();
    CMenuManagerGlobal* manager = nullptr;
    CMenuUnderlay* underlay = nullptr;
};

TEST_F(CMenuManagerGlobalTest, AVeiledMenuBringsTheVeilAFrameLaterAndTakesItAway) {
    manager->OpenSettingsMenu();
    EXPECT_FALSE(underlay->IsActive());
    RunFrames(1);
    EXPECT_TRUE(underlay->IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(VeilTakesTouches());

    manager->CloseMenu(Settings);
    // The wait has to outlast the fade, because the veil's node is expected to go inactive and not
    // just transparent.
    RunSeconds(0.2f);
    EXPECT_FALSE(underlay->IsActive());
    EXPECT_FALSE(VeilTakesTouches());
}

TEST_F(CMenuManagerGlobalTest, AMenuClosedBeforeTheVeilArrivesLeavesNoVeil) {
    manager->OpenSettingsMenu();
    // Still in the frame of the opening, so the veil that is due a frame later is pending. It must
    // not arrive for a menu that has gone.
    manager->CloseMenu(Settings);
    RunSeconds(0.3f);
    EXPECT_EQ(manager->GetMenu<CTestGameMenu>(Settings)->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(underlay->IsActive());
    EXPECT_FALSE(VeilTakesTouches());
}

TEST_F(CMenuManagerGlobalTest, ASecondVeiledMenuCrossFadesTheVeilWithoutLettingTheScreenBrighten) {
    manager->OpenSettingsMenu();
    RunSeconds(1);
    ASSERT_TRUE(VeilTakesTouches());
    const CanvasGroup& veil = underlay->Owner().Require<CanvasGroup>();
    const CanvasGroup& helper = underlay->Owner().Find("Helper")->Require<CanvasGroup>();

    manager->OpenMenu(Shop);
    // Frame by frame, the veil behind the shop comes up while the one left behind the settings goes.
    float least = 2;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        least = std::min(least, veil.Alpha() + helper.Alpha());
    }
    // The sum stands for how dark the screen is: alphas of 0.4 and 0.6 keep it at 1, while 0.4 and
    // 0.5 would give 0.9 and fail. The least value starts at 2, the most that two full alphas
    // reach, so it cannot hide a low frame.
    EXPECT_GE(least, 0.95f);
    EXPECT_FLOAT_EQ(veil.Alpha(), 1);
    EXPECT_FLOAT_EQ(helper.Alpha(), 0);
    EXPECT_TRUE(VeilTakesTouches());
}

/// The last veiled menus close during the cross-fade, and another opens while the veil goes: the second veil, still
/// half shown where the old menu was, goes with the fade that the new menu stops.
TEST_F(CMenuManagerGlobalTest, AVeiledMenuOpenedWhileTheVeilGoesLeavesNoSecondVeil) {
    manager->OpenSettingsMenu();
    RunSeconds(1);
    const CanvasGroup& helper = underlay->Owner().Find("Helper")->Require<CanvasGroup>();
    manager->OpenMenu(Shop);
    RunFrames(3);
    // Makes sure that the cross-fade is still under way. With the helper already gone, the test
    // would pass without reaching its case.
    ASSERT_GT(helper.Alpha(), 0.5f);
    manager->KillAllMenus();
    // Two frames let the veil start to go but not finish, so the settings open in the middle of
    // its fade.
    RunFrames(2);
    manager->OpenSettingsMenu();
    RunSeconds(1);
    EXPECT_TRUE(VeilTakesTouches());
    EXPECT_FLOAT_EQ(helper.Alpha(), 0);
}

TEST_F(CMenuManagerGlobalTest, AVeiledMenuThatFailsToOpenAfterTheLastClosedTakesTheVeilAway) {
    manager->OpenSettingsMenu();
    RunSeconds(1);
    ASSERT_TRUE(VeilTakesTouches());
    manager->GetMenu<CTestVeiledMenu>(Shop)->opens = false;
    // The settings close first, while the shop waits in the queue.
    manager->OpenMenu(Shop, nullptr, nullptr, true);
    // By now the shop has had its turn and CanBeOpened has refused it. The settings are closed
    // already, so no later closing would take the veil away.
    RunSeconds(2);
    EXPECT_FALSE(manager->IsMenuActive(Shop));
    EXPECT_FALSE(underlay->IsActive());
    EXPECT_FALSE(VeilTakesTouches());
}

TEST_F(CMenuManagerGlobalTest, MenusAreMadeAheadOneAFrameFromTheirLevel) {
    // Level 1 of a new player: the shop is always due, the warehouse from 5, the league from 900. The first due menu
    // is made as the run starts, and each further one a frame later.
    EXPECT_TRUE(manager->MenuExists(Shop));
    RunFrames(3);
    // At one menu a frame, three frames would have been enough for the warehouse too, so a count
    // of 1 shows that it is not due yet.
    EXPECT_EQ(CTestGameMenu::made, 1);
    manager->InstantiateMenusForLevels(5);
    EXPECT_EQ(CTestGameMenu::made, 1);  // the shop exists, and takes its frame
    RunFrames(1);
    EXPECT_TRUE(manager->MenuExists(Warehouse));
    // One shop and one warehouse make 2. The league needs 900, and the settings have no level to
    // become due at.
    EXPECT_EQ(CTestGameMenu::made, 2);
    EXPECT_FALSE(manager->MenuExists(League));
    EXPECT_FALSE(manager->MenuExists(Settings));
}

TEST_F(CMenuManagerGlobalTest, ASecondRequestForAQueuedMenuIsDropped) {
    manager->OpenMenu(Shop);  // its opening takes half a second, and the next requests wait behind it
    ASSERT_TRUE(manager->CurrentProcessingMenu);
    manager->OpenMenu(Warehouse);
    manager->OpenMenu(Warehouse);
    // The shop is being processed and is not in the queue, the first warehouse request enters it
    // and the second is dropped, which leaves 1.
    ASSERT_EQ(manager->QueuedActions.size(), 1u);
    EXPECT_EQ(manager->QueuedActions[0]->MenuId(), Warehouse);
    RunSeconds(1);
    EXPECT_TRUE(manager->IsMenuActive(Warehouse));
}

TEST_F(CMenuManagerGlobalTest, TheBackKeyClosesTheTopMenuAndTheHelpOverlayUsesItUp) {
    // With no menu open the key is not used up, and the call says so with false.
    EXPECT_FALSE(manager->ProcessEscape());
    manager->OpenSettingsMenu();
    RunFrames(1);
    EXPECT_TRUE(manager->ProcessEscape());
    RunFrames(1);
    EXPECT_FALSE(manager->IsMenuActive(Settings));

    manager->OpenMenu(Help);
    RunFrames(1);
    manager->GetMenu<CTestGameMenu>(Help)->Owner().SetActive(false);  // an inactive menu cannot close by the key
    // True although nothing closes: the open help keeps the key from going further.
    EXPECT_TRUE(manager->ProcessEscape());
    EXPECT_TRUE(manager->IsMenuActive(Help));
}

TEST_F(CMenuManagerGlobalTest, AFullScreenMenuHidesTheTagsAndClosesOnABackgroundClickOnlyOnceOpen) {
    // GetMenu makes a menu that does not exist yet, as here, where the help has no preload level
    // and was not opened.
    auto& help = *manager->GetMenu<CTestGameMenu>(Help);
    EXPECT_TRUE(help.ShouldHideNameTags());
    EXPECT_FALSE(manager->GetMenu<CTestGameMenu>(Settings)->ShouldHideNameTags());
    // The template has no such child: the menu adds it for closeMenuOnBackgroundClick, at index 0,
    // ahead of any other content.
    Button& background = help.Owner().Find("BgClickOverlay")->Require<Button>();
    EXPECT_EQ(help.Owner().Find("BgClickOverlay")->SiblingIndex(), 0);
    EXPECT_FALSE(background.targetGraphic->IsMaskable());  // a mask over the menus does not narrow where it closes

    manager->OpenMenu(Help);
    // The click below tests something only in this state, which the half-second blend keeps up for
    // a while.
    ASSERT_EQ(help.MenuState(), EMenuState::Opening);
    background.Clicked.Raise();  // while it opens: nothing
    RunSeconds(1);
    ASSERT_EQ(help.MenuState(), EMenuState::Opened);
    EXPECT_TRUE(help.CanBeClosedByEscape());
    // The menu asks the loading screen at each call, so the change counts without a frame in
    // between.
    loadingScreen.busy = true;
    EXPECT_FALSE(help.CanBeClosedByEscape());  // not while the loading screen shows
    loadingScreen.busy = false;

    background.Clicked.Raise();
    RunSeconds(1);
    EXPECT_EQ(help.MenuState(), EMenuState::Closed);
}

}  // namespace
}  // namespace Brinmoor
