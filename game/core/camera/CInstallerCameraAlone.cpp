/*
 * Binds a scene's own camera rig only where no camera controller is bound yet, then starts the
 * movement over the scene's area.
 */
#include "game/core/camera/CInstallerCameraAlone.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

DEFINE_COMPONENT(CInstallerCameraAlone)

void CInstallerCameraAlone::InstallBindings(Platform::Container& container) {
    if (container.Find<CCameraController>()) {
        rig->SetActive(false);
        return;
    }
    container.Add(*inputController);
    container.Add(*cameraController);
    container.Add(*continentData);
    container.Add(*movement);
    container.Add(*this);
}

void CInstallerCameraAlone::Initialize() {
    // The area's data goes in first: OnGameModeEnabled places the rig at the targets that
    // SetContinentData has just copied.
    movement->SetContinentData(*continentData);
    movement->OnGameModeEnabled();
    movement->EnableMovement();
}

}  // namespace Brinmoor
