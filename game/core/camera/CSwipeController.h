/// Tells of one-finger swipes: a touch that ends far enough from where it began.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CSwipeController : public Platform::Component {
public:
    void ProcessTouchInput();

    /// The start and the end, in pixels.
    OrvelEngine::CEvent<Platform::Vec2, Platform::Vec2> OnSwipe;

    float swipeDistanceThreshold = 200;

private:
    void OnUpdate() override { ProcessTouchInput(); }
    void OnDestroy() override { OnSwipe.RemoveAllListeners(); }
    void OnThreshold(Platform::Vec2 end);

    COMPONENT(CSwipeController, Component, swipeDistanceThreshold)

    Platform::Vec2 startPos{};
};

}  // namespace Brinmoor
