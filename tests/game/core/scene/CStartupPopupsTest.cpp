/*
 * These tests run the whole game until it is ready and then check its base scene from the inside.
 * The fixture looks up that scene and its pop-up queue once, and the tests share both. Some
 * trigger a pop-up or a menu and advance the game until the queue, the screen or the analytics log
 * shows the outcome. Others ask the scene's services which types are bound, and its installer in
 * which order they run. Waits are bounded, so a pop-up that fails to come ends as a failed test
 * and not as a hang.
 */
#include "game/contracts/ui/CStoryProgressionButton.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CFogController.h"
#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CAccessibilityManagers.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CNativeRateUsTrigger.h"
#include "game/core/scene/CUiIntroScreen.h"
#include "game/core/scene/installers/CInstallerBase.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/CUiMenuDownloadFont.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CKeysCurrencyDisplay.h"
#include "game/ui/nametags/CUiFloatingTextManager.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/widgets/toasts/CUiToastManager.h"
#include "platform/base/DataFolder.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/protocol/dto/Shop.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"

#include <fstream>
#include <iterator>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;

/// The base scene's pop-ups in the running game.
class StartupPopups : public GameRun {
protected:
    void SetUp() override {
        // The desktop's services write their logs into this run's data folder.
        Services::ResetToDesktop();
        ASSERT_TRUE(StartReadyGame());
        // The scene can be looked up only now, as it comes with the started game.
        base = stage->Get<Scenes>().Find("base");
        ASSERT_NE(base, nullptr);
        queue = &base->Services().Resolve<CMenuStartupQueue>();
    }

    // Reads the whole log anew on each call, so a caller that polls sees entries written since.
    // While the file does not exist, the stream yields nothing and the result is an empty string.
    static std::string Analytics() {
        std::ifstream file(DataFolder::Current().Path() / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Both pointers only refer to objects of the running game; the fixture does not own them.
    Scene* base = nullptr;
    CMenuStartupQueue* queue = nullptr;
};

TEST_F(StartupPopups, AnOpenMenuOfTheGameHoldsThePopUpsBackUntilItCloses) {
    auto& global = base->Services().Resolve<CMenuManagerGlobal>();
    global.OpenMenu(int(EGlobalMenuId::Settings));
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(int(EGlobalMenuId::Settings)); }, 10));

    // The action runs in a later frame and reports back through this flag, which it holds by
    // reference.
    bool ran = false;
    // The predicate is constantly true, so it gives the queue no reason to wait; what holds the
    // action back is the open menu.
    queue->AddImmediateAction(std::make_shared<CStartupAction>(
        EStartupActionType::WelcomeRewards, Unowned([&ran] { ran = true; }), [] { return true; }, 1));
    // Without frames in between, the flag would still be false even if the menu held nothing back.
    RunSeconds(1);
    EXPECT_FALSE(ran);

    // The counterpart of the check above: an action that could never run would pass that one, but
    // not this.
    global.CloseAllMenus();
    EXPECT_TRUE(RunUntil([&] { return ran; }, 10));
}

TEST_F(StartupPopups, TheOfferwallsRewardIsQueuedAsAPopUp) {
    auto& offerwall = base->Services().Resolve<CPlayerDataOfferwallManager>();
    auto& global = base->Services().Resolve<CMenuManagerGlobal>();
    const ServerData::COfferWallDto rewards{.Rewards = {{.Reward = 50, .RewardMultiplicator = 1, .EventId = "e1"}}};
    // Held back by a menu, so that it stays in the queue to be seen there.
    global.OpenMenu(int(EGlobalMenuId::Settings));
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(int(EGlobalMenuId::Settings)); }, 10));
    offerwall.Sync(&rewards);
    // No frame runs after the sync, so the reward must have been queued within that call.
    EXPECT_TRUE(queue->IsActionOfTypeQueued(EStartupActionType::OfferWall));
}

TEST_F(StartupPopups, AFinishedUpdateIsOfferedOnceTheTutorialIsDone) {
    // The state is written straight into the player data, which spares playing the tutorial. It
    // has to stand before the event fires, because the queue is checked right after it.
    CBaseGame::Instance()->GetPlayerDataInternal()->Progress().TutorialState = ServerData::ETutorialState::Done;
    // Raising the event by hand takes the place of a real download that has finished.
    CBaseGame::Instance()->InAppUpdate().OnFlexibleUpdateReadyToInstall.Invoke();
    EXPECT_TRUE(queue->IsActionOfTypeQueued(EStartupActionType::InstallFlexibleUpdate));
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("Update ready"); }, 20));
}

TEST_F(StartupPopups, TheReviewPromptRunsThroughTheQueueAndIsReported) {
    // A build whose debug switches hold the pop-ups back queues nothing.
    CConfigDebug::Instance()->DontShowPopups = true;
    base->Services().Resolve<CNativeRateUsTrigger>().TryEnqueueNativeRateUsMenu();
    EXPECT_FALSE(queue->IsActionOfTypeQueued(EStartupActionType::NativeRateUs));
    CConfigDebug::Instance()->DontShowPopups = false;

    // The same call as before with only the switch changed, so the switch alone accounts for the
    // different result.
    base->Services().Resolve<CNativeRateUsTrigger>().TryEnqueueNativeRateUsMenu();
    EXPECT_TRUE(queue->IsActionOfTypeQueued(EStartupActionType::NativeRateUs));
    EXPECT_TRUE(RunUntil([&] { return !queue->IsActionOfTypeQueued(EStartupActionType::NativeRateUs); }, 20));
    // The quotes belong to the searched text, so a longer name that merely contains these letters
    // does not match. The log is polled because the entry may be written some frames later.
    EXPECT_TRUE(RunUntil([] { return Analytics().find("\"ShowRateUs\"") != std::string::npos; }, 10));
}

TEST_F(StartupPopups, TheBaseSceneBindsThePricerTheSidebarAndTheStoryAndKeysOnlyAsHidableButtons) {
    EXPECT_NE(base->Services().Find<ServerData::CInAppPricer>(), nullptr);
    EXPECT_NE(base->Services().Find<CCurrenciesSidebar>(), nullptr);
    EXPECT_NE(base->Services().Find<CPulseController>(), nullptr);
    EXPECT_EQ(base->Services().Find<CKeysCurrencyDisplay>(), nullptr);
    EXPECT_EQ(base->Services().Find<CStoryProgressionButton>(), nullptr);
    // The two buttons missing under their own types are reached through this interface instead.
    const std::vector<CMainMenuButtonsLayout::IHidableMenuButton*> hidable =
        base->Services().ResolveAll<CMainMenuButtonsLayout::IHidableMenuButton>();
    // Fatal on a mismatch, since the lines below index both elements.
    ASSERT_EQ(hidable.size(), 2u);
    EXPECT_NE(dynamic_cast<CStoryProgressionButton*>(hidable[0]), nullptr) << "the story's button first";
    EXPECT_NE(dynamic_cast<CKeysCurrencyDisplay*>(hidable[1]), nullptr);
    EXPECT_NE(dynamic_cast<CStoryProgressionButton*>(base->Services().Find<IMainMenuButton>()), nullptr);
}

/// The head of the base list: the adverts' and the speed-ups' accessibility come right after the day refresh, before
/// the player's state monitor and the player data's first manager.
TEST_F(StartupPopups, TheBaseListPlacesTheAccessibilityManagersAfterTheDayRefresh) {
    const auto* installer = base->Top().GetInChildren<CInstallerBase>(Search::IncludeInactive);
    ASSERT_NE(installer, nullptr);
    // The positions are absolute and follow one another from 1 to 7. An entry slipped in between 2
    // and 3, say, would move the adverts' manager to 4 and fail all five checks from there on.
    EXPECT_EQ(installer->ExecutionOrderOf<CModifiedDataHandler>(), 1);
    EXPECT_EQ(installer->ExecutionOrderOf<CPlayerDataRefreshUserManager>(), 2);
    EXPECT_EQ(installer->ExecutionOrderOf<CAdsAccessibilityManager>(), 3);
    EXPECT_EQ(installer->ExecutionOrderOf<CSpeedUpAccessibilityManager>(), 4);
    EXPECT_EQ(installer->ExecutionOrderOf<CPlayerStateMonitor>(), 5);
    EXPECT_EQ(installer->ExecutionOrderOf<ServerData::CInAppPricer>(), 6);
    EXPECT_EQ(installer->ExecutionOrderOf<CPlayerDataProgressManager>(), 7);
    EXPECT_NE(base->Services().Find<CAdsAccessibilityManager>(), nullptr);
    EXPECT_NE(base->Services().Find<CSpeedUpAccessibilityManager>(), nullptr);
}

/// The floating texts after the toasts, the dispatchers' button's tooltips after the traffic, and the fog after the
/// hint arrows: the map's story intro and the base scene's own objects find them alike.
TEST_F(StartupPopups, TheBaseListPlacesTheFloatingTextsTheSecondTooltipsAndTheFog) {
    const auto* installer = base->Top().GetInChildren<CInstallerBase>(Search::IncludeInactive);
    ASSERT_NE(installer, nullptr);
    const int floating = installer->ExecutionOrderOf<CUiFloatingTextManager>();
    const int tooltips = installer->ExecutionOrderOf<CTutorialTextTooltipsPoolForDispatchersButton>();
    const int fog = installer->ExecutionOrderOf<CFogController>();
    // These places are relative, unlike those at the head of the list: with the toasts at 40, the
    // floating texts must be at 41, and entries added further up shift both alike.
    EXPECT_EQ(floating, installer->ExecutionOrderOf<CUiToastManager>() + 1);
    EXPECT_EQ(tooltips, installer->ExecutionOrderOf<CTrafficManager>() + 1);
    EXPECT_EQ(fog, installer->ExecutionOrderOf<CHintArrowController>() + 1);
    EXPECT_EQ(installer->ExecutionOrderOf<CMenuUnderlay>(), fog + 1);

    // A label rises over the point of the world that the camera looks at.
    CUiFloatingTextManager& texts = base->Services().Resolve<CUiFloatingTextManager>();
    const Platform::Vec3 ahead = base->Services().Resolve<CCameraController>().RootTransform().Position();
    texts.SpawnText(EFloatingTextType::Package, CFloatingTextDataBase().SetPosition(ahead).SetText("+12 crates"));
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("+12 crates"); }, 2));
}

TEST_F(StartupPopups, TheCamerasIntroIsTheBaseScenesOverlay) {
    auto* intro = base->Services().Find<IIntroScreen>();
    ASSERT_NE(intro, nullptr);
    // Interface and class must lead to one and the same object, or the camera would fade another
    // screen than the scene's.
    EXPECT_EQ(intro, base->Services().Find<CUiIntroScreen>());
    bool black = false;
    intro->UpdateBlackScreen(true, 0.2f, Unowned([&black] { black = true; }));
    EXPECT_TRUE(RunUntil([&] { return black; }, 5));
    // The overlay stays up once the fade to black has reported its end.
    EXPECT_TRUE(intro->IsActive());
}

TEST_F(StartupPopups, TheFontMenuOpensFromTheGlobalMenusFetchesTheExtendedFontsAndCloses) {
    auto& global = base->Services().Resolve<CMenuManagerGlobal>();
    CBundleManager& bundles = CBaseGame::Instance()->BundleManager();
    // Were the bundle loaded already, the check after the download would prove nothing.
    ASSERT_FALSE(bundles.IsBundleLoaded(int(EBundleId::ExtendedFonts))) << "a new player has only the built-in fonts";
    bool completed = false;
    // Captures from before the menu opens, so that errors in opening, fetching and closing all
    // count.
    const ::Testing::LogCapture log;
    global.OpenMenu<CUiMenuDownloadFont>(int(EGlobalMenuId::DownloadFont),
                                         Unowned([&completed](CUiMenuDownloadFont* menu) {
                                             // The download starts from the callback that receives
                                             // the menu, and its own callback sets the flag
                                             // awaited below.
                                             menu->DownloadLanguagePack(Unowned([&completed] { completed = true; }));
                                         }));
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(int(EGlobalMenuId::DownloadFont)); }, 10));
    // Looked for before the wait for the download, because the menu goes away afterwards.
    EXPECT_TRUE(IsTextVisible("Downloading the letters of this language…"));
    ASSERT_TRUE(RunUntil([&] { return completed; }, 10));
    EXPECT_TRUE(bundles.IsBundleLoaded(int(EBundleId::ExtendedFonts)));
    // The test never closes the menu itself; it has to go by its own doing.
    EXPECT_TRUE(RunUntil([&] { return !global.IsMenuActive(int(EGlobalMenuId::DownloadFont)); }, 10));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Brinmoor::Testing
