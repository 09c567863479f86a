/// Puts its canvas on the UI camera, a unit in front of it, for UI that stands among the world's overlays.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Brinmoor {

class CCameraController;

class CCameraSpaceCanvas : public Platform::Component, public Platform::IInitializable {
public:
    void Construct(CCameraController& camera) { cameraManager = &camera; }
    void Initialize() override;

private:
    COMPONENT(CCameraSpaceCanvas, Component)

    CCameraController* cameraManager = nullptr;
};

}  // namespace Brinmoor
