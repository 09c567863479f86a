/*
 * Listens for two moments, a finished scene load and a resume from pause, and restarts its two
 * routines at each. One routine waits a short delay and the other sleeps until the board locks;
 * both end in TryEnqueue, which decides whether the menu goes into the start-up queue. The queued
 * action carries its own conditions, because the claim, the game mode or the tutorial may change
 * before its turn. Construct has to run before Initialize, since the pointers it sets are used
 * unchecked.
 */
#include "game/events/ui/event/CLiveEventLeaderboardRewardsTrigger.h"

#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/events/model/CLiveEventLeaderboardRewards.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CLiveEventLeaderboardRewardsTrigger)
SCENE_OBJECT(Base, CLiveEventLeaderboardRewardsTrigger);

void CLiveEventLeaderboardRewardsTrigger::Construct(CMenuManagerGlobal& menus, CPlayerDataLiveEventsManager& events,
                                                    CPlayerDataProgressManager& progress, CMenuStartupQueue& queue,
                                                    CGameModeManager& modes, ISceneLoader& scenes) {
    menuManager = &menus;
    liveEvents = &events;
    progressManager = &progress;
    startupQueue = &queue;
    gameModeManager = &modes;
    sceneLoader = &scenes;
}

void CLiveEventLeaderboardRewardsTrigger::Initialize() {
    sceneLoader->OnLoadingDone().AddListener(this, &CLiveEventLeaderboardRewardsTrigger::OnLoadingDone);
}

void CLiveEventLeaderboardRewardsTrigger::Dispose() {
    // The listener is removed only while the game object still exists; after that the loader is
    // not touched.
    if (!CBaseGame::IsNull())
        sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
}

void CLiveEventLeaderboardRewardsTrigger::OnLoadingDone(EGameMode, ServerData::EContinent) {
    Restart();
}

void CLiveEventLeaderboardRewardsTrigger::OnApplicationPause(bool paused) {
    if (!paused)
        Restart();
}

// Stops the earlier routines first, so at most one of each runs however closely loads and resumes
// follow each other. A resume at 0 s and a load at 1.5 s give one delayed try, at 3.5 s.
void CLiveEventLeaderboardRewardsTrigger::Restart() {
    delayedEnqueue.Stop();
    delayedEnqueue = Start(EnqueueLater());
    lockWatch.Stop();
    // Watched only for a lock still to come; with a board already locked the delayed try is
    // enough.
    if (liveEvents->HasEvent() && !liveEvents->IsLocked())
        lockWatch = Start(WaitForTheLock());
}

Routine CLiveEventLeaderboardRewardsTrigger::EnqueueLater() {
    co_await WaitSeconds(enqueueDelay);
    if (!CBaseGame::IsNull())
        TryEnqueue();
}

Routine CLiveEventLeaderboardRewardsTrigger::WaitForTheLock() {
    // The board locks once the server's clock is past its lock second; the wait follows the game's own time.
    const CServerTime& clock = CBaseGame::Instance()->ServerHits().ServerTime();
    // Sleeps one second more than the time left, held between 1 and 60: 10 s left gives 11, 300 s
    // left gives 60. A long wait is thus cut into pieces, and each piece reads the lock time and
    // the clock afresh.
    while (!liveEvents->IsLocked())
        co_await WaitSeconds(
            std::clamp<float>(static_cast<float>(liveEvents->EventLockTime() - clock.EpochTime) + 1, 1, 60));
    if (!CBaseGame::IsNull())
        TryEnqueue();
}

void CLiveEventLeaderboardRewardsTrigger::TryEnqueue() {
    const int menu = int(EGlobalMenuId::LiveEventLeaderboardRewards);
    // The last two checks keep the delayed try and the lock watch from queueing the menu twice.
    if (CConfigDebug::PopupsSuppressed() || !CLiveEventLeaderboardRewards::IsClaimOffered(*liveEvents) ||
        menuManager->IsMenuActiveOrInQueue(menu) ||
        startupQueue->IsActionOfTypeQueued(EStartupActionType::LeaderboardRewards))
        return;
    startupQueue->AddDelayedAction(std::make_shared<CStartupAction>(
                                       EStartupActionType::LeaderboardRewards,
                                       Action(this, [this] { menuManager->Open<SOpenLiveEventLeaderboardRewards>(); }),
                                       [this] {
                                           // Read when the condition is called, not when the
                                           // action is added, so the mode and the tutorial are
                                           // judged as they are then.
                                           const EGameMode mode = gameModeManager->ActiveGameMode();
                                           return (mode == EGameMode::City || mode == EGameMode::World) &&
                                                  !progressManager->IsInTutorial();
                                       },
                                       1, [this] { return CLiveEventLeaderboardRewards::IsClaimOffered(*liveEvents); }),
                                   0);
}

}  // namespace Brinmoor
