/// The side tutorial that teaches a vehicle's capacity upgrades. It starts once the player has reached level 4 and
/// finished the bridge's story contract, in whichever of the city and the map is active, and ends when the first
/// vehicle's detail has no upgrade left that the player can pay in a row. Each of the two modes has its own controller
/// over the same base; the one whose mode is active starts the phase.
#pragma once

#include "game/tutorial/base/CTutorialControllerBase.h"
#include "serverdata/config/ids/Tutorials.h"

#include <array>
#include <string_view>

namespace Brinmoor {

class CVehicleTutorialPhase;

class CTutorialControllerUpgradeVehicleBase : public CTutorialControllerBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CVehicleTutorialPhase"};
    /// The level from which the tutorial starts.
    static constexpr int startLevel = 4;
    /// Above it the tutorial is done.
    static constexpr int lastUnfinishedState = 999999;

    void Initialize() override;
    void Dispose() override;
    void ProcessTutorialState(bool isInitialSet) override;
    virtual EGameMode GetGameMode() const = 0;

    /// Every condition of the start holds: the tutorial is not begun, the level is reached, the bridge is finished and
    /// the controller's mode is active.
    bool CanStart() const;
    CVehicleTutorialPhase* TutorialPhase() const;

private:
    void OnLoadingDone() { ProcessTutorialState(true); }
    void OnSeenLevelChanged(int) { ProcessTutorialState(false); }
    void OnContractChanged() { ProcessTutorialState(false); }

    COMPONENT(CTutorialControllerUpgradeVehicleBase, CTutorialControllerBase)

    bool listens = false;
};

class CTutorialControllerUpgradeVehicleCity final : public CTutorialControllerUpgradeVehicleBase {
public:
    const CInputLock& GetInputLock() const override { return inputLock; }
    EGameMode GetGameMode() const override;

private:
    COMPONENT(CTutorialControllerUpgradeVehicleCity, CTutorialControllerUpgradeVehicleBase)

    CInputLock inputLock{"TutorialVehicleCity"};
};

class CTutorialControllerUpgradeVehicleWorld final : public CTutorialControllerUpgradeVehicleBase {
public:
    const CInputLock& GetInputLock() const override { return inputLock; }
    EGameMode GetGameMode() const override;

private:
    COMPONENT(CTutorialControllerUpgradeVehicleWorld, CTutorialControllerUpgradeVehicleBase)

    CInputLock inputLock{"TutorialVehicleWorld"};
};

}  // namespace Brinmoor
