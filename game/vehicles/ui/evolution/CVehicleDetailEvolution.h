/// The evolution panel of the vehicle detail card: the five stars, a preview of a star's bonuses with arrows to browse
/// the stars, the evolve button that opens the evolution dialog, and a lock while evolution is not open for the
/// vehicle.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/vehicles/ui/detail/CVehicleDetailUnlockGraphicsBase.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHintButton;
class CMenuManagerGlobal;
class CPlayerDataProgressManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;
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

    /// The managers come with the card's copy; a gallery page goes without them.
    void Construct(CPlayerDataVehiclesManager* vehicles, CPlayerDataProgressManager* progress,
                   CMenuManagerGlobal* menus) {
        vehiclesManager = vehicles;
        progressManager = progress;
        menuManagerGlobal = menus;
    }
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

    /// The lock's texts, the first whose condition holds shown: the level while it is below the evolution's, then
    /// the full capacity that an owned vehicle still needs, then, for a vehicle not owned, that it must be owned.
    static std::vector<CVehicleDetailUnlockGraphicsBase::SLocalizationData>
    LockTexts(const CPlayerDataProgressManager* progress,
              std::function<const CPlayerDataVehicleDecorator*()> inspected);

    bool IsLocked() const;
    int CurrentStarToEvolve() const { return currentStarToEvolve; }
    EArrowButtonClicked ButtonClicked() const { return buttonClicked; }
    CVehicleDetailMenu* VehicleDetailMenu() const { return vehicleDetailMenu; }
    CPlayerDataVehiclesManager* VehiclesManager() const { return vehiclesManager; }
    CMenuManagerGlobal* MenuManagerGlobal() const { return menuManagerGlobal; }
    CVehicleDetailEvolutionStars& Stars() const { return *stars; }
    CVehicleDetailEvolutionRows& Stats() const { return *stats; }
    CVehicleDetailEvolutionButton& EvolveButton() const { return *evolveButton; }
    CVehicleDetailEvolutionUnlock& UnlockGraphics() const { return *unlockGraphics; }

private:
    void OnDestroy() override;
    void SetArrowActive(Platform::Button& arrow, bool state);

    Platform::Ref<CVehicleDetailEvolutionStars> stars;
    Platform::Ref<CVehicleDetailEvolutionRows> stats;
    Platform::Ref<CVehicleDetailEvolutionButton> evolveButton;
    Platform::Ref<CVehicleDetailEvolutionUnlock> unlockGraphics;
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Button> leftArrowButton;
    Platform::Ref<Platform::Button> rightArrowButton;
    Platform::OptionalRef<CHintButton> infoButton;
    COMPONENT(CVehicleDetailEvolution, Platform::Component, stars, stats, evolveButton, unlockGraphics, titleText,
              leftArrowButton, rightArrowButton, infoButton)

    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    EArrowButtonClicked buttonClicked = EArrowButtonClicked::None;
    int currentStarToEvolve = 0;
};

}  // namespace Brinmoor
