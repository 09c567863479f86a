#include "game/world/scene/map/CWorldLightSurroundings.h"

#include "game/core/camera/CCameraController.h"
#include "game/world/scene/map/CContinentController.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

void CWorldLightSurroundings::Construct(CContinentManager& continents, CCameraController& camera) {
    continentManager = &continents;
    cameraController = &camera;
}

int CWorldLightSurroundings::ActiveContinent() const {
    return int(continentManager->ActiveContinent);
}

Platform::Vec3 CWorldLightSurroundings::CameraRigPosition() const {
    return cameraController->RootTransform().Position();
}

}  // namespace Brinmoor
