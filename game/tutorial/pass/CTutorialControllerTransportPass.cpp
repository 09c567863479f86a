/*
 * Ties the transport pass tutorial to its mode. The base subscribes to the seen level and to mode
 * changes; each mode change unbinds the phase and, in the controller's own mode, listens and
 * checks again. A check that passes sets `Started` and calls the virtual `BindToStart`, which the
 * city and map controllers hand on to their phase.
 */
#include "game/tutorial/pass/CTutorialControllerTransportPass.h"

#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/tutorial/pass/CTransportPassTutorialPhase.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerTransportPassCity)
DEFINE_COMPONENT(CTutorialControllerTransportPassWorld)

SCENE_OBJECT(City, CTutorialControllerTransportPassCity);
SCENE_OBJECT(World, CTutorialControllerTransportPassWorld);

using ServerData::ETutorialStateTransportPass;

void CTutorialControllerTransportPassBase::Initialize() {
    CTutorialControllerBase::Initialize();
    // A finished tutorial listens to nothing. The first look at the state comes with the next change of mode.
    if (int(PlayerDataProgressManager().TutorialStateStateTransportPass()) > lastUnfinishedState)
        return;
    ListenToSeenLevel();
    GameModeManager().OnGameModeChange.AddListener(this, [this](EGameMode mode) { OnGameModeChanged(mode); });
    // Records that `Dispose` has listeners to remove; after the early return above it stays false.
    listens = true;
}

void CTutorialControllerTransportPassBase::ListenToSeenLevel() {
    PlayerDataProgressManager().OnSeenLevelChanged.AddListener(this, [this] { ProcessTutorialState(false); });
}

void CTutorialControllerTransportPassBase::OnGameModeChanged(EGameMode gameMode) {
    Unbind();
    // Removed for every mode and added again only for the controller's own, so listeners do not
    // pile up. Going from the city to the map silences the city's controller while the map's
    // starts to listen.
    PlayerDataProgressManager().OnSeenLevelChanged.RemoveListenersOf(*this);
    if (gameMode != GetGameMode())
        return;
    ListenToSeenLevel();
    ProcessTutorialState(false);
}

void CTutorialControllerTransportPassBase::ProcessTutorialState(bool) {
    CPlayerDataProgressManager& progress = PlayerDataProgressManager();
    // Seen level 7 returns, 8 goes on. An already started state passes too, which is what binds
    // the phase again after the player has left the mode and come back.
    if (progress.LastSeenLevel() <= levelBeforeStart ||
        int(progress.TutorialStateStateTransportPass()) > lastUnfinishedState)
        return;
    progress.SetTutorialStateStateTransportPass(ETutorialStateTransportPass::Started);
    BindToStart();
}

void CTutorialControllerTransportPassBase::Dispose() {
    CTutorialControllerBase::Dispose();
    Unbind();
    if (listens) {
        PlayerDataProgressManager().OnSeenLevelChanged.RemoveListenersOf(*this);
        GameModeManager().OnGameModeChange.RemoveListenersOf(*this);
    }
    listens = false;
}

void CTutorialControllerTransportPassCity::Initialize() {
    // The base only subscribes and binds nothing itself, so the phase may be made after it.
    CTutorialControllerTransportPassBase::Initialize();
    CreatePhases(phaseOrder);
}

CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassCity>*
CTutorialControllerTransportPassCity::GetBasePhase() const {
    return Phase<CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassCity>>();
}

void CTutorialControllerTransportPassCity::BindToStart() {
    if (auto* phase = GetBasePhase())
        phase->BindToStart();
}

void CTutorialControllerTransportPassCity::Unbind() {
    // Runs at each mode change and at disposal, whether or not anything is bound, so a missing
    // phase has to be tolerated.
    if (auto* phase = GetBasePhase())
        phase->Unbind();
}

void CTutorialControllerTransportPassWorld::Initialize() {
    CreatePhases(phaseOrder);
    CTutorialControllerTransportPassBase::Initialize();
}

CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassWorld>*
CTutorialControllerTransportPassWorld::GetBasePhase() const {
    return Phase<CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassWorld>>();
}

void CTutorialControllerTransportPassWorld::BindToStart() {
    if (auto* phase = GetBasePhase())
        phase->BindToStart();
}

void CTutorialControllerTransportPassWorld::Unbind() {
    if (auto* phase = GetBasePhase())
        phase->Unbind();
}

}  // namespace Brinmoor
