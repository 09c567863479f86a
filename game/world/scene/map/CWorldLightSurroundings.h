/// What the world's light probes are chosen by: the continent that the map shows, and the point on the ground that the
/// camera rig looks at.
#pragma once

#include "engine/render/CLightProbeManager.h"

namespace Brinmoor {

class CCameraController;
class CContinentManager;

class CWorldLightSurroundings final : public OrvelEngine::ILightProbeSurroundings {
public:
    void Construct(CContinentManager& continents, CCameraController& camera);

    int ActiveContinent() const override;
    Platform::Vec3 CameraRigPosition() const override;

private:
    CContinentManager* continentManager = nullptr;
    CCameraController* cameraController = nullptr;
};

}  // namespace Brinmoor
