/// The scene's distance fog for the story sites' camera intros: an intro with a fog turns on linear fog between its
/// two distances and lets the camera see the sky beyond, and its end turns the fog off and gives the view back.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Brinmoor {

class CCameraController;

class CFogController final : public Platform::Component, public Platform::IInitializable {
public:
    void Construct(CCameraController& camera) { cameraController = &camera; }
    void Initialize() override {}

    void UpdateFog(float startDistance, float endDistance);
    /// Leaves the fog's end as it was when no fog was asked for since the last release.
    void Release();

private:
    COMPONENT(CFogController, Component)

    CCameraController* cameraController = nullptr;
    /// The fog's end before the intro; 0 when none is kept.
    float savedFogEnd = 0;
};

}  // namespace Brinmoor
