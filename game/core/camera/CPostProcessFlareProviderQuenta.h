/// Gives the lens flare of the air live view the game's sun and camera.
#pragma once

#include "engine/render/CPostProcessFlare.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Brinmoor {

class CCameraController;
class CResources;

class CPostProcessFlareProviderQuenta : public Platform::Component,
                                        public Platform::IInitializable,
                                        public OrvelEngine::IPostProcessFlareProvider {
public:
    void Construct(CCameraController& camera, CResources* gameResources) {
        cameraController = &camera;
        resources = gameResources;
    }
    /// Becomes the provider of the flare in the stack that the air live view's scene names, if it has one.
    void Initialize() override;

    Platform::Vec3 GetSunPosition() override;
    Platform::Camera* GetRenderingCamera() override;

    Platform::Ref<Platform::Node> sunPosition;

private:
    COMPONENT(CPostProcessFlareProviderQuenta, Component, sunPosition)

    CCameraController* cameraController = nullptr;
    CResources* resources = nullptr;
};

}  // namespace Brinmoor
