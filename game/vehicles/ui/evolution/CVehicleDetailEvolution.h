/// The evolution panel of the vehicle detail card: the five stars, a preview of a star's bonuses with arrows to browse
/// the stars, the evolve button that opens the evolution dialog, and a lock while evolution is not open for the
/// vehicle.
#pragma once

#include "engine/core/IMenuPart.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHintButton;
class CVehicleDetailEvolutionButton;
class CVehicleDetailEvolutionRows;
class CVehicleDetailEvolutionStars;
class CVehicleDetailEvolutionUnlock;
class CVehicleDetailMenu;

class CVehicleDetailEvolution final : public Platform::Component,
                                      public OrvelEngine::IMenuPartOpenStart,
                                      public OrvelEngine::IMenuPartCloseStart {
public:
    static constexpr int MaxStars = 5;
    static constexpr int UnlockLevel = 68;

    enum class EArrowButtonClicked { None = 0, Left = 1, Right = 2 };

    void Init(CVehicleDetailMenu& vehicleDetailMenu);
    /// `overrideStars` -1 previews the next star to earn; 0 to 5 that star; anything else is refused.
    void Repaint(int overrideStars, bool animate, bool animateBonusValue);
    bool SetCurrentStars(int overrideStars);
    void ShowArrowButtons();
    void ShowPreviousEvolutionState();
    void ShowNextEvolutionState();
    /// The host heard that the vehicle evolved; the burst waits for the dialog to close.
    void OnVehicleEvolved();
    /// One of the menus the host watches closed, among them the evolution dialog.
    void OnOtherMenuClosed();
    void OnDeactivate();
    void PulseButton();
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    void OnInfoButtonClick();
    void SetTitle();

    bool IsLocked() const;
    int CurrentStarToEvolve() const { return currentStarToEvolve; }
    EArrowButtonClicked ButtonClicked() const { return buttonClicked; }
    CVehicleDetailMenu* VehicleDetailMenu() const { return vehicleDetailMenu; }

private:
    // The panel's owner lays out its fields and the steps behind the operations above.
    COMPONENT(CVehicleDetailEvolution, Platform::Component)

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    EArrowButtonClicked buttonClicked = EArrowButtonClicked::None;
    int currentStarToEvolve = 0;
};

}  // namespace Brinmoor
