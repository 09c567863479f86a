/// The first crate's guide in the crate opening: while the main tutorial waits for the first crate, it points at the
/// vehicle wheel's claim button once the wheel has opened, takes the arrow away as the spin is asked for, and points
/// at the wheel's cancel button each time the opening starts over. It never moves the tutorial's state.
#pragma once

#include "game/crates/scene/ECrateOpeningState.h"
#include "game/tutorial/base/CTutorialControllerBase.h"
#include "serverdata/config/ids/Tutorials.h"

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CCrateOpeningManager;
class CMenuManagerCrateOpening;

class CTutorialControllerCrateOpening final : public CTutorialControllerBase {
public:
    /// Above this state at the start, the controller does nothing for the scene's life.
    static constexpr ServerData::ETutorialState lastGuidedState = ServerData::ETutorialState::TrainClaimed;

    void Construct(CMenuManagerCrateOpening& menus, CCrateOpeningManager& crateOpening);
    void Initialize() override;
    void Dispose() override;

    const CInputLock& GetInputLock() const override { return inputLock; }
    void ProcessTutorialState(bool isInitialSet) override;

private:
    void OnGameModeChanged(EGameMode mode);
    void DoStart();
    void UnbindAll();
    void OnVehicleWheelMenuOpened(OrvelEngine::CMenuBase& menu);
    void OnCrateOpeningStateChanged(ECrateOpeningState state);
    void ShowArrowAtCloseButton();

    COMPONENT(CTutorialControllerCrateOpening, CTutorialControllerBase)

    CInputLock inputLock{"CrateOpening"};
    CMenuManagerCrateOpening* managerCrateOpening = nullptr;
    CCrateOpeningManager* crateOpeningManager = nullptr;
    bool listensToModes = false;
};

}  // namespace Brinmoor
