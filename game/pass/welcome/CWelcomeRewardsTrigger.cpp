/*
 * Decides when the welcome rewards menu is offered unasked and hands its opening to the start-up
 * queue. Two paths lead there: the end of a loading or a return to the foreground starts a
 * restartable wait that ends in TryEnqueueMenuStart, while the finish of UnlockContract queues the
 * menu directly from OnContractFinished. Both go through IsAvailable, which also keeps a second
 * welcome action out of the queue. Construct has to run before Initialize, because the other
 * methods use the stored pointers unchecked.
 */
#include "game/pass/welcome/CWelcomeRewardsTrigger.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/protocol/CServerData.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ETutorialState;

DEFINE_COMPONENT(CWelcomeRewardsTrigger)
SCENE_OBJECT(Base, CWelcomeRewardsTrigger);

void CWelcomeRewardsTrigger::Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progress,
                                       CMenuStartupQueue& queue, CPlayerDataDailyRewardsManager& dailyRewards,
                                       CPlayerDataContractsManager& contracts, CGameModeManager& modes,
                                       CPlayerDataProfileManager& profile, ISceneLoader& scenes) {
    menuManager = &menus;
    progressManager = &progress;
    startupQueue = &queue;
    dailyRewardsManager = &dailyRewards;
    contractsManager = &contracts;
    gameModeManager = &modes;
    profileManager = &profile;
    sceneLoader = &scenes;
}

void CWelcomeRewardsTrigger::Initialize() {
    // A player who finished the contract in an earlier session needs no subscription; the loading
    // and foreground path covers them.
    if (!contractsManager->IsStoryContractFinished(UnlockContract)) {
        contractsManager->SubscribeForContractsChange(*this);
        listeningToContracts = true;
    }
    sceneLoader->OnLoadingDone().AddListener(this, &CWelcomeRewardsTrigger::OnLoadingDone);
}

void CWelcomeRewardsTrigger::Dispose() {
    // The flag is true only while the subscription stands, so this does nothing if Initialize
    // never subscribed or OnContractFinished already unsubscribed.
    if (listeningToContracts)
        contractsManager->UnsubscribeFromContractsChange(*this);
    listeningToContracts = false;
    if (!CBaseGame::IsNull())
        sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
}

bool CWelcomeRewardsTrigger::IsAvailable() const {
    // The null check on CBaseGame comes before the server time is read through its instance below.
    if (startupQueue->IsActionOfTypeQueued(EStartupActionType::WelcomeRewards) ||
        !contractsManager->IsStoryContractFinished(UnlockContract) || CBaseGame::IsNull())
        return false;
    // Days are counted from server time shifted by the profile's time zone offset, so the device
    // clock has no say in when a new day begins.
    const int today = ServerData::CServerData::EpochDays(CBaseGame::Instance()->ServerHits().ServerTime().EpochTime,
                                                         profileManager->TimeZoneOffset());
    // With a last claim day of 20000, the menu is unavailable while today is 20000 and available
    // again from 20001, unless every reward is claimed.
    return dailyRewardsManager->LastAvailableClaimDay() < today && !dailyRewardsManager->AllRewardsClaimed();
}

void CWelcomeRewardsTrigger::OnLoadingDone(EGameMode, ServerData::EContinent) {
    DelayedEnqueue();
}

void CWelcomeRewardsTrigger::OnApplicationPause(bool paused) {
    if (!paused)
        DelayedEnqueue();
}

void CWelcomeRewardsTrigger::DelayedEnqueue() {
    // Stopping the earlier wait merges triggers that come close together: a return at second 0 and
    // a loading done at second 1 give one attempt, at second 3.
    delayedEnqueue.Stop();
    delayedEnqueue = Start(EnqueueLater());
}

Routine CWelcomeRewardsTrigger::EnqueueLater() {
    co_await WaitSeconds(enqueueDelay);
    // The game may have gone during the wait, so it is checked again.
    if (!CBaseGame::IsNull())
        TryEnqueueMenuStart();
}

void CWelcomeRewardsTrigger::TryEnqueueMenuStart() {
    const int welcome = int(EGlobalMenuId::WelcomeRewards);
    if (CConfigDebug::PopupsSuppressed() || progressManager->TutorialState() < ETutorialState::Done || !IsAvailable() ||
        menuManager->IsMenuActiveOrInQueue(welcome) ||
        startupQueue->IsActionOfTypeQueued(EStartupActionType::WelcomeRewards))
        return;
    const EGameMode mode = gameModeManager->ActiveGameMode();
    const bool onAMap = mode == EGameMode::City || mode == EGameMode::World;
    startupQueue->AddDelayedAction(std::make_shared<CStartupAction>(
                                       EStartupActionType::WelcomeRewards,
                                       Action(this, [this] { menuManager->Open<SOpenWelcomeRewards>(); }),
                                       [this, onAMap] { return onAMap && !progressManager->IsInTutorial(); }, 1),
                                   enqueueDelay);
}

void CWelcomeRewardsTrigger::OnContractFinished(const CContractDecoratorPtr& decorator) {
    if (decorator->Contract->ContractStoryContext.Story != UnlockContract ||
        !contractsManager->IsStoryContractFinished(UnlockContract) || !IsAvailable())
        return;
    // Before the game is at rest, and whatever the tutorial's state: the track opens with this contract.
    contractsManager->UnsubscribeFromContractsChange(*this);
    // Cleared along with the subscription, so that Dispose doesn't unsubscribe a second time.
    listeningToContracts = false;
    startupQueue->AddDelayedAction(std::make_shared<CStartupAction>(
                                       EStartupActionType::WelcomeRewards,
                                       Action(this, [this] { menuManager->Open<SOpenWelcomeRewards>(); }),
                                       [] { return true; }, 0),
                                   enqueueDelay);
}

}  // namespace Brinmoor
