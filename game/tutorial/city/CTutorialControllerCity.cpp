/*
 * Maps the stored tutorial state to a named step of the city phase and starts it whenever the city
 * becomes the active mode. Initialize creates the phase, locks the UI and listens for mode
 * changes; OnGameModeChanged then unlocks the UI and passes on to ProcessTutorialState. The phase
 * calls that method as well after storing a new state, which is how one step leads to the next.
 */
#include "game/tutorial/city/CTutorialControllerCity.h"

#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerCity)

SCENE_OBJECT(City, CTutorialControllerCity);

using ServerData::ETutorialState;

std::optional<std::string_view> CTutorialControllerCity::StepOf(ETutorialState state) {
    switch (state) {
    // With GoToCity stored, OpenFactory runs; once production is queued the phase stores
    // MaterialInProduction, and the next lookup gives the second step.
    case ETutorialState::GoToCity: return "CTutorialPhaseCity1.OpenFactory";
    case ETutorialState::MaterialInProduction: return "CTutorialPhaseCity1.OpenCompleteMaterialProduction";
    default: return std::nullopt;
    }
}

void CTutorialControllerCity::Construct(CIndustrialZoneController& industrialZone,
                                        CFactoryNameTagManager& factoryNameTags, CMenuManagerCity& menusCity,
                                        CPlayerDataFactoriesManager& factories, CUiNameTagManagerCity& nameTags,
                                        CMovement* cameraMovement) {
    // Must precede Initialize: the phase's constructor already reads the industrial zone and the
    // movement.
    industrialZoneController = &industrialZone;
    factoryNameTagManager = &factoryNameTags;
    menuManagerCity = &menusCity;
    factoriesManager = &factories;
    nameTagManagerCity = &nameTags;
    SetMovement(cameraMovement);
}

void CTutorialControllerCity::Initialize() {
    CTutorialControllerBase::Initialize();
    // The phase places the camera at the factory itself, as it is made.
    CreatePhases(phaseOrder);
    // Taken even once the tutorial is done: the city's first activation frees it, starting nothing.
    LockUi();
    GameModeManager().OnGameModeChange.AddListener(this, &CTutorialControllerCity::OnGameModeChanged);
    listensToModes = true;
    // The city may already be active, in which case no change would be announced; this call
    // releases the lock just taken and starts the step at once.
    OnGameModeChanged(GameModeManager().ActiveGameMode());
}

void CTutorialControllerCity::OnGameModeChanged(EGameMode mode) {
    if (mode != EGameMode::City)
        return;
    UnlockUi();
    ProcessTutorialState(false);
}

void CTutorialControllerCity::ProcessTutorialState(bool isInitialSet) {
    if (const std::optional<std::string_view> step = StepOf(PlayerDataProgressManager().TutorialState()))
        StartStep(*step, isInitialSet);
}

void CTutorialControllerCity::Dispose() {
    CTutorialControllerBase::Dispose();
    // Without a completed Initialize there is no listener to remove, and clearing the flag makes a
    // second Dispose skip the removal.
    if (listensToModes)
        GameModeManager().OnGameModeChange.RemoveListener(this, &CTutorialControllerCity::OnGameModeChanged);
    listensToModes = false;
}

}  // namespace Brinmoor
