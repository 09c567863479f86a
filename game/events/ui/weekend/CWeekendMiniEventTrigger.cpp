/*
 * Listens for finished loadings and, when the event is running and the last pop-up is long enough
 * ago, puts an action into the start-up queue that opens the weekend menu. The check happens in
 * two stages: `Enqueue` tests the event, the interval and duplicates at once, while the queued
 * action carries a condition of its own for the queue. The time of the last pop-up lives in the
 * player preferences, so the interval outlasts a restart.
 */
#include "game/events/ui/weekend/CWeekendMiniEventTrigger.h"

#include "engine/base/CPlayerPrefsX.h"
#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/events/ui/weekend/CWeekendMiniEventMenu.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CWeekendMiniEventTrigger)
SCENE_OBJECT(Base, CWeekendMiniEventTrigger);

void CWeekendMiniEventTrigger::Construct(CMenuStartupQueue& queue, CMenuManagerGlobal& menus, CGameModeManager& modes,
                                         CPlayerDataProgressManager& progress,
                                         CPlayerDataWeekendMiniEventManager& miniEvents, ISceneLoader& scenes,
                                         const ServerData::ITimeProvider& clock) {
    startupQueue = &queue;
    menuManager = &menus;
    gameModeManager = &modes;
    progressManager = &progress;
    miniEventManager = &miniEvents;
    sceneLoader = &scenes;
    serverTime = &clock;
}

void CWeekendMiniEventTrigger::Initialize() {
    sceneLoader->OnLoadingDone().AddListener(this, &CWeekendMiniEventTrigger::OnLoadingDone);
}

void CWeekendMiniEventTrigger::Dispose() {
    // Without a `CBaseGame` the scene loader is not touched at all.
    if (!CBaseGame::IsNull())
        sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
}

void CWeekendMiniEventTrigger::OnLoadingDone(EGameMode mode, ServerData::EContinent) {
    // The mode manager may hear of the loading after this does.
    Enqueue(mode);
}

bool CWeekendMiniEventTrigger::IsAvailable() const {
    // A player who has had no pop-up yet reads 0, which any real time exceeds by more than the
    // interval. With a last pop-up at 1000000, 1345600 is still too early and 1345601 is enough.
    const int64_t last = OrvelEngine::CPlayerPrefsX::GetLong(LastPopUpKey, 0);
    const std::optional<int64_t> start = miniEventManager->EventStartTime();
    if (!miniEventManager->IsAnyEventPresent() || !start)
        return false;
    const int64_t now = serverTime->GetTime();
    return *start < now && now - last > PopUpInterval;
}

void CWeekendMiniEventTrigger::Enqueue(std::optional<EGameMode> loaded) {
    // Loadings can follow each other before the queue gets to the action, so both the menu's queue
    // and the start-up queue are searched to keep the menu from coming up twice.
    if (CConfigDebug::PopupsSuppressed() || !IsAvailable() ||
        menuManager->IsMenuActiveOrInQueue(int(EGlobalMenuId::WeekendMiniEvent)) ||
        startupQueue->IsActionOfTypeQueued(EStartupActionType::WeekendMiniEvent))
        return;
    const EGameMode mode = loaded.value_or(gameModeManager->ActiveGameMode());
    const bool onAMap = mode == EGameMode::City || mode == EGameMode::World;
    // The mode is captured now, but the tutorial is asked about each time the condition is called.
    // Both the action and the condition hold `this`, so the trigger has to outlive them.
    startupQueue->AddImmediateAction(std::make_shared<CStartupAction>(
        EStartupActionType::WeekendMiniEvent, Action(this, &CWeekendMiniEventTrigger::PopUp),
        [this, onAMap] { return onAMap && !progressManager->IsInTutorial(); }, 1));
}

void CWeekendMiniEventTrigger::PopUp() {
    // The interval starts when the menu pops up, not when the action is queued, so an action that
    // does not run costs the player nothing. Opening the menu from the HUD button does not pass
    // here and leaves the time as it is.
    OrvelEngine::CPlayerPrefsX::SetLong(LastPopUpKey, serverTime->GetTime());
    menuManager->Open<SOpenWeekendEvent>();
}

}  // namespace Brinmoor
