/*
 * Decides when the leagues tutorial starts. The conditions are checked once at the start and again
 * at each change of the seen level until they hold; then the listener goes, the state becomes
 * `Started` and the phase waits for the league menu.
 */
#include "game/tutorial/leagues/CTutorialControllerLeagues.h"

#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CConfigServer.h"
#include "game/tutorial/leagues/CLeaguesTutorialPhase.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerLeagues)

SCENE_OBJECT(Base, CTutorialControllerLeagues);

using ServerData::ETutorialStateLeagues;

namespace {

// With no config server the answer is no, and the tutorial may run.
bool SkipsAllTutorials() {
    const std::shared_ptr<CConfigServer> server = CConfigServer::Instance();
    return server && server->ConnectionData.SkipTutorial == ServerData::ESkipTutorial::All;
}

}  // namespace

void CTutorialControllerLeagues::Initialize() {
    CTutorialControllerBase::Initialize();
    // The phases must exist before the state is processed, which may bind one at once.
    CreatePhases(phaseOrder);
    ProcessTutorialState(true);
    // Read after processing: at seen level 28, unless tutorials are skipped, the tutorial has just
    // started and needs no listener; at 27 it still waits for a level.
    if (PlayerDataProgressManager().TutorialStateLeagues() < ETutorialStateLeagues::Started) {
        PlayerDataProgressManager().OnSeenLevelChanged.AddListener(this, [this] { ProcessTutorialState(false); });
        listensToSeenLevel = true;
    }
}

void CTutorialControllerLeagues::ProcessTutorialState(bool) {
    CPlayerDataProgressManager& progress = PlayerDataProgressManager();
    if (SkipsAllTutorials() || progress.LastSeenLevel() <= levelBeforeStart ||
        progress.TutorialStateLeagues() >= ETutorialStateLeagues::Started)
        return;
    // On the call from `Initialize` the flag is still false and there is nothing to remove.
    if (std::exchange(listensToSeenLevel, false))
        progress.OnSeenLevelChanged.RemoveListenersOf(*this);
    // Locally only: the server keeps `None` until the end, so a tutorial left part-way comes again.
    progress.SetTutorialStateLeagues(ETutorialStateLeagues::Started);
    if (CLeaguesTutorialPhase* phase = TutorialPhase())
        phase->BindToStart();
}

CLeaguesTutorialPhase* CTutorialControllerLeagues::TutorialPhase() const {
    return Phase<CLeaguesTutorialPhase>();
}

void CTutorialControllerLeagues::Dispose() {
    if (std::exchange(listensToSeenLevel, false))
        PlayerDataProgressManager().OnSeenLevelChanged.RemoveListenersOf(*this);
    CTutorialControllerBase::Dispose();
}

}  // namespace Brinmoor
