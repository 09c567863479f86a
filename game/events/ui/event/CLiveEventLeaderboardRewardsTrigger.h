/// Opens the board's rewards by itself, through the start-up queue, once the board has locked while its reward waits:
/// at each arrival in the city or on the map, on the way back to the game, and at the lock's second while the player
/// plays. The claim is once, so the menu comes back only while it is not made.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class ISceneLoader;
enum class EGameMode;

class CLiveEventLeaderboardRewardsTrigger final : public Platform::Component,
                                                  public Platform::IInitializable,
                                                  public Platform::IDisposable {
public:
    static constexpr float enqueueDelay = 2;

    void Construct(CMenuManagerGlobal& menus, CPlayerDataLiveEventsManager& events,
                   CPlayerDataProgressManager& progress, CMenuStartupQueue& queue, CGameModeManager& modes,
                   ISceneLoader& scenes);
    void Initialize() override;
    void Dispose() override;
    /// Queues the menu when its claim is offered and it is neither open nor queued.
    void TryEnqueue();

private:
    void OnApplicationPause(bool paused) override;
    void OnLoadingDone(EGameMode mode, ServerData::EContinent continent);
    void Restart();
    Platform::Routine EnqueueLater();
    Platform::Routine WaitForTheLock();

    COMPONENT(CLiveEventLeaderboardRewardsTrigger, Component)

    CMenuManagerGlobal* menuManager = nullptr;
    CPlayerDataLiveEventsManager* liveEvents = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    Platform::RoutineHandle delayedEnqueue;
    Platform::RoutineHandle lockWatch;
};

}  // namespace Brinmoor
