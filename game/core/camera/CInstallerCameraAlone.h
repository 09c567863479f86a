/// Lets a map scene be shown alone, without the base scene that holds the camera rig, as the driver's `scene` step
/// does: when nothing above binds a camera controller, it binds the rig that the scene brings along with the scene's
/// camera movement and area data, and once they are initialised enables the movement over that area, as the mode's
/// controller would. Under the base scene it switches the scene's own rig off and binds nothing.
#pragma once

#include "platform/scene/Container.h"

namespace Brinmoor {

class CCameraController;
class CInputController;
class CMovement;
class CMovementContinentData;

class CInstallerCameraAlone : public Platform::Installer, public Platform::IInitializable {
public:
    void InstallBindings(Platform::Container& container) override;
    void Initialize() override;

    Platform::Ref<Platform::Node> rig;
    Platform::Ref<CInputController> inputController;
    Platform::Ref<CCameraController> cameraController;
    Platform::Ref<CMovement> movement;
    Platform::Ref<CMovementContinentData> continentData;

private:
    COMPONENT(CInstallerCameraAlone, Installer, rig, inputController, cameraController, movement, continentData)
};

}  // namespace Brinmoor
