#include "game/core/scene/installers/CInstallerBase.h"

#include "engine/core/CAsyncAsset.h"
#include "game/contracts/ui/CStoryProgressionButton.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CFogController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/camera/CSwipeController.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTextQuenta.h"
#include "game/core/root/CPlayerDataManagers.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CEscapeController.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CInAppUpdateTrigger.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CNativeRateUsDialog.h"
#include "game/core/scene/CNativeRateUsTrigger.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiIntroScreen.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/scene/installers/CSceneBridges.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/ports/CContractsScreens.h"
#include "game/core/ui/ports/CDailyRewardScreens.h"
#include "game/core/ui/ports/CDayRefreshScreens.h"
#include "game/core/ui/ports/COfferwallScreens.h"
#include "game/core/ui/ports/CQueuedRewardsScreens.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/traffic/scene/CTrafficContent.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CHudProgressScreens.h"
#include "game/ui/hud/CKeysCurrencyDisplay.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CLevelUpLocker.h"
#include "game/ui/nametags/CUiFloatingTextManager.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/widgets/toasts/CUiToastManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerBase)

namespace {

std::string_view GameModeName(EGameMode mode) {
    switch (mode) {
    case EGameMode::City: return "City";
    case EGameMode::World: return "World";
    case EGameMode::VehicleLive: return "VehicleLive";
    case EGameMode::CrateOpening: return "CrateOpening";
    case EGameMode::BuildingLive: return "BuildingLive";
    default: return "None";
    }
}

}  // namespace

void CInstallerBase::GetObjectsToBind(CObjectList& list) {
    constexpr std::string_view name = "CInstallerBase";
    Container& services = list.Services();
    CBaseGame& game = *CBaseGame::Instance();
    CPlayerData* const playerData = game.GetPlayerDataInternal();
    if (!playerData)
        throw std::logic_error("The base scene loads only once the player data is there");

    // The root object's services, which outlive the base scene.
    auto& scenes = services.Create<CSceneLoaderBridge>(game.SceneManager());
    services.Bind<ISceneLoader, ISceneActivation>(scenes);
    auto& loadingScreen = services.Create<CLoadingScreenBridge>(game.LoadingScreen());
    services.Bind<ILoadingScreen, ILoadingScreenState>(loadingScreen);
    services.Bind<CBaseGame>(game);
    services.Bind<CServerHits>(game.ServerHits());
    services.Bind<CBaseGameErrorManager, IServerErrorDialogs>(game.ErrorManager());
    services.Bind<CPlayerData>(*playerData);
    services.Bind<CResources>(game.Resources());
    services.Bind<CRemoteConfigQuenta>(*game.Firebase().RemoteConfig);
    services.Bind<ServerData::ITimeProvider>(game.ServerHits().ServerTime());
    // The root object's audio controller, where it has one; the modes play nothing without it.
    CAudioController* const audio = game.Owner().GetInChildren<CAudioController>(Search::IncludeInactive);
    if (audio)
        services.Bind<CAudioController>(*audio);
    services.Bind<CSettingsDataAudio>(game.Settings().Audio);
    services.Bind<CInAppUpdate>(game.InAppUpdate());
    if (escapeController)
        services.Bind<IEscapeHandlers>(services.Create<CEscapeHandlersBridge>(*escapeController));

    if (!gameModeManager || !playerDataTimer)
        throw std::logic_error("The base scene needs its game mode manager and its player-data timer");
    // Made before the managers, whose screens queue the offerwall's pop-up; it takes its place further down.
    auto& startupQueue = services.Create<CMenuStartupQueue>();
    // What the managers ask of the screens, each a port that the feature owning the screen attaches itself to.
    auto& rewardScreens = services.Create<CQueuedRewardsScreens>(*gameModeManager, loadingScreen, game.ErrorManager(),
                                                                 inputBlocker.Get());
    auto& dayRefreshScreens = services.Create<CDayRefreshScreens>(game, *gameModeManager, loadingScreen);
    auto& dailyRewardScreens = services.Create<CDailyRewardScreens>(gameModeManager.Get());
    auto& offerwallScreens = services.Create<COfferwallScreens>(startupQueue, menuManagerGlobal.Get());
    auto& contractsScreens = services.Create<CContractsScreens>(game, startupQueue, audio);
    services.Bind<CQueuedRewardsScreens>(rewardScreens);
    services.Bind<CDayRefreshScreens>(dayRefreshScreens);
    services.Bind<CDailyRewardScreens>(dailyRewardScreens);
    services.Bind<COfferwallScreens>(offerwallScreens);
    services.Bind<CContractsScreens>(contractsScreens);
    auto& plainTimer = services.Create<CPlayerDataTimer::CPlain>(*playerDataTimer);
    auto& stoppableTimer = services.Create<CPlayerDataTimer::CStoppable>(*playerDataTimer);
    const Ref<CGameModeManager> modes = gameModeManager;
    auto& progressScreens = services.Create<CHudProgressScreens>(audio);
    services.Bind<CHudProgressScreens>(progressScreens);
    auto& managers = services.Create<CPlayerDataManagers>(
        *playerData, game.ServerHits(),
        SPlayerDataScreens{
            .errors = game.ErrorManager(),
            .rewards = rewardScreens,
            .dayRefresh = dayRefreshScreens,
            .timer = plainTimer,
            .timers = stoppableTimer,
            .dailyRewards = dailyRewardScreens,
            .offerwall = offerwallScreens,
            .purchasing = game.Purchasing(),
            .remoteConfig = game.RemoteConfig(),
            .progress = &progressScreens,
            .contracts = &contractsScreens,
            .notifications = &game.Notifications(),
            .notificationsSetting = game.Settings().Notifications.dispatcherIsAvailable,
            .gameModeName = [modes] { return GameModeName(modes ? modes->ActiveGameMode() : EGameMode::None); }});
    rewardScreens.SetStandIn(managers.crateOpening, managers.progress);
    dailyRewardScreens.SetStandIn(managers.vehicles);
    contractsScreens.SetStandIn(managers.vehicles);

    // The list: the player data's managers, made, set up and initialised above in their order, with the installer's
    // own objects between them, then the scene's objects, which the container sets up and initialises in their places.
    const auto place = [&list]<class TManager>(TManager& manager) {
        if constexpr (requires { manager.Tick(); })
            list.PlaceTicked(manager, &TManager::Tick);
        else
            list.Place(manager);
    };
    list.Place(services.Create<OrvelEngine::CAssetsPool>());
    managers.ForEach(managers.modifiedData, managers.speedUpAccessibility, place);
    list.Add(services.Create<CPlayerStateMonitor>());
    managers.ForEach(managers.inAppPricer, managers.liveEvents, place);
    list.Add(services.Create<CInAppUpdateTrigger>());
    managers.ForEach(managers.toRequest, managers.league, place);
    if (audio)
        list.Place(services.Create<CAudioBackgroundMusic>(*audio, managers.liveEvents, game.ServerHits().ServerTime()));
    list.Add(startupQueue);
    services.Bind<IMenuManagerRegistry>(services.Create<CStartupQueueRegistry>(startupQueue));
    services.Bind<CAdsManagerBQ>(game.AdsManager());
    list.BindInterfaces<IChallengesProgress>(managers.challenges);
    list.Add(adsFacade, name);
    list.Add<IMenuManagerRegistry, ICameraMenus>(menuManagerGlobal, name);
    list.Add(inputController, name);
    list.Add(swipeController, name);
    list.Add(animaRenderer, name);
    list.Add(escapeController, name);
    list.Add<IGameModeState>(gameModeManager, name);
    list.Add(cameraController, name);
    list.Add<IMainMenuButtons, IHudParticles>(mainMenu, name);
    // The HUD's gate of the level-up menus, which the maps' full-screen sequences lock while they run.
    list.Add(levelUpLocker, name);
    // TODO(ui): the camera-space canvas, once a part of the base scene's UI stands among the world's overlays: the
    // HUD, the toasts, the floating texts and the guides are overlay canvases ordered among themselves.
    list.Add<IStartupQueueHighlight>(tutorialHighlight, name);
    list.Add(hintBubble, name);
    list.Add(tutorialTooltips, name);
    list.Add(cameraEffectController, name);
    list.Add<IIntroScreen>(introScreen, name);
    list.Add(pulseController, name);
    list.Add<IMenuManagerRegistry>(toastManager, name);
    list.Add(floatingTextManager, name);
    // TODO(pass): the welcome rewards' and the rate-us triggers.
    // TODO(services): the save-progress trigger.
    // TODO(shop): the special packs' trigger.
    // TODO(events): the weekend mini event's trigger.
    list.Add<IGoToActions>(goToController, name);
    // TODO(waste): the main waste spawner.
    // The player's activity checker watches from the base scene's own node.
    if (trafficManager) {
        services.Bind<ITrafficContent>(services.Create<CTrafficContent>(game.Resources(), game.BundleManager()));
        services.Bind<CSettingsDataVideo>(game.Settings().Video);
        list.Add<ITrafficCameras>(trafficManager, name);
    }
    list.Add(tutorialTooltipsForDispatchersButton, name);
    list.Add<INameTagsVisibility>(nameTagManagerGlobal, name);
    if (nativeRateUsDialog) {
        services.Bind<CNativeRateUsDialog>(*nativeRateUsDialog);
        list.Add(services.Create<CNativeRateUsTrigger>());
    } else {
        Log::Warning("{}: the scene leaves the review prompt unset", name);
    }
    // TODO(services): the account migration.
    list.Add(playerDataTimer, name);
    list.Add(textValidation, name);
    list.Add(hintArrowController, name);
    list.Add(fogController, name);
    list.Add(menuUnderlay, name);
    list.Add(currenciesSidebar, name);
    // TODO(events): the leagues' tutorial.
    managers.ForEach(managers.queuedRewards, managers.offerwall, place);
    if (inputBlocker)
        services.Bind<CUiInputBlocker>(*inputBlocker);
}

void CInstallerBase::GetObjectsToBindInterfacesTo(CObjectList& list) {
    if (storyProgressionButton)
        list.BindInterfaces<IMainMenuButton, CMainMenuButtonsLayout::IHidableMenuButton>(*storyProgressionButton);
    if (keysCurrencyDisplay)
        list.BindInterfaces<CMainMenuButtonsLayout::IHidableMenuButton>(*keysCurrencyDisplay);
}

}  // namespace Brinmoor
