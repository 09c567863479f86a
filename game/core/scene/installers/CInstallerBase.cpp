/*
 * Fills the base scene's container from two sources: the root object's services, bound as they are
 * or through bridges, and the player data's managers, which are built here. The order is one way:
 * the scene's mode manager and timer are looked up, the ports to the screens are made, the
 * managers are built on those ports, and then the list takes its entries. Ports that need
 * something back from the managers get it in a second step. Optional objects are handed on as null
 * pointers or left unbound, while missing player data, mode manager or timer ends the installation
 * with an exception.
 */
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
#include "game/core/scene/installers/CSceneBridges.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ports/CContractsScreens.h"
#include "game/core/ui/ports/CDailyRewardScreens.h"
#include "game/core/ui/ports/CDayRefreshScreens.h"
#include "game/core/ui/ports/COfferwallScreens.h"
#include "game/core/ui/ports/CProductionFeedback.h"
#include "game/core/ui/ports/CProgressScreens.h"
#include "game/core/ui/ports/CQueuedRewardsScreens.h"
#include "game/core/ui/ports/CTutorialContext.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerBase)

namespace {

// A mode without a case of its own, EGameMode::None among them, gives "None". The names are string
// literals, so the returned view stays valid for the whole run.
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

// CObjectListInstaller::BindAll calls this between making the list and finishing it, so an
// exception thrown here leaves Finish() uncalled and the recorded execution order as it was. The
// order of the statements matters, because services made early are passed by reference to those
// made later.
void CInstallerBase::GetObjectsToBind(CObjectList& list) {
    Container& services = list.Services();
    CBaseGame& game = *CBaseGame::Instance();
    CPlayerData* const playerData = game.GetPlayerDataInternal();
    if (!playerData)
        throw std::logic_error("The base scene loads only once the player data is there");

    // The root object's services, which outlive the base scene.
    auto& scenes = services.Create<CSceneLoaderBridge>(game.SceneManager());
    // Both interfaces lead to the same bridge, so code that loads scenes and code that follows
    // their activation share one object.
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
    // IEscapeHandlers is bound only when the scene has a CEscapeController, so whoever asks the
    // container for it must reckon with its absence.
    if (CEscapeController* const escapeController = list.Find<CEscapeController>())
        services.Bind<IEscapeHandlers>(services.Create<CEscapeHandlersBridge>(*escapeController));

    CGameModeManager* const gameModeManager = list.Find<CGameModeManager>();
    CPlayerDataTimer* const playerDataTimer = list.Find<CPlayerDataTimer>();
    // This has to come before the ports and the two timer wrappers below, which are built on the
    // dereferenced pointers.
    if (!gameModeManager || !playerDataTimer)
        throw std::logic_error("The base scene needs its game mode manager and its player-data timer");
    // May be null: the reward screens get the pointer as it is, and the blocker itself is bound at
    // the end only if there is one.
    CUiInputBlocker* const inputBlocker = list.Find<CUiInputBlocker>();
    // Made before the managers, whose screens queue the offerwall's pop-up; it takes its place further down.
    auto& startupQueue = services.Create<CMenuStartupQueue>();
    // What the managers ask of the screens, each a port that the feature owning the screen attaches itself to.
    auto& rewardScreens =
        services.Create<CQueuedRewardsScreens>(*gameModeManager, loadingScreen, game.ErrorManager(), inputBlocker);
    auto& dayRefreshScreens = services.Create<CDayRefreshScreens>(game, *gameModeManager, loadingScreen);
    auto& dailyRewardScreens = services.Create<CDailyRewardScreens>(gameModeManager);
    auto& offerwallScreens = services.Create<COfferwallScreens>(startupQueue, list.Find<CMenuManagerGlobal>());
    auto& contractsScreens = services.Create<CContractsScreens>(game, startupQueue, audio);
    services.Bind<CQueuedRewardsScreens>(rewardScreens);
    services.Bind<CDayRefreshScreens>(dayRefreshScreens);
    services.Bind<CDailyRewardScreens>(dailyRewardScreens);
    services.Bind<COfferwallScreens>(offerwallScreens);
    services.Bind<CContractsScreens>(contractsScreens);
    // Two wrappers around the same timer object: the plain one returns nothing for a delayed
    // action, the stoppable one returns the id by which the action can be stopped.
    auto& plainTimer = services.Create<CPlayerDataTimer::CPlain>(*playerDataTimer);
    auto& stoppableTimer = services.Create<CPlayerDataTimer::CStoppable>(*playerDataTimer);
    // The gameModeName function below keeps its own copy of this Ref and tests it at each call, so
    // it answers "None" once the mode manager is gone. It also reads the active mode anew each
    // time, not the mode of this moment.
    const Ref<CGameModeManager> modes = *gameModeManager;
    auto& progressScreens = services.Create<CProgressScreens>(game, audio);
    auto& tutorialContext = services.Create<CTutorialContext>();
    auto& productionFeedback = services.Create<CProductionFeedback>(audio);
    services.Bind<CProgressScreens>(progressScreens);
    services.Bind<CTutorialContext>(tutorialContext);
    // The ports must all exist by now, since the managers are handed references and pointers to
    // them. C++ wants designated initialisers in the order in which SPlayerDataScreens declares
    // its fields, so a new entry goes at its declared place. The waste, production and city
    // entries share one CProductionFeedback object.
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
            .tutorial = &tutorialContext,
            .contracts = &contractsScreens,
            .waste = &productionFeedback,
            .production = &productionFeedback,
            .city = &productionFeedback,
            // The pop-up offers wait for their pictures in it.
            .spriteCache = &game.PersistentSpriteCache(),
            .offerImages = &game,
            .attribution = &game.AppsFlyer(),
            .notifications = &game.Notifications(),
            .notificationsSetting = game.Settings().Notifications.dispatcherIsAvailable,
            .gameModeName = [modes] { return GameModeName(modes ? modes->ActiveGameMode() : EGameMode::None); }});
    services.Bind<CCrateOpeningRewards>(managers.crateOpening);
    services.Bind<IPassPayouts>(managers.PassPayouts());
    // The managers need these ports in order to be built, and the ports need the vehicles manager.
    // The circle is broken by making the ports first and giving them managers.vehicles here, once
    // it exists.
    dailyRewardScreens.SetStandIn(managers.vehicles);
    contractsScreens.SetStandIn(managers.vehicles);

    // The list: the player data's managers, made, set up and initialised above in their order, and the services made
    // from them. The scene's objects join it at their places, and the container sets them up and initialises them
    // there.
    const auto place = [&list]<class TManager>(TManager& manager) {
        // Decided at compile time for each manager's class. The branch not taken is discarded, so
        // a class without a Tick still compiles although &TManager::Tick is named here. Only a
        // Tick that can be called without arguments counts: a manager whose Tick takes a parameter
        // would be placed but not ticked.
        if constexpr (requires { manager.Tick(); })
            list.PlaceTicked(manager, &TManager::Tick);
        else
            list.Place(manager);
    };
    list.Place(services.Create<OrvelEngine::CAssetsPool>());
    // The managers go into the list in four runs, each given by its first and last member. The
    // breaks leave room for the objects added in between, such as CPlayerStateMonitor after
    // speedUpAccessibility and before inAppPricer. Keep these statements in step with the order of
    // SceneLists::Base.
    managers.ForEach(managers.modifiedData, managers.speedUpAccessibility, place);
    list.Add(services.Create<CPlayerStateMonitor>());
    managers.ForEach(managers.inAppPricer, managers.liveEvents, place);
    list.Add(services.Create<CInAppUpdateTrigger>());
    managers.ForEach(managers.toRequest, managers.league, place);
    // The background music is built on the dereferenced controller, so without audio the list has
    // no entry for it.
    if (audio)
        list.Place(services.Create<CAudioBackgroundMusic>(*audio, managers.liveEvents, game.ServerHits().ServerTime()));
    list.Add(startupQueue);
    // The registry wraps the same queue that the offerwall's and the contracts' ports were given,
    // so all of them reach one queue.
    services.Bind<IMenuManagerRegistry>(services.Create<CStartupQueueRegistry>(startupQueue));
    services.Bind<CAdsManagerBQ>(game.AdsManager());
    list.BindInterfaces<IChallengesProgress>(managers.challenges);
    // The review prompt is optional, unlike the mode manager and the timer: without the dialog,
    // neither it nor its trigger joins the container, and the scene goes on loading with a warning
    // in the log.
    if (CNativeRateUsDialog* const nativeRateUsDialog = list.Find<CNativeRateUsDialog>()) {
        services.Bind<CNativeRateUsDialog>(*nativeRateUsDialog);
        list.Add(services.Create<CNativeRateUsTrigger>());
    } else {
        Log::Warning("CInstallerBase: the scene has no review prompt");
    }
    managers.ForEach(managers.queuedRewards, managers.offerwall, place);
    if (inputBlocker)
        services.Bind<CUiInputBlocker>(*inputBlocker);
}

}  // namespace Brinmoor
