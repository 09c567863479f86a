/// The scene manager, the loading screen, the back key and the player-data timer of the root object and the base scene,
/// under the interfaces through which the modes, the menus, the camera and the player data reach them. The root object
/// may go first when the game ends; the bridges then load nothing and hand out events of their own, which nothing
/// raises.
#pragma once

#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/scene/CEscapeController.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/IGameScenes.h"
#include "game/core/ui/IMenuScreens.h"
#include "game/production/model/IProductionPeers.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>

namespace OrvelEngine {
class CTimer;
}

namespace Brinmoor {

class CSceneManager;
class CUiLoadingScreen;

class CSceneLoaderBridge final : public ISceneLoader, public ISceneActivation {
public:
    explicit CSceneLoaderBridge(CSceneManager& manager);

    LoadingProgress LoadCity(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                             std::vector<ServerData::EVehicleId> vehiclesToLoad,
                             std::vector<ServerData::ECityBuildingId> buildingsToLoad) override;
    LoadingProgress LoadContinent(ServerData::EContinent continent, int playerLevel,
                                  std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                  std::vector<ServerData::EVehicleId> vehiclesToLoad,
                                  std::vector<ServerData::ECityBuildingId> buildingsToLoad) override;
    LoadingProgress LoadCrateOpening(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                     std::vector<ServerData::EVehicleId> additionalVehiclesToLoad,
                                     std::vector<ServerData::ECityBuildingId> additionalBuildingsToLoad) override;
    LoadingProgress LoadVehicleLive(ServerData::ETransportType vehicleType) override;
    LoadingProgress LoadBuildingLive() override;
    std::vector<ServerData::ELiveEvent>
    GetLiveEventsNeededForPlayer(const std::vector<ServerData::EVehicleId>& allVehicles,
                                 const std::vector<ServerData::ECityBuildingId>& allBuildings,
                                 ServerData::ELiveEvent currentActiveEvent) override;
    EGameMode GetSceneGameMode(ESceneId sceneId) const override;

    OrvelEngine::CEvent<ESceneId>& OnSceneUnloadStart() override;
    OrvelEngine::CEvent<EGameMode>& OnLoadingStart() override;
    OrvelEngine::CEvent<EGameMode, ServerData::EContinent>& OnLoadingDone() override;
    OrvelEngine::CEvent<>& OnLoadConnectionScreen() override;
    /// For the camera, which takes each scene's view as the scene is switched on.
    OrvelEngine::CEvent<ESceneId>& SceneActivated() override;

private:
    Platform::Ref<CSceneManager> scenes;
    OrvelEngine::CEvent<ESceneId> sceneUnloadStartAfterwards;
    OrvelEngine::CEvent<EGameMode> loadingStartAfterwards;
    OrvelEngine::CEvent<EGameMode, ServerData::EContinent> loadingDoneAfterwards;
    OrvelEngine::CEvent<> loadConnectionScreenAfterwards;
    OrvelEngine::CEvent<ESceneId> sceneActivatedAfterwards;
};

class CLoadingScreenBridge final : public ILoadingScreen {
public:
    explicit CLoadingScreenBridge(CUiLoadingScreen& screen);

    void ShowLoadingScreen(Platform::Action onComplete) override;
    void SetData(std::shared_ptr<CLoadingProgressData> data) override;
    void AddActionToOneTimeExecuteOnLoadingDone(Platform::Action action) override;
    bool IsLoadingScreenShown() const override;
    OrvelEngine::CEvent<>& LoadingStarted() override;
    OrvelEngine::CEvent<>& LoadingDoneBeforeAnimation() override;
    OrvelEngine::CEvent<>& LoadingDone() override;

private:
    Platform::Ref<CUiLoadingScreen> screen;
    OrvelEngine::CEvent<> loadingStartedAfterwards;
    OrvelEngine::CEvent<> loadingDoneBeforeAnimationAfterwards;
    OrvelEngine::CEvent<> loadingDoneAfterwards;
};

/// The base scene's back-key controller, for the menu managers: each of their handlers is asked through a stand-in of
/// the controller's kind, which tells the controller whether it is the global manager, who always has the first word.
class CEscapeHandlersBridge final : public IEscapeHandlers {
public:
    explicit CEscapeHandlersBridge(CEscapeController& controller) : controller(controller) {}

    void SetActiveEscapeHandler(IEscapeHandler& handler) override;
    void RemoveHandler(IEscapeHandler& handler) override;

private:
    class CStandIn final : public CEscapeController::IEscapeHandler {
    public:
        CStandIn(Brinmoor::IEscapeHandler& handler, bool global) : handler(handler), global(global) {}
        bool ProcessEscape() override { return handler.ProcessEscape(); }
        bool IsGlobalMenuManager() const override { return global; }

    private:
        Brinmoor::IEscapeHandler& handler;
        bool global;
    };

    Platform::Ref<CEscapeController> controller;
    std::map<IEscapeHandler*, std::unique_ptr<CStandIn>> standIns;
};

/// The start-up pop-up queue, as the menu managers register with it: it waits while any of their menus is open.
class CStartupQueueRegistry final : public IMenuManagerRegistry {
public:
    explicit CStartupQueueRegistry(CMenuStartupQueue& queue) : queue(queue) {}

    void RegisterMenuManager(CMenuManagerQuenta& manager) override { queue.AddMenuManager(manager); }
    void UnregisterMenuManager(CMenuManagerQuenta& manager) override { queue.RemoveMenuManager(manager); }

private:
    CMenuStartupQueue& queue;
};

/// The base scene's timer for the player data. What it holds dies with the base scene, uncalled. The managers hold it
/// through the two faces below; they die after the scene's nodes, so a call that comes once the timer is gone does
/// nothing.
class CPlayerDataTimer final : public Platform::Component {
public:
    /// Null once the timer is gone.
    OrvelEngine::CTimer* Timer() const;

    class CPlain final : public IPlayerDataTimer {
    public:
        explicit CPlain(CPlayerDataTimer& timer) : timer(timer) {}
        void AddTimer(Platform::Action action, float delaySeconds, bool useTimeScale) override;
        float Now() const override;

    private:
        Platform::Ref<CPlayerDataTimer> timer;
    };

    class CStoppable final : public IPlayerDataTimers {
    public:
        explicit CStoppable(CPlayerDataTimer& timer) : timer(timer) {}
        /// An empty id once the timer is gone.
        Platform::Guid AddTimer(Platform::Action action, float delaySeconds, bool useTimescale) override;
        void StopTimer(std::optional<Platform::Guid> id) override;

    private:
        Platform::Ref<CPlayerDataTimer> timer;
    };

private:
    COMPONENT(CPlayerDataTimer, Platform::Component)
};

}  // namespace Brinmoor
