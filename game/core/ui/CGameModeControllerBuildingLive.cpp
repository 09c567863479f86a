/*
 * Weaves the actions of the building view and the crate opening between the steps that features
 * register for the same phase. A phase opens a step run, names a place with Before just ahead of
 * the controller's own action there, and leaves the remaining steps to Rest. The names mark the
 * places, so each must stay next to its action. The building view requires its menu manager and
 * its own kind of data; the crate opening does without any collaborator it was not given.
 */
#include "game/core/ui/CGameModeControllerBuildingLive.h"

#include "game/core/base/CObjectList.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "game/core/ui/IMainMenuButtons.h"
#include "platform/scene/ComponentType.h"

#include <typeinfo>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CGameModeControllerBuildingLive)
DEFINE_COMPONENT(CGameModeControllerCrateOpening)

SCENE_OBJECT(BuildingLive, CGameModeControllerBuildingLive);
SCENE_OBJECT(CrateOpening, CGameModeControllerCrateOpening);

void CGameModeControllerBuildingLive::Initialize() {
    CModeStepRun steps = Steps(EModePhase::Initialize);
    steps.Before("CGameModeControllerBase.Initialize");
    CGameModeControllerBase::Initialize();
    steps.Before("CMenuManagerBuildingLive.Init");
    menuManagerBuildingLive->Init();
    steps.Rest();
}

void CGameModeControllerBuildingLive::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CModeStepRun steps = Steps(EModePhase::Enabled, data);
    steps.Before("CGameModeControllerBase.OnGameModeEnabled");
    CGameModeControllerBase::OnGameModeEnabled(data);
    // The cast gives null for absent data as well as for another mode's data, so both throw here,
    // before the remaining feature steps run.
    if (!dynamic_cast<const CGameModeDataBuildingLive*>(data.get()))
        throw std::bad_cast();
    steps.Rest();
}

void CGameModeControllerBuildingLive::OnGameModeDisabled() {
    CModeStepRun steps = Steps(EModePhase::Disabled);
    steps.Before("CGameModeControllerBase.OnGameModeDisabled");
    CGameModeControllerBase::OnGameModeDisabled();
    steps.Before("CMenuManagerBuildingLive.KillAllMenus");
    menuManagerBuildingLive->KillAllMenus();
    steps.Rest();
}

void CGameModeControllerCrateOpening::Initialize() {
    CModeStepRun steps = Steps(EModePhase::Initialize);
    steps.Before("CGameModeControllerBase.Initialize");
    CGameModeControllerBase::Initialize();
    steps.Before("CMenuManagerCrateOpening.Init");
    if (menuManagerCrateOpening)
        menuManagerCrateOpening->Init();
    steps.Rest();
}

void CGameModeControllerCrateOpening::Dispose() {
    Steps(EModePhase::Dispose).Rest();
}

void CGameModeControllerCrateOpening::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CModeStepRun steps = Steps(EModePhase::Enabled, data);
    steps.Before("CGameModeControllerBase.OnGameModeEnabled");
    CGameModeControllerBase::OnGameModeEnabled(data);
    // The root comes on before the HUD and the ambience are touched, and goes off after them in
    // OnGameModeDisabled, so feature steps placed between run while the root is shown.
    steps.Before("root.SetActive");
    if (root)
        root->SetActive(true);
    steps.Before("CMainMenu.HideButtonsAnim");
    if (mainMenu)
        mainMenu->HideAllButtonsAnim(true, nullptr);
    steps.Before("EAudioSound.OpeningAmbient");
    // The volume is read only here: at 0.01 the ambience starts, at 0.5 it does not, and a change
    // of the setting while the mode is shown waits for the next enabling.
    if (audioController && audioSettings && audioSettings->volumeMusic <= AmbientMusicVolume)
        audioAmbient.Play(*audioController, EAudioSound::OpeningAmbient);
    steps.Rest();
}

void CGameModeControllerCrateOpening::OnGameModeDisabled() {
    CModeStepRun steps = Steps(EModePhase::Disabled);
    steps.Before("CGameModeControllerBase.OnGameModeDisabled");
    CGameModeControllerBase::OnGameModeDisabled();
    steps.Before("CMainMenu.HideButtonsAnim");
    if (mainMenu)
        mainMenu->HideAllButtonsAnim(false, nullptr);
    steps.Before("EAudioSound.OpeningAmbient");
    // Reached also when the volume kept the ambience from starting, so Stop has to bear having
    // nothing to stop.
    audioAmbient.Stop();
    steps.Before("root.SetActive");
    if (root)
        root->SetActive(false);
    steps.Rest();
}

void CGameModeControllerCrateOpening::OnSignalReceived(const IGameModeSignal& signal) {
    Steps(EModePhase::Signal, nullptr, &signal).Rest();
}

}  // namespace Brinmoor
