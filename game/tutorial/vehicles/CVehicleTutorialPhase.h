/// The vehicle-upgrade tutorial's steps: the commentator explains the vehicles menu and a vehicle's capacity, the
/// player opens the first vehicle's detail, and a bubble beside its upgrade button counts the upgrades that the player
/// can pay for in a row, down to 0, which ends the tutorial.
#pragma once

#include "game/tutorial/base/CTutorialPhaseBase.h"

namespace Brinmoor {

class CTutorialControllerUpgradeVehicleBase;
class CTutorialControllerUpgradeVehicleBubble;
class CVehicleDetailMenu;
class CVehiclesMenu;

class CVehicleTutorialPhase final : public CTutorialPhaseBase<CTutorialControllerUpgradeVehicleBase> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;
    /// The bubble is a menu of the base scene: it goes with the phase, or it would hold the back key for good.
    void Dispose() override;

    /// Once per phase: writes `Started` and queues the steps until no full-screen menu is open.
    void BindToStart();
    bool TutorialStarted() const { return tutorialStarted; }

private:
    CVehiclesMenu* VehiclesMenu() const;
    CVehicleDetailMenu* DetailMenu() const;

    void StartSteps();
    void ShowSecondText();
    void PointAtVehiclesButton();
    void OnVehiclesMenuOpenEnd();
    void PointAtCapacity();
    void ShowFifthText();
    void ShowSixthText();
    void PointAtDetailButton();
    void OnDetailMenuOpenEnd();
    void ShowBubble();
    CTutorialControllerUpgradeVehicleBubble* Bubble() const;
    /// The count has reached 0: the frame and the bubble go and the tutorial is done.
    void EndUpgrades();

    bool tutorialStarted = false;
    /// The wait for the inspected vehicle's count to reach 0, while the bubble shows it.
    HoldId upgrades = nullptr;
};

}  // namespace Brinmoor
