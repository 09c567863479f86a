/*
 * Each update stores where a lone touch began and, once that touch is over, measures the straight
 * distance to its end and raises OnSwipe if it is long enough.
 */
#include "game/core/camera/CSwipeController.h"

#include "game/core/base/CObjectList.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CSwipeController)

SCENE_OBJECT(Base, CSwipeController);

void CSwipeController::ProcessTouchInput() {
    // A touch that ends while a second finger is down is not seen.
    const std::span<const Touch> touches = Input::Current().Touches();
    if (touches.size() != 1)
        return;
    const Touch& touch = touches[0];
    if (touch.phase == TouchPhase::Began)
        startPos = touch.position;
    else if (touch.IsOver())
        OnThreshold(touch.position);
}

void CSwipeController::OnThreshold(Vec2 end) {
    // The limit itself does not count: at 200, a move from (100, 100) to (300, 100) raises
    // nothing.
    if (glm::distance(startPos, end) > swipeDistanceThreshold)
        OnSwipe.Invoke(startPos, end);
    startPos = {};
}

}  // namespace Brinmoor
