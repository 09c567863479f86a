/*
 * Shows a region's name in a menu that queues its own close once it has opened. One lock object is
 * added to the interface blocker and to the camera movement at the start of the opening and taken
 * from both at the end of the closing. The main menu may be null, the movement may not, and
 * Construct must precede Init, which gets the blocker from the main menu.
 */
#include "game/world/ui/CMenuNewRegion.h"

#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/resources/CResources.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMenuNewRegion)

void CMenuNewRegion::Construct(CMainMenu* main, CMovement& cameraMovement) {
    mainMenu = main;
    movement = &cameraMovement;
}

OrvelEngine::CMenuBase& CMenuNewRegion::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (mainMenu)
        inputBlocker = &mainMenu->InputBlocker();
    regionName.Init();
    return CMenuQuentaBase::Init(owner);
}

void CMenuNewRegion::InitData(ServerData::ERegion region) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Regions().GetConfig(region) : nullptr;
    // Missing tables, config or translation all give an empty text, so the name of an earlier
    // region never stays.
    regionName.SetValue(config ? config->LocalizedName().value_or(std::string()) : std::string());
}

void CMenuNewRegion::MenuOpenStart() {
    if (mainMenu)
        mainMenu->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    if (inputBlocker)
        inputBlocker->AddLock(inputLock);
    movement->AddInputLock(inputLock);
    CMenuQuentaBase::MenuOpenStart();
}

void CMenuNewRegion::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // The name shows while the pop-up opens and closes, and no longer.
    QueuCloseThisMenu();
}

void CMenuNewRegion::MenuCloseEnd() {
    if (mainMenu)
        mainMenu->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
    movement->RemoveInputLock(inputLock);
    if (inputBlocker)
        inputBlocker->RemoveLock(inputLock);
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
