#include "game/core/scene/installers/CInstallerBase.h"

#include "engine/core/CAsyncAsset.h"
#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/root/CPlayerDataManagers.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CEscapeController.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CInAppUpdateTrigger.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CNativeRateUsDialog.h"
#include "game/core/scene/CNativeRateUsTrigger.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/scene/installers/CBaseScreens.h"
#include "game/core/scene/installers/CSceneBridges.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/ui/hud/CHudProgressScreens.h"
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
    if (CEscapeController* const escapeController = list.Find<CEscapeController>())
        services.Bind<IEscapeHandlers>(services.Create<CEscapeHandlersBridge>(*escapeController));

    CGameModeManager* const gameModeManager = list.Find<CGameModeManager>();
    CPlayerDataTimer* const playerDataTimer = list.Find<CPlayerDataTimer>();
    if (!gameModeManager || !playerDataTimer)
        throw std::logic_error("The base scene needs its game mode manager and its player-data timer");
    CUiInputBlocker* const inputBlocker = list.Find<CUiInputBlocker>();
    // Made before the managers, whose screens queue the offerwall's pop-up; it takes its place further down.
    auto& startupQueue = services.Create<CMenuStartupQueue>();
    auto& screens =
        services.Create<CBaseScreens>(game, *gameModeManager, loadingScreen, startupQueue, inputBlocker, audio);
    auto& plainTimer = services.Create<CPlayerDataTimer::CPlain>(*playerDataTimer);
    auto& stoppableTimer = services.Create<CPlayerDataTimer::CStoppable>(*playerDataTimer);
    const Ref<CGameModeManager> modes = *gameModeManager;
    auto& progressScreens = services.Create<CHudProgressScreens>(audio);
    services.Bind<CHudProgressScreens>(progressScreens);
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
            .progress = &progressScreens,
            .contracts = &screens,
            .notifications = &game.Notifications(),
            .notificationsSetting = game.Settings().Notifications.dispatcherIsAvailable,
            .gameModeName = [modes] { return GameModeName(modes ? modes->ActiveGameMode() : EGameMode::None); }});
    screens.SetManagers(managers);

    // The list: the player data's managers, made, set up and initialised above in this order, and the services made
    // from them. The scene's objects join it at their places, and the container sets them up and initialises them
    // there.
    list.Place(services.Create<OrvelEngine::CAssetsPool>());
    list.Place(managers.modifiedData);
    list.PlaceTicked(managers.refreshUser, &CPlayerDataRefreshUserManager::Tick);
    list.Place(managers.adsAccessibility);
    list.Place(managers.speedUpAccessibility);
    list.Add(services.Create<CPlayerStateMonitor>());
    list.Place(managers.inAppPricer);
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
    list.Add(services.Create<CInAppUpdateTrigger>());
    list.Place(managers.toRequest);
    list.Place(managers.purchases);
    list.Place(managers.pityGatcha);
    list.Place(managers.league);
    if (audio)
        list.Place(services.Create<CAudioBackgroundMusic>(*audio, managers.liveEvents, game.ServerHits().ServerTime()));
    list.Add(startupQueue);
    services.Bind<IMenuManagerRegistry>(services.Create<CStartupQueueRegistry>(startupQueue));
    services.Bind<CAdsManagerBQ>(game.AdsManager());
    list.BindInterfaces<IChallengesProgress>(managers.challenges);
    if (CNativeRateUsDialog* const nativeRateUsDialog = list.Find<CNativeRateUsDialog>()) {
        services.Bind<CNativeRateUsDialog>(*nativeRateUsDialog);
        list.Add(services.Create<CNativeRateUsTrigger>());
    } else {
        Log::Warning("CInstallerBase: the scene has no review prompt");
    }
    list.Place(managers.queuedRewards);
    list.Place(managers.offerwall);
    if (inputBlocker)
        services.Bind<CUiInputBlocker>(*inputBlocker);
}

}  // namespace Brinmoor
