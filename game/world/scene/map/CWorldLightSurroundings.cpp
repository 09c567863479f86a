#include "game/world/scene/map/CWorldLightSurroundings.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/world/scene/map/CContinentController.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

namespace {

/// The map's sun takes its tint from the probes of the shown continent around the camera rig.
void AddSurroundings(CObjectList& list, [[maybe_unused]] OrvelEngine::CLightProbeManager& probes) {
    list.Add<OrvelEngine::ILightProbeSurroundings>(list.Services().Create<CWorldLightSurroundings>());
}

}  // namespace

SCENE_OBJECT_WITH(World, AddSurroundings, OrvelEngine::CLightProbeManager);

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
