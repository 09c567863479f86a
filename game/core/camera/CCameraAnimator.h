/// Plays the rig's opening animations of the city and the world map.
#pragma once

#include "platform/motion/Animator.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CCameraController;

class CCameraAnimator : public Platform::Component {
public:
    void Init(CCameraController& controller) { cameraController = &controller; }
    /// Cross-fades to the state.
    void SetState(const std::string& stateId, float transitionDuration);
    /// Plays the state from its end at once.
    void Release(const std::string& stateId);

    Platform::Ref<Platform::Animator> animator;

private:
    COMPONENT(CCameraAnimator, Component, animator)

    CCameraController* cameraController = nullptr;
};

}  // namespace Brinmoor
