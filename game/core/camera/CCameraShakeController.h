/// Shakes the game camera with noise: hyperloop departures and story animations call it. Shakes add up to at most
/// full strength and die away by themselves.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CCameraController;

class CCameraShakeController : public Platform::Component {
public:
    static constexpr float Amplitude = 4;
    static constexpr float Frequency = 8;

    void Init(CCameraController& controller);
    void Shake(float intensity);
    float TargetNoise() const { return targetNoise; }

private:
    void OnUpdate() override;

    COMPONENT(CCameraShakeController, Component)

    Platform::Ref<Platform::Node> targetTransform;
    float targetNoise = 0;
};

}  // namespace Brinmoor
