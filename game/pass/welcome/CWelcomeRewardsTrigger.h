/// When the welcome week pops up by itself: right after the story contract that opens it, after every loading of the
/// game and on every return from the background, while today's reward is unclaimed and the track is not complete.
/// The start-up queue then opens it when the screen is free.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CPlayerDataContractsManager;
class CPlayerDataDailyRewardsManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class ISceneLoader;
enum class EGameMode;

class CWelcomeRewardsTrigger final : public Platform::Component,
                                     public Platform::IInitializable,
                                     public Platform::IDisposable,
                                     public IContractFinished {
public:
    static constexpr ServerData::EStoryContract UnlockContract =
        ServerData::EStoryContract::Region1_WaterPurifierUpgrade;
    static constexpr float enqueueDelay = 2;

    void Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progress, CMenuStartupQueue& queue,
                   CPlayerDataDailyRewardsManager& dailyRewards, CPlayerDataContractsManager& contracts,
                   CGameModeManager& modes, CPlayerDataProfileManager& profile, ISceneLoader& scenes);
    void Initialize() override;
    void Dispose() override;
    void OnContractFinished(const CContractDecoratorPtr& decorator) override;

    bool IsAvailable() const;
    void DelayedEnqueue();
    void TryEnqueueMenuStart();

private:
    void OnApplicationPause(bool paused) override;
    Platform::Routine EnqueueLater();
    void OnLoadingDone(EGameMode mode, ServerData::EContinent continent);

    COMPONENT(CWelcomeRewardsTrigger, Component)

    CMenuManagerGlobal* menuManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    CPlayerDataDailyRewardsManager* dailyRewardsManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    Platform::RoutineHandle delayedEnqueue;
    bool listeningToContracts = false;
};

}  // namespace Brinmoor
