/*
 * Turns mode changes and the crate opening's state changes into arrows on the vehicle wheel.
 * Entering the crate opening mode checks the tutorial state and, at `LevelClaimed`, waits for the
 * wheel to be fully open; only then is the claim button pointed at and the opening's state
 * listened to. Leaving the mode removes both subscriptions, so each entry starts from the
 * beginning.
 */
#include "game/tutorial/crates/CTutorialControllerCrateOpening.h"

#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerCrateOpening)

SCENE_OBJECT(CrateOpening, CTutorialControllerCrateOpening);

using ServerData::ETutorialState;

namespace {

/// An arrow with no text, at `target`'s place.
CTutorialTextTooltip::STutorialTooltipData Arrow(Platform::Vec2 arrowOffset, float rotation) {
    return {.textContent = {},
            .isLocalized = false,
            .tooltipOffset = {0, 0},
            .arrowOffset = arrowOffset,
            .arrowRotation = rotation,
            .voiceId = ETutorialVoice::None};
}

}  // namespace

// Keeps only pointers, so both managers must outlive the controller's use of them. Has to run
// before `Initialize`, which can reach either one at once through `OnGameModeChanged`.
void CTutorialControllerCrateOpening::Construct(CMenuManagerCrateOpening& menus, CCrateOpeningManager& crateOpening) {
    managerCrateOpening = &menus;
    crateOpeningManager = &crateOpening;
}

void CTutorialControllerCrateOpening::Initialize() {
    CTutorialControllerBase::Initialize();
    if (PlayerDataProgressManager().TutorialState() > lastGuidedState)
        return;
    GameModeManager().OnGameModeChange.AddListener(this, &CTutorialControllerCrateOpening::OnGameModeChanged);
    listensToModes = true;
    // The event reports changes only, and the mode may be active already, so the current one is
    // handled by hand. In another mode this ends in `UnbindAll` with nothing bound yet.
    OnGameModeChanged(GameModeManager().ActiveGameMode());
}

void CTutorialControllerCrateOpening::OnGameModeChanged(EGameMode mode) {
    if (mode != EGameMode::CrateOpening) {
        UnbindAll();
        return;
    }
    UnlockUi();
    ProcessTutorialState(false);
}

void CTutorialControllerCrateOpening::ProcessTutorialState(bool) {
    // The test is for one exact state. `Initialize` also lets earlier states subscribe, and the
    // state is read anew at each entry, so a player who reaches `LevelClaimed` later is still
    // guided.
    if (PlayerDataProgressManager().TutorialState() == ETutorialState::LevelClaimed)
        DoStart();
}

// A wheel that is open and no longer opening will not report the end of its opening again, so the
// handler is called directly; a closed or still opening wheel is waited for.
void CTutorialControllerCrateOpening::DoStart() {
    constexpr int id = int(ECrateOpeningMenuId::VehicleWheel);
    auto* wheel = managerCrateOpening->GetMenu<CMenuWheelVehicle>(id);
    if (!wheel)
        return;
    // The mode's first state may have opened the wheel before the mode's change was told.
    if (managerCrateOpening->IsOpenedMenu(id) && !managerCrateOpening->IsOpeningMenu(id))
        OnVehicleWheelMenuOpened(*wheel);
    else
        wheel->OnMenuOpenEnd.AddListener(this, &CTutorialControllerCrateOpening::OnVehicleWheelMenuOpened);
}

void CTutorialControllerCrateOpening::UnbindAll() {
    if (auto* wheel = managerCrateOpening->GetExistingMenu<CMenuWheelVehicle>(int(ECrateOpeningMenuId::VehicleWheel)))
        wheel->OnMenuOpenEnd.RemoveListener(this, &CTutorialControllerCrateOpening::OnVehicleWheelMenuOpened);
    crateOpeningManager->OnStateChanged.RemoveListener(this,
                                                       &CTutorialControllerCrateOpening::OnCrateOpeningStateChanged);
}

void CTutorialControllerCrateOpening::OnVehicleWheelMenuOpened(OrvelEngine::CMenuBase& menu) {
    // Makes the handler run once per entry to the mode, or each reopening of the wheel would add
    // another arrow and subscription. After the direct call from `DoStart` there is nothing to
    // remove.
    menu.OnMenuOpenEnd.RemoveListener(this, &CTutorialControllerCrateOpening::OnVehicleWheelMenuOpened);
    if (CTutorialTextTooltipsPool* tooltips = TooltipsPool())
        if (auto* wheel = dynamic_cast<CMenuWheelVehicle*>(&menu))
            tooltips->AddTextTooltip(Arrow({-50, 55}, 0), wheel->ClaimButton(), 0.5f);
    crateOpeningManager->OnStateChanged.AddListener(this, &CTutorialControllerCrateOpening::OnCrateOpeningStateChanged);
}

void CTutorialControllerCrateOpening::OnCrateOpeningStateChanged(ECrateOpeningState state) {
    switch (state) {
    case ECrateOpeningState::WaitingForServer:
        // The spin has been asked for: the arrow has done its work.
        if (CTutorialTextTooltipsPool* tooltips = TooltipsPool())
            tooltips->ClearAllTooltips();
        break;
    case ECrateOpeningState::Reset: ShowArrowAtCloseButton(); break;
    default: break;
    }
}

void CTutorialControllerCrateOpening::ShowArrowAtCloseButton() {
    CTutorialTextTooltipsPool* tooltips = TooltipsPool();
    auto* wheel = managerCrateOpening->GetExistingMenu<CMenuWheelVehicle>(int(ECrateOpeningMenuId::VehicleWheel));
    if (tooltips && wheel)
        tooltips->AddTextTooltip(Arrow({30, -50}, 150), wheel->CancelButton(), 1.8f);
}

void CTutorialControllerCrateOpening::Dispose() {
    CTutorialControllerBase::Dispose();
    // Without a subscription made in `Initialize` the mode manager is not touched.
    if (listensToModes)
        GameModeManager().OnGameModeChange.RemoveListener(this, &CTutorialControllerCrateOpening::OnGameModeChanged);
    listensToModes = false;
}

}  // namespace Brinmoor
