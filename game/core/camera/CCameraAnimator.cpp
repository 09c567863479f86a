/*
 * Passes state names on to the rig's animator, either blended in over a given time or jumped to
 * their end.
 */
#include "game/core/camera/CCameraAnimator.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCameraAnimator)

void CCameraAnimator::SetState(const std::string& stateId, float transitionDuration) {
    animator->CrossFade(stateId, transitionDuration);
}

void CCameraAnimator::Release(const std::string& stateId) {
    animator->Play(stateId, 0, 1);
}

}  // namespace Brinmoor
