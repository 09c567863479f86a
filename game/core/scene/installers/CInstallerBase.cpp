#include "game/core/scene/installers/CInstallerBase.h"

#include "engine/core/CAsyncAsset.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CSwipeController.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/root/CPlayerDataManagers.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/scene/installers/CBaseScreens.h"
#include "game/core/scene/installers/CSceneBridges.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "platform/scene/ComponentType.h"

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
    services.Bind<ISceneLoader>(scenes);
    auto& loadingScreen = services.Create<CLoadingScreenBridge>(game.LoadingScreen());
    services.Bind<ILoadingScreen, ILoadingScreenState>(loadingScreen);
    services.Bind<CBaseGame>(game);
    services.Bind<CServerHits>(game.ServerHits());
    services.Bind<CBaseGameErrorManager, IServerErrorDialogs>(game.ErrorManager());
    services.Bind<CPlayerData>(*playerData);
    services.Bind<CRemoteConfigQuenta>(*game.Firebase().RemoteConfig);

    if (!gameModeManager || !playerDataTimer)
        throw std::logic_error("The base scene needs its game mode manager and its player-data timer");
    auto& screens = services.Create<CBaseScreens>(game, *gameModeManager, loadingScreen, inputBlocker.Get());
    auto& plainTimer = services.Create<CPlayerDataTimer::CPlain>(*playerDataTimer);
    auto& stoppableTimer = services.Create<CPlayerDataTimer::CStoppable>(*playerDataTimer);
    const Ref<CGameModeManager> modes = gameModeManager;
    auto& managers = services.Create<CPlayerDataManagers>(
        *playerData, game.ServerHits(),
        SPlayerDataScreens{
            .errors = game.ErrorManager(),
            .rewards = screens,
            .dayRefresh = screens,
            .timer = plainTimer,
            .timers = stoppableTimer,
            .dailyRewards = screens,
            .offerwall = screens,
            .purchasing = game.Purchasing(),
            .remoteConfig = game.RemoteConfig(),
            .notifications = &game.Notifications(),
            .notificationsSetting = game.Settings().Notifications.dispatcherIsAvailable,
            .gameModeName = [modes] { return GameModeName(modes ? modes->ActiveGameMode() : EGameMode::None); }});

    // The list: the player data's managers, made, set up and initialised above in this order, then the scene's
    // objects, which the container sets up and initialises in their places.
    list.Place(services.Create<OrvelEngine::CAssetsPool>());
    list.Place(managers.modifiedData);
    list.PlaceTicked(managers.refreshUser, &CPlayerDataRefreshUserManager::Tick);
    // TODO(services): the adverts' and the speed-ups' accessibility managers and the player state monitor.
    // TODO(shop): the in-app pricer, filled with the prices of the player's in-app products.
    list.Place(managers.progress);
    list.Place(managers.store);
    list.Place(managers.profile);
    list.Place(managers.customFlags);
    list.Place(managers.challenges);
    list.Place(managers.transportPass);
    list.Place(managers.ads);
    list.Place(managers.contracts);
    list.Place(managers.weekendMiniEvent);
    list.Place(managers.ownedLandForSale);
    list.Place(managers.city);
    list.Place(managers.vehicles);
    list.Place(managers.dispatchers);
    list.Place(managers.factories);
    list.Place(managers.currencies);
    list.Place(managers.materials);
    list.Place(managers.dailyDeals);
    list.Place(managers.dailyRewards);
    list.Place(managers.luckyWheel);
    list.Place(managers.wasteDumps);
    list.Place(managers.storyProgression);
    list.Place(managers.messages);
    list.Place(managers.wasteContainers);
    list.Place(managers.hyperloop);
    list.Place(managers.evolution);
    list.Place(managers.liveEvents);
    // TODO(services): the in-app update's trigger.
    list.Place(managers.toRequest);
    list.Place(managers.purchases);
    list.Place(managers.pityGatcha);
    list.Place(managers.league);
    // TODO(audio): the background music, which chooses by the live event.
    // TODO(ui): the start-up pop-up queue.
    services.Bind<CAdsManagerBQ>(game.AdsManager());
    list.BindInterfaces<IChallengesProgress>(managers.challenges);
    list.Add(adsFacade, name);
    list.Add<IMenuManagerRegistry, ICameraMenus>(menuManagerGlobal, name);
    list.Add(inputController, name);
    list.Add(swipeController, name);
    list.Add(animaRenderer, name);
    // TODO(ui): the back key's controller.
    list.Add<IGameModeState>(gameModeManager, name);
    list.Add(cameraController, name);
    // TODO(ui): the main menu and the camera-space canvas.
    list.Add(tutorialHighlight, name);
    list.Add(hintBubble, name);
    // TODO(tutorial): the text tooltips.
    // TODO(ui): the camera effects, the intro screen, the pulse controller, the toasts and the floating texts.
    // TODO(pass): the welcome rewards' and the rate-us triggers.
    // TODO(services): the save-progress trigger.
    // TODO(shop): the special packs' trigger.
    // TODO(events): the weekend mini event's trigger.
    list.Add<IGoToActions>(goToController, name);
    // TODO(world): the main waste spawner.
    // TODO(ui): the player's activity checker.
    // TODO(traffic): the traffic manager.
    // TODO(tutorial): the text tooltips of the dispatchers' button.
    // TODO(ui): the global name tags.
    // TODO(services): the account migration.
    list.Add(playerDataTimer, name);
    // TODO(ui): the text validation.
    list.Add(hintArrowController, name);
    // TODO(ui): the fog.
    list.Add(menuUnderlay, name);
    // TODO(ui): the currencies' sidebar.
    // TODO(events): the leagues' tutorial.
    list.Place(managers.queuedRewards);
    list.Place(managers.offerwall);
    if (inputBlocker)
        services.Bind<CUiInputBlocker>(*inputBlocker);
}

void CInstallerBase::GetObjectsToBindInterfacesTo([[maybe_unused]] CObjectList& list) {
    // TODO(ui): the story progression's button and the keys' display, under their interfaces only.
}

}  // namespace Brinmoor
